// The developer panel's "Region Rush" page ("EVENTS" tab, hidden until ticked): activates and
// deactivates the race, wins a running stage for a rival or the player, adds a win, collects,
// resets, shows each popup, and lists the rivals with a "+1" per rival. Made only with the panel.
#pragma once

#include "platform/devpanel/BaseDevToolHandler.h"
#include "platform/di/Inject.h"

namespace brevok::RegionRush {

class RegionRushProvider;
class RegionRushFlowProvider;
class RegionRushBotDataContainer;
class RegionRushEventsProvider;
class IRegionRushPopupController;
class RegionRushPlayerWinStreakSystem;

class RegionRushDevToolHandler final : public platform::BaseDevToolHandler {
public:
    static constexpr const char* Tab = "EVENTS";
    static constexpr const char* Title = "Region Rush";
    static constexpr const char* Placement = "DEV";

    using Inject =
        platform::di::Inject<platform::DevToolController*, RegionRushProvider&, RegionRushFlowProvider&,
                             RegionRushBotDataContainer&, RegionRushEventsProvider&,
                             RegionRushPlayerWinStreakSystem&, IRegionRushPopupController*>;
    RegionRushDevToolHandler(platform::DevToolController* controller, RegionRushProvider& provider,
                             RegionRushFlowProvider& flow, RegionRushBotDataContainer& bots,
                             RegionRushEventsProvider& events, RegionRushPlayerWinStreakSystem& winStreak,
                             IRegionRushPopupController* popups);

    // "Win by PLAYER": the stage is won and its rewards collected whatever the win streak.
    void WinByPlayer();
    // "+1" on a rival: one more level and BotLevelChanged.
    void RaiseBotLevel(int slot);

protected:
    void DrawGUI(platform::IDevToolGui& gui) override;

private:
    void DrawPopupControls(platform::IDevToolGui& gui);
    void DrawRivals(platform::IDevToolGui& gui);

    RegionRushProvider& _provider;
    RegionRushPlayerWinStreakSystem& _winStreak;
    RegionRushFlowProvider& _flow;
    RegionRushBotDataContainer& _bots;
    RegionRushEventsProvider& _events;
    IRegionRushPopupController* _popups = nullptr;
};

}  // namespace brevok::RegionRush
