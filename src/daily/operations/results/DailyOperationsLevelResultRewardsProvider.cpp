#include "daily/operations/results/DailyOperationsLevelResultRewardsProvider.h"

#include <exception>

#include "daily/operations/gameplay/DailyOperationsBattleContext.h"
#include "daily/operations/queries/DailyOperationsStateQueryService.h"
#include "menu/seams/MenuEconomySeams.h"
#include "platform/core/Log.h"

namespace brevok::App::DailyOperations::Gameplay {

std::vector<project::Rewards::RewardEntityData> DailyOperationsLevelResultRewardsProvider::GetWinRewards() {
    const DailyOperationsBattleSetupData& setup = _battleContext.CurrentSetupRef();
    const std::string& rewardsId = setup.WasMissionCompleted ? setup.ReplayRewardsId : setup.WinRewardsId;
    try {
        return _rewardsEntitiesProvider.ParseRewards(_stateQueryService.GetRewardsDataById(rewardsId),
                                                     setup.GeneratedFromAbsoluteLevelNum);
    } catch (const std::exception& error) {
        // The sheet's load has reported the missing set; this win pays nothing.
        platform::Log::Error("DailyOperationsLevelResultRewardsProvider", "GetWinRewards",
                             std::string(error.what()) + "; mission " + std::to_string(setup.MissionNumber) +
                                 " pays nothing");
        return {};
    }
}

}  // namespace brevok::App::DailyOperations::Gameplay
