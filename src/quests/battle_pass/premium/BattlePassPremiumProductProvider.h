// The running season's premium product as the purchases facade knows it. Main thread.
#pragma once

#include "monetization/purchases/PurchaseRecords.h"
#include "platform/di/Inject.h"

namespace Quenby::Purchases {
class IPurchasesFacade;
}

namespace brevok::BattlePass {

class BattlePassCurrentSeasonProvider;

class BattlePassPremiumProductProvider {
public:
    using Inject =
        platform::di::Inject<const BattlePassCurrentSeasonProvider&, Quenby::Purchases::IPurchasesFacade&>;
    BattlePassPremiumProductProvider(const BattlePassCurrentSeasonProvider& currentSeason,
                                     Quenby::Purchases::IPurchasesFacade& purchases)
        : _currentSeason(currentSeason), _purchases(purchases) {}
    BattlePassPremiumProductProvider(const BattlePassPremiumProductProvider&) = delete;
    BattlePassPremiumProductProvider& operator=(const BattlePassPremiumProductProvider&) = delete;

    // The product; throws std::logic_error ("Battle Pass premium product is not configured: <id>")
    // when the facade lacks it. A season must exist.
    [[nodiscard]] Quenby::Purchases::ProductData GetProduct() const;
    // The product; false when the facade lacks it (before the store delivered its products, or never
    // configured): the screen then shows no price and an inert premium button.
    bool TryGetProduct(Quenby::Purchases::ProductData& product) const;

private:
    const BattlePassCurrentSeasonProvider& _currentSeason;
    Quenby::Purchases::IPurchasesFacade& _purchases;
};

}  // namespace brevok::BattlePass
