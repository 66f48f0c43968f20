// The developer panel's "Perks" page ("GAME" tab): shows whether perks are shown to this player and
// the saved first-start flags, and applies the show policies the game does not select itself:
// always show, or hide for old players (which saves "is_first_game_with_perks" and
// "has_upgraded_stats_on_start"); hide for all goes back to the start-up default. Bound as a page;
// made only with the panel. Main thread.
#pragma once

#include "platform/devpanel/BaseDevToolHandler.h"
#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}

namespace brevok::CoreUpgrades::Perks {

class PerkActiveStateDetector;

class PerksDevTool final : public platform::BaseDevToolHandler {
public:
    static constexpr const char* Tab = "GAME";
    static constexpr const char* Title = "Perks";
    static constexpr const char* AlwaysShow = "ALWAYS SHOW PERKS";
    static constexpr const char* HideForOld = "HIDE FOR OLD PLAYERS";
    static constexpr const char* HideForAll = "HIDE FOR ALL PLAYERS";

    using Inject = platform::di::Inject<platform::DevToolController*, PerkActiveStateDetector&,
                                        platform::ISettingsStore&>;
    PerksDevTool(platform::DevToolController* controller, PerkActiveStateDetector& detector,
                 platform::ISettingsStore& store);

protected:
    void DrawGUI(platform::IDevToolGui& gui) override;

private:
    PerkActiveStateDetector& _detector;
    platform::ISettingsStore& _store;
};

}  // namespace brevok::CoreUpgrades::Perks
