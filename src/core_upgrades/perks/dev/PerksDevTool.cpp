/*
 * Draws the current perk visibility and the saved flags as labels, then one button per show
 * policy, each calling straight into the detector. Values are read on every draw and before the
 * buttons, so the labels show the effect of a press only on the next draw.
 */
#include "core_upgrades/perks/dev/PerksDevTool.h"

#include <string>

#include "core_upgrades/perks/model/PerkActiveStateDetector.h"
#include "platform/devpanel/IDevToolGui.h"
#include "platform/store/ISettingsStore.h"

namespace brevok::CoreUpgrades::Perks {

PerksDevTool::PerksDevTool(platform::DevToolController* controller, PerkActiveStateDetector& detector,
                           platform::ISettingsStore& store)
    : BaseDevToolHandler(controller, Tab, Title, true, false), _detector(detector), _store(store) {}

void PerksDevTool::DrawGUI(platform::IDevToolGui& gui) {
    gui.Label(std::string("Show perks: ") + (_detector.ShouldShowPerks() ? "yes" : "no"));
    // A flag that was never saved reads as 0, the same as one saved as 0.
    gui.Label(std::string(PerkActiveStateDetector::IS_FIRST_GAME_WITH_PERKS_KEY) + ": " +
              std::to_string(_store.GetInt(PerkActiveStateDetector::IS_FIRST_GAME_WITH_PERKS_KEY, 0)));
    gui.Label(std::string(PerkActiveStateDetector::HAS_UPGRADED_STATS_ON_START_KEY) + ": " +
              std::to_string(_store.GetInt(PerkActiveStateDetector::HAS_UPGRADED_STATS_ON_START_KEY, 0)));
    if (gui.Button(AlwaysShow)) {
        _detector.AlwaysShowPerks();
    }
    // Only the first use examines the player's upgrades; later presses reuse the saved answer.
    if (gui.Button(HideForOld)) {
        _detector.HideForOldPlayers();
    }
    if (gui.Button(HideForAll)) {
        _detector.HideForAllPlayers();
    }
}

}  // namespace brevok::CoreUpgrades::Perks
