/*
 * Gathers one skin's state from the live services into a flat record and combines lock, level,
 * fragments, currency and the ad path into a single answer on whether an upgrade can be made.
 * CreateDataFor fills the record from top to bottom, and the order matters: the later fields are
 * computed from the earlier ones. The small queries it uses are public, so a caller can ask for
 * one fact without building a record.
 */
#include "skins/inventory/SkinDataProvider.h"

#include "economy/currencies/Currency.h"
#include "skins/inventory/InventorySeenStateController.h"
#include "skins/inventory/ads/InventoryAdsAccessService.h"
#include "skins/skin_system/FragmentsController.h"
#include "skins/skin_system/SkinLockStateService.h"
#include "skins/skin_system/SkinSystem.h"

namespace brevok::Inventory {

SkinData SkinDataProvider::CreateDataFor(const Skins::BrevokSkin& skin) {
    // Runs before IsSeen is read below, so the record already carries the new flag.
    // SkinStateChanged may be raised from here, before the record exists; a listener that builds a
    // snapshot of the same skin finds the flag set and raises nothing more.
    MarkCurrentSkinSeen(skin);
    SkinData data;
    data.Skin = &skin;
    data.IsUnlocked = IsSkinUnlocked(skin);
    data.IsCurrent = IsSkinCurrent(skin);
    data.IsSeen = IsSeen(skin);
    data.LevelNumber = GetSkinLevelNumber(skin);
    data.IsMaxLevelReached = IsMaxLevelReached(skin, data.LevelNumber);
    data.PlayerLevelUnlock = GetPlayerLevelUnlock(skin);
    data.UpgradePriceData = _upgrades.GetUpgradePriceData(skin);
    data.CurrentFragments = _fragments.GetFragmentsAmountFor(skin.Id(), 0);
    data.IsUpgradeByFragmentsAvailable = IsUpgradeByFragmentsAvailable(skin, data.UpgradePriceData.Fragments);
    data.IsUpgradeBySoftAvailable = IsUpgradeBySoftAvailable(data.UpgradePriceData);
    // The fragments are tested first, so the ads access service is asked only when they are held.
    data.IsUpgradeByAdsAvailable = data.IsUpgradeByFragmentsAvailable && _adsAccess.CanShowUpgradeByAds(skin);
    // With the fragments held, the currency short and the ad path open, an unlocked skin below its
    // last level can be upgraded; with the fragments short, neither payment helps.
    data.IsUpgradeAvailable = data.IsUnlocked && data.IsUpgradeByFragmentsAvailable &&
                              (data.IsUpgradeBySoftAvailable || data.IsUpgradeByAdsAvailable) &&
                              !data.IsMaxLevelReached;
    return data;
}

void SkinDataProvider::MarkCurrentSkinSeen(const Skins::BrevokSkin& skin) {
    if (IsSkinCurrent(skin) && !skin.IgnoreDefaultSelectedSeenState()) {
        _seenState.SetSkinSeen(skin, true);
    }
}

bool SkinDataProvider::IsSkinUnlocked(const Skins::BrevokSkin& skin) const {
    return !_lockState.IsSkinLocked(skin);
}

bool SkinDataProvider::IsSkinCurrent(const Skins::BrevokSkin& skin) const {
    return _skinSystem.IsSelected(skin);
}

bool SkinDataProvider::IsSeen(const Skins::BrevokSkin& skin) const {
    return _seenState.IsSkinSeen(skin);
}

int SkinDataProvider::GetSkinLevelNumber(const Skins::BrevokSkin& skin) const {
    return _upgrades.GetLevel(skin);
}

bool SkinDataProvider::IsMaxLevelReached(const Skins::BrevokSkin& skin, int level) {
    // With an UpgradesMaxLevel of 10 the last level is 9: level 8 gives false, level 9 true. With
    // 0 the last level is -1, and the answer is true whatever the level.
    const int lastLevel = skin.UpgradesMaxLevel() - 1;
    return lastLevel < 0 || level >= lastLevel;
}

bool SkinDataProvider::IsUpgradeByFragmentsAvailable(const Skins::BrevokSkin& skin, int fragments) const {
    return _fragments.IsEnough(skin.Id(), fragments);
}

bool SkinDataProvider::IsUpgradeBySoftAvailable(const Skins::SkinUpgradePriceData& price) const {
    Quenby::Currencies::Currency* currency = _upgrades.UpgradeCurrency();
    return currency != nullptr && currency->IsEnough(price.CurrencyPrice);
}

bool SkinDataProvider::IsUpgradeByAdsAvailable(const Skins::BrevokSkin& skin) const {
    // Looks up the fragments price itself, for a caller without a snapshot; CreateDataFor reuses
    // the fragments answer it already has.
    return IsUpgradeByFragmentsAvailable(skin, _upgrades.GetFragmentsPrice(skin)) &&
           _adsAccess.CanShowUpgradeByAds(skin);
}

}  // namespace brevok::Inventory
