// The read side of the purchase registry for other features: whether a product was ever bought, whether
// the player ever paid (a record, or the no-ads flag a restore may have set), and IAPPurchased relayed from
// the registry. One per app; main thread only.
#pragma once

#include <string_view>

#include "app/connectivity/IAdsPurchaseStatus.h"
#include "monetization/purchases/registry/IAPPurchaseRegistry.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::IAPs::Registry {

class IAPPurchaseRegistryProvider final : public platform::di::IInitializable,
                                          public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<IAPPurchaseRegistry&, project::Connectivity::IAdsPurchaseStatus&>;
    IAPPurchaseRegistryProvider(IAPPurchaseRegistry& registry, project::Connectivity::IAdsPurchaseStatus& ads)
        : _registry(registry), _ads(ads) {}
    IAPPurchaseRegistryProvider(const IAPPurchaseRegistryProvider&) = delete;
    IAPPurchaseRegistryProvider& operator=(const IAPPurchaseRegistryProvider&) = delete;

    void Initialize() override;
    void Dispose() override { _subscriptions.Clear(); }

    [[nodiscard]] bool IsPurchased(std::string_view iapId) const { return _registry.IsPurchased(iapId); }
    // A record exists, or else the no-ads flag is set.
    [[nodiscard]] bool HasAnyPurchases() const;

    platform::Event<const IAPPurchaseRecord&> IAPPurchased;

private:
    IAPPurchaseRegistry& _registry;
    project::Connectivity::IAdsPurchaseStatus& _ads;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::IAPs::Registry
