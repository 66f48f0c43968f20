/*
 * Reads the price once and compares both halves; the currency pointer is tested before use, so a
 * missing currency gives false.
 */
#include "skins/skin_system/SkinsUpgradesChecker.h"

namespace brevok::Skins {

bool SkinsUpgradesChecker::IsUpgradeAvailable(const BrevokSkin& skin) const {
    const SkinUpgradePriceData price = _upgrades.GetUpgradePriceData(skin);
    const Quenby::Currencies::Currency* currency = _upgrades.UpgradeCurrency();
    return _fragments.IsEnough(skin.Id(), price.Fragments) && currency != nullptr &&
           currency->IsEnough(price.CurrencyPrice);
}

}  // namespace brevok::Skins
