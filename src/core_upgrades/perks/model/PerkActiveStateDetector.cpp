/*
 * Holds the perk visibility and switches it by policy. Every policy ends in SetShouldShowPerks,
 * the one place that changes the value and tells listeners.
 */
#include "core_upgrades/perks/model/PerkActiveStateDetector.h"

#include "core_upgrades/perks/model/PerksConstants.h"
#include "platform/store/ISettingsStore.h"
#include "skins/upgrades/UpgradesController.h"

namespace brevok::CoreUpgrades::Perks {

void PerkActiveStateDetector::Initialize() {
    HideForAllPlayers();
}

void PerkActiveStateDetector::HideForAllPlayers() {
    SetShouldShowPerks(false);
}

void PerkActiveStateDetector::AlwaysShowPerks() {
    SetShouldShowPerks(true);
}

// The first run fixes the answer: a type at level 2 saves the upgraded flag and hides perks. If
// all types are at level 1, perks show, and upgrades bought later change nothing.
void PerkActiveStateDetector::HideForOldPlayers() {
    if (_store.GetInt(IS_FIRST_GAME_WITH_PERKS_KEY, 0) == 0) {
        bool hasUpgrades = false;
        for (app::EUpgradeType type : PerksConstants::TYPES) {
            hasUpgrades = hasUpgrades || _upgradesController.GetPlayerUpgradeLevel(type) > 1;
        }
        if (hasUpgrades) {
            _store.SetInt(HAS_UPGRADED_STATS_ON_START_KEY, 1);
        }
    }
    // Read after the block above, so a flag set just now already counts.
    const bool show = _store.GetInt(HAS_UPGRADED_STATS_ON_START_KEY, 0) == 0;
    if (_store.GetInt(IS_FIRST_GAME_WITH_PERKS_KEY, 0) != 1) {
        _store.SetInt(IS_FIRST_GAME_WITH_PERKS_KEY, 1);
        // Both flags in one commit: a kill in between must not make an old player look new.
        _store.Save();
    }
    SetShouldShowPerks(show);
}

// The field is set before the event, so listeners reading ShouldShowPerks see the new value. The
// event is raised even when the value stays the same.
void PerkActiveStateDetector::SetShouldShowPerks(bool value) {
    _shouldShowPerks = value;
    ShouldShowPerksChanged.Invoke(value);
}

}  // namespace brevok::CoreUpgrades::Perks
