/*
 * Connects three sources to the flow in Initialize and disconnects them in Dispose. The handlers
 * capture this object, so Dispose has to run before it is destroyed.
 */
#include "pvp/region_rush/flow/RegionRushFlowController.h"

#include "pvp/region_rush/flow/RegionRushDataProvider.h"
#include "pvp/region_rush/flow/RegionRushFlowProvider.h"
#include "pvp/region_rush/model/RegionRushEventsProvider.h"
#include "pvp/region_rush/rivals/RegionRushBotSimulator.h"
#include "pvp/region_rush/stages/RegionRushConfig.h"

namespace brevok::RegionRush {

void RegionRushFlowController::Initialize() {
    _winStreak =
        _events.WinStreakCountChanged.Subscribe([this](int count) { OnWinStreakCountChanged(count); });
    _botCompleted = _calculations.BotCompleted.Subscribe([this] { _flow.RequestBotWin(); });
    // This is a single handler, not a subscription, so Dispose clears it with an empty function
    // instead of an id.
    _events.SetResetByTimerHandler([this] { _flow.ResetByTimer(); });
}

void RegionRushFlowController::Dispose() {
    _events.WinStreakCountChanged.Unsubscribe(_winStreak);
    _calculations.BotCompleted.Unsubscribe(_botCompleted);
    _events.SetResetByTimerHandler({});
    _winStreak = 0;
    _botCompleted = 0;
}

void RegionRushFlowController::OnWinStreakCountChanged(int count) {
    // At or above, so a streak that jumps past the count still wins: with 5 levels, 4 does nothing
    // while 5 and 6 both finish.
    if (count >= _data.GetCurrentStageData().LevelsInStage) {
        _flow.OnWinStreakCompleted();
    }
}

}  // namespace brevok::RegionRush
