// Queues again, at the start of their lifecycle, the offers whose popup was open or whose button
// was listed when the app closed (machine in showing or shown), and takes a removed offer out.
#pragma once

#include <map>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::OfferSystem {

class OfferDefinition;
class OfferLifecycle;
class OfferLifecycleCollection;
class OfferPresentationQueue;

class OfferPresentationController final : public platform::di::IInitializable,
                                          public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<OfferLifecycleCollection&, OfferPresentationQueue&>;
    OfferPresentationController(OfferLifecycleCollection& lifecycles, OfferPresentationQueue& queue)
        : _lifecycles(lifecycles), _queue(queue) {}
    OfferPresentationController(const OfferPresentationController&) = delete;
    OfferPresentationController& operator=(const OfferPresentationController&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    void Subscribe(OfferLifecycle& lifecycle);
    void OnLifecycleInitialized(OfferDefinition& definition);
    void OnLifecycleRemoved(OfferLifecycle& lifecycle);

    OfferLifecycleCollection& _lifecycles;
    OfferPresentationQueue& _queue;
    std::map<OfferLifecycle*, platform::SubscriptionId> _initializedSubscriptions;
    platform::SubscriptionId _addedSubscription = 0;
    platform::SubscriptionId _removedSubscription = 0;
};

}  // namespace brevok::OfferSystem
