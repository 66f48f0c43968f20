/*
 * Turns the held battle setup into the rewards of a win: it picks a set id, fetches that set from
 * the state query service and has the menu's rewards service parse it into entities.
 */
#include "daily/operations/results/DailyOperationsLevelResultRewardsProvider.h"

#include <string>

#include "daily/operations/gameplay/DailyOperationsBattleContext.h"
#include "daily/operations/queries/DailyOperationsStateQueryService.h"
#include "menu/seams/MenuEconomySeams.h"
#include "platform/core/Log.h"

namespace brevok::App::DailyOperations::Gameplay {

std::vector<project::Rewards::RewardEntityData> DailyOperationsLevelResultRewardsProvider::GetWinRewards() {
    const DailyOperationsBattleSetupData& setup = _battleContext.CurrentSetupRef();
    // The flag comes from the held setup and not from the day's progress, which this very win may
    // already have marked; a first win would otherwise be paid as a replay.
    const std::string& rewardsId = setup.WasMissionCompleted ? setup.ReplayRewardsId : setup.WinRewardsId;
    project::Rewards::RewardDataList rewards;
    if (!_stateQueryService.TryGetRewardsDataById(rewardsId, rewards)) {
        // The sheet's load has reported the missing set already; this win pays nothing.
        platform::Log::Error("DailyOperationsLevelResultRewardsProvider", "GetWinRewards",
                             "win rewards with id " + rewardsId + " was not found; mission " +
                                 std::to_string(setup.MissionNumber) + " pays nothing");
        return {};
    }
    return _rewardsEntitiesProvider.ParseRewards(rewards, setup.GeneratedFromAbsoluteLevelNum);
}

}  // namespace brevok::App::DailyOperations::Gameplay
