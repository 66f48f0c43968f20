// When the player buys the removal of ads, ends the cycle of every offer that targets forced
// ads: out of the presentation queue and into cycle_completed, whatever state it was in.
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Dravik::Ads {
class AdsController;
}

namespace brevok::OfferSystem {

class OfferDefinitionsCollection;
class OfferPresentationQueue;

class OfferInterrupter final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<Dravik::Ads::AdsController&, OfferDefinitionsCollection&,
                                        OfferPresentationQueue&>;
    OfferInterrupter(Dravik::Ads::AdsController& ads, OfferDefinitionsCollection& definitions,
                     OfferPresentationQueue& queue)
        : _ads(ads), _definitions(definitions), _queue(queue) {}
    OfferInterrupter(const OfferInterrupter&) = delete;
    OfferInterrupter& operator=(const OfferInterrupter&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    void OnAdsBoughtChanged(bool isBought);

    Dravik::Ads::AdsController& _ads;
    OfferDefinitionsCollection& _definitions;
    OfferPresentationQueue& _queue;
    platform::SubscriptionId _subscription = 0;
};

}  // namespace brevok::OfferSystem
