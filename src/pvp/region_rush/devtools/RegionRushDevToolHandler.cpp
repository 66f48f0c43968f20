/*
 * Builds its controls from the race's current state on each DrawGUI call, and a button that
 * returns true runs its action on the spot. Most actions go through the provider, the flow or the
 * popup controller. The win streak and a rival's level are instead changed directly on the objects
 * that hold them, so those two paths take care of the follow-up step themselves.
 */
#include "pvp/region_rush/devtools/RegionRushDevToolHandler.h"

#include <fmt/format.h>

#include "platform/devpanel/IDevToolGui.h"
#include "pvp/region_rush/flow/RegionRushFlowProvider.h"
#include "pvp/region_rush/flow/RegionRushProvider.h"
#include "pvp/region_rush/model/RegionRushEventsProvider.h"
#include "pvp/region_rush/rivals/RegionRushBotDataContainer.h"
#include "pvp/region_rush/stages/RegionRushConfig.h"
#include "pvp/region_rush/stages/RegionRushPlayerWinStreakSystem.h"
#include "pvp/region_rush/windows/IRegionRushPopupController.h"

namespace brevok::RegionRush {

RegionRushDevToolHandler::RegionRushDevToolHandler(platform::DevToolController* controller,
                                                   RegionRushProvider& provider, RegionRushFlowProvider& flow,
                                                   RegionRushBotDataContainer& bots,
                                                   RegionRushEventsProvider& events,
                                                   RegionRushPlayerWinStreakSystem& winStreak,
                                                   IRegionRushPopupController* popups)
    : BaseDevToolHandler(controller, Tab, Title, true, false),
      _provider(provider),
      _winStreak(winStreak),
      _flow(flow),
      _bots(bots),
      _events(events),
      _popups(popups) {}

// The order matters, because the claim needs a stage that is already won. With LevelsInStage at 5
// the streak is set to 5, which just meets the "count >= LevelsInStage" test in
// RegionRushFlowController.
void RegionRushDevToolHandler::WinByPlayer() {
    // The win streak jumps to the stage's count, which wins the stage as the last battle would;
    // then the claim pays it.
    _winStreak.ChangeWinStreakCount(_provider.GetCurrentStageData().LevelsInStage);
    _flow.RequestCollectRewardsAndMoveToNextStage({});
}

void RegionRushDevToolHandler::RaiseBotLevel(int slot) {
    // A slot without a rival gives null; then no level changes and no event is raised.
    if (RegionRushLeaderboardDataWrapper* bot = _bots.Get(slot)) {
        bot->IncrementLevel();
        // Raised after the increment, so listeners read the new level.
        _events.InvokeBotLevelChanged();
    }
}

void RegionRushDevToolHandler::DrawGUI(platform::IDevToolGui& gui) {
    // Read once for both buttons, so exactly one of them is enabled in a pass; a click swaps them
    // on the next draw.
    const bool isActive = _provider.IsSystemActive();
    gui.BeginHorizontal();
    if (gui.Button("Activate", !isActive)) {
        (void)_flow.TryActivate();
    }
    if (gui.Button("Deactivate", isActive)) {
        (void)_flow.TryDeactivate();
    }
    gui.EndHorizontal();

    // Read after the activation buttons have run, so it reflects whatever they changed. The three
    // buttons below share this one value, even if the first of them ends the stage.
    const bool isStarted = _provider.IsSystemStarted();
    gui.BeginVertical("Box");
    if (gui.Button("Win by BOT", isStarted)) {
        _flow.RequestBotWin();
    }
    if (gui.Button("Win by PLAYER", isStarted)) {
        WinByPlayer();
    }
    if (gui.Button("Increase WIN STREAK", isStarted)) {
        _provider.OnWin();
    }
    gui.EndVertical();

    gui.BeginHorizontal();
    if (gui.Button("Collect Rewards", _provider.CanCollectStageRewards())) {
        (void)_provider.TryCollectStageRewards();
    }
    if (gui.Button("Reset")) {
        _provider.Reset(false);
    }
    gui.EndHorizontal();

    DrawPopupControls(gui);
    DrawRivals(gui);
}

void RegionRushDevToolHandler::DrawPopupControls(platform::IDevToolGui& gui) {
    gui.BeginHorizontal();
    gui.Label("Popup Controls");
    // The popup controller may be null. The calls below have no check of their own and rely on a
    // disabled button returning false.
    const bool canShow = _popups != nullptr;
    if (gui.Button("START", canShow)) {
        _popups->ShowRegionRushStartPopup(Placement, {});
    }
    if (gui.Button("LEADERBOARD", canShow)) {
        _popups->ShowRegionRushLeaderboardPopup(Placement, {});
    }
    if (gui.Button("RULES", canShow)) {
        _popups->ShowRegionRushRulesPopup(Placement, {});
    }
    if (gui.Button("RACE OVER", canShow)) {
        _popups->ShowRegionRushRaceIsOverPopup(Placement, {});
    }
    gui.EndHorizontal();
}

void RegionRushDevToolHandler::DrawRivals(platform::IDevToolGui& gui) {
    const auto bots = _bots.BotsData();
    if (bots.empty()) {
        return;
    }
    for (const auto& bot : bots) {
        gui.BeginHorizontal();
        gui.Label(bot->Name());
        // Progress is a fraction, so 0.5 is shown as "50.0%".
        gui.Label(fmt::format("{:.1f}%", bot->Progress() * 100.0f));
        gui.Label(fmt::format("Level: {}", bot->Level()));
        if (gui.Button("+1")) {
            // The rival's id serves as the slot that RaiseBotLevel looks up.
            RaiseBotLevel(bot->Id());
        }
        // Asked after the button, so the effect of a click can show here at once, while the level
        // text drawn above catches up on the next draw.
        gui.Label(bot->IsCompleted() ? "Completed" : "In Progress");
        gui.EndHorizontal();
    }
}

}  // namespace brevok::RegionRush
