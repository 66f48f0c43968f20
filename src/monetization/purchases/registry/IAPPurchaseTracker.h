// Feeds every completed payment of the facade (fresh, restored or emulated) into the purchase registry;
// a store order only once its grant is in the ledger, so the two agree. One per app (eager); main thread
// only.
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Quenby::Purchases {
class IAPManager;
}

namespace brevok::IAPs::Registry {

class IAPPurchaseRegistry;

class IAPPurchaseTracker final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<Quenby::Purchases::IAPManager&, IAPPurchaseRegistry&>;
    IAPPurchaseTracker(Quenby::Purchases::IAPManager& purchases, IAPPurchaseRegistry& registry)
        : _purchases(purchases), _registry(registry) {}
    IAPPurchaseTracker(const IAPPurchaseTracker&) = delete;
    IAPPurchaseTracker& operator=(const IAPPurchaseTracker&) = delete;

    void Initialize() override;
    void Dispose() override { _subscriptions.Clear(); }

private:
    Quenby::Purchases::IAPManager& _purchases;
    IAPPurchaseRegistry& _registry;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::IAPs::Registry
