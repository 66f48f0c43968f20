/*
 * Looks up the running season's premium product id in the purchases facade; GetProduct builds on
 * TryGetProduct and turns its false into an exception.
 */
#include "quests/battle_pass/premium/BattlePassPremiumProductProvider.h"

#include <stdexcept>

#include "monetization/purchases/IPurchasesFacade.h"
#include "quests/battle_pass/season/BattlePassCurrentSeasonProvider.h"

namespace brevok::BattlePass {

Quenby::Purchases::ProductData BattlePassPremiumProductProvider::GetProduct() const {
    Quenby::Purchases::ProductData product;
    if (!TryGetProduct(product)) {
        throw std::logic_error("Battle Pass premium product is not configured: " +
                               _currentSeason.GetPremiumProductId());
    }
    return product;
}

bool BattlePassPremiumProductProvider::TryGetProduct(Quenby::Purchases::ProductData& product) const {
    // The season check comes first, so without a season the product id is not asked for and the
    // facade is not called.
    return _currentSeason.HasSeason() &&
           _purchases.TryGetProduct(_currentSeason.GetPremiumProductId(), product);
}

}  // namespace brevok::BattlePass
