/*
 * Fills a perk row by combining the player's levels, the upgrade tables, the gate and the means of
 * payment. Initialize must run before rows are built, or no perk counts as affordable with soft
 * currency.
 */
#include "core_upgrades/perks/model/PerkItemFactory.h"

#include "core_upgrades/perks/model/IPerksAds.h"
#include "core_upgrades/perks/model/PerkIndexCalculator.h"
#include "core_upgrades/perks/model/PerksGroupDataProvider.h"
#include "economy/currencies/Currency.h"
#include "economy/currencies/CurrencyManager.h"
#include "skins/upgrades/UpgradesController.h"

namespace brevok::CoreUpgrades::Perks {

void PerkItemFactory::Initialize() {
    _softCurrency = _currencyManager.GetCurrency(CURRENCY_KEY);
}

PerksGroupData PerkItemFactory::Create(int upgradeLevel) const {
    PerksGroupData row;
    Fill(upgradeLevel, row);
    return row;
}

void PerkItemFactory::Fill(int upgradeLevel, PerksGroupData& row) const {
    row.Clear();
    // The gate and the ad availability are read once, so all perks of the row are judged by the
    // same values.
    const int gate = _provider.GetNextBlockerIndex();
    const bool rowBelowGate = PerkIndexCalculator::GetIndexFromLevel(upgradeLevel) < gate;
    const bool adsAvailable = _ads.IsInterstitialAvailable();
    for (app::EUpgradeType type : PerksConstants::TYPES) {
        const int level = _provider.GetUpgradeLevel(type);
        PerkItemData item;
        item.UpgradeType = type;
        item.SoftPrice = static_cast<float>(_upgradesController.GetUpgradeCost(type, upgradeLevel));
        item.StatValue = _upgradesController.GetPlayerUpgradeValue(type, upgradeLevel + 1);
        item.Level = upgradeLevel;
        // For a player at level 3, the row of level 2 is bought, the row of level 3 can be the
        // target, and the row of level 4 is neither.
        item.IsBought = level >= upgradeLevel + 1;
        // A level that follows the campaign (Limit while core upgrades are off) cannot be bought.
        item.IsTargetToUnlock =
            level == upgradeLevel && rowBelowGate && _upgradesController.IsPlayerOwnLevel(type);
        // Only compares the balance with the price. Bought and locked perks can be true here too,
        // so this does not by itself mean the step can be bought.
        item.IsUpgradeBySoftAvailable = _softCurrency != nullptr && _softCurrency->IsEnough(item.SoftPrice);
        item.IsUpgradeByAdsAvailable = adsAvailable;
        row.AddPerkItemData(type, item);
    }
}

}  // namespace brevok::CoreUpgrades::Perks
