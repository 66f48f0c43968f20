// Delivers owned non-consumables that carry items (no-ads, a skin) again whenever the store reported
// the player's purchases or finished a restore, so a reinstall gets them back. Each goes through the
// reward bookkeeping as a restored delivery, whose applied count stops a second grant.
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Quenby::Purchases {
class IAPManager;
namespace Catalog {
class ProductsCatalogProvider;
}
}  // namespace Quenby::Purchases

namespace brevok::IAPs {

class IAPOwnedNonConsumablesRestoreService final : public platform::di::IInitializable,
                                                   public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<Quenby::Purchases::IAPManager&,
                                        const Quenby::Purchases::Catalog::ProductsCatalogProvider&>;
    IAPOwnedNonConsumablesRestoreService(Quenby::Purchases::IAPManager& facade,
                                         const Quenby::Purchases::Catalog::ProductsCatalogProvider& catalog)
        : _facade(facade), _catalog(catalog) {}
    IAPOwnedNonConsumablesRestoreService(const IAPOwnedNonConsumablesRestoreService&) = delete;
    IAPOwnedNonConsumablesRestoreService& operator=(const IAPOwnedNonConsumablesRestoreService&) = delete;

    // Listens for the purchases stage and restore ends; checks at once when the stage already succeeded.
    void Initialize() override;
    void Dispose() override;

private:
    void RestoreOwnedNonConsumables();

    Quenby::Purchases::IAPManager& _facade;
    const Quenby::Purchases::Catalog::ProductsCatalogProvider& _catalog;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::IAPs
