// The inventory's flat snapshot of one skin: what a card or popup shows (locked, equipped, seen,
// level, the next upgrade's price and which payments can cover it). A value: every holder keeps
// its own copy and a changed state is a freshly built record, never an edit in place.
#pragma once

#include "skins/skin_system/BrevokSkin.h"
#include "skins/skin_system/PlayerSkinsUpgradesController.h"

namespace brevok::Inventory {

struct SkinData {
    // The skin described; owned by the skins collection, so it outlives every snapshot.
    const Skins::BrevokSkin* Skin = nullptr;
    bool IsUnlocked = false;
    // The current skin of its type, that is, equipped.
    bool IsCurrent = false;
    bool IsSeen = false;
    // Levels start at 1.
    int LevelNumber = 1;
    // No further upgrade exists: the last level is UpgradesMaxLevel - 1.
    bool IsMaxLevelReached = false;
    int PlayerLevelUnlock = 0;
    // Unlocked, not at the last level, the fragments held and the currency part payable in the
    // upgrade currency or by an ad.
    bool IsUpgradeAvailable = false;
    bool IsUpgradeByFragmentsAvailable = false;
    bool IsUpgradeBySoftAvailable = false;
    // The ad may be offered to pay the currency part: the ad path is open for the skin and the
    // fragments are held, so an ad is never watched for an upgrade that cannot happen.
    bool IsUpgradeByAdsAvailable = false;
    int CurrentFragments = 0;
    // The price of the level after the current one.
    Skins::SkinUpgradePriceData UpgradePriceData;
};

}  // namespace brevok::Inventory
