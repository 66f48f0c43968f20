// Builds SkinData snapshots from the live skin services: lock state, selection, seen flag, level,
// last level, next price and which payments cover it. Building the snapshot of an equipped skin
// marks it seen (unless its config ignores that), so an equipped skin never shows as new; nothing
// is cached between calls.
#pragma once

#include "platform/di/Inject.h"
#include "skins/inventory/SkinData.h"

namespace Quenby::SkinSystem {
class SkinSystem;
}

namespace brevok::Skins {
class FragmentsController;
class SkinLockStateService;
}  // namespace brevok::Skins

namespace brevok::Inventory {

class InventoryAdsAccessService;
class InventorySeenStateController;

class SkinDataProvider final {
public:
    using Inject =
        platform::di::Inject<Quenby::SkinSystem::SkinSystem&, Skins::PlayerSkinsUpgradesController&,
                             Skins::FragmentsController&, InventorySeenStateController&,
                             Skins::SkinLockStateService&, InventoryAdsAccessService&>;
    SkinDataProvider(Quenby::SkinSystem::SkinSystem& skinSystem,
                     Skins::PlayerSkinsUpgradesController& upgrades, Skins::FragmentsController& fragments,
                     InventorySeenStateController& seenState, Skins::SkinLockStateService& lockState,
                     InventoryAdsAccessService& adsAccess)
        : _skinSystem(skinSystem),
          _upgrades(upgrades),
          _fragments(fragments),
          _seenState(seenState),
          _lockState(lockState),
          _adsAccess(adsAccess) {}
    SkinDataProvider(const SkinDataProvider&) = delete;
    SkinDataProvider& operator=(const SkinDataProvider&) = delete;

    // A fresh snapshot of the skin; may mark the equipped skin seen (and raise SkinStateChanged).
    [[nodiscard]] SkinData CreateDataFor(const Skins::BrevokSkin& skin);

    [[nodiscard]] bool IsSkinUnlocked(const Skins::BrevokSkin& skin) const;
    // The skin is the current skin of its type.
    [[nodiscard]] bool IsSkinCurrent(const Skins::BrevokSkin& skin) const;
    [[nodiscard]] bool IsSeen(const Skins::BrevokSkin& skin) const;
    [[nodiscard]] int GetSkinLevelNumber(const Skins::BrevokSkin& skin) const;
    // True when UpgradesMaxLevel - 1 is below 0 or level is at least UpgradesMaxLevel - 1.
    [[nodiscard]] static bool IsMaxLevelReached(const Skins::BrevokSkin& skin, int level);
    [[nodiscard]] static int GetPlayerLevelUnlock(const Skins::BrevokSkin& skin) {
        return skin.PlayerLevelUnlock();
    }
    [[nodiscard]] bool IsUpgradeByFragmentsAvailable(const Skins::BrevokSkin& skin, int fragments) const;
    // The upgrade currency holds the price's currency part; false without an upgrade currency.
    [[nodiscard]] bool IsUpgradeBySoftAvailable(const Skins::SkinUpgradePriceData& price) const;
    // The ad may be offered: the ad path is open for the skin and its next level's fragments are held.
    [[nodiscard]] bool IsUpgradeByAdsAvailable(const Skins::BrevokSkin& skin) const;

private:
    void MarkCurrentSkinSeen(const Skins::BrevokSkin& skin);

    Quenby::SkinSystem::SkinSystem& _skinSystem;
    Skins::PlayerSkinsUpgradesController& _upgrades;
    Skins::FragmentsController& _fragments;
    InventorySeenStateController& _seenState;
    Skins::SkinLockStateService& _lockState;
    InventoryAdsAccessService& _adsAccess;
};

}  // namespace brevok::Inventory
