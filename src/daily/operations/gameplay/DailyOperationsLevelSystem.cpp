#include "daily/operations/gameplay/DailyOperationsLevelSystem.h"

#include <stdexcept>
#include <string>

#include "battle/levels/LevelConfig.h"
#include "battle/levels/LevelsContainer.h"
#include "daily/operations/gameplay/DailyOperationsBattleContext.h"
#include "daily/operations/queries/DailyOperationsBattleSetupData.h"

namespace brevok::App::DailyOperations::Gameplay {

Gameplays::LevelStageConfig DailyOperationsLevelSystem::ResolveStageConfig(const Gameplays::LevelConfig* level,
                                                                           int stageIndex, bool& isLinearStage) {
    isLinearStage = false;
    if (level != nullptr && stageIndex >= 0) {
        // The looped list is indexed the same way, not after the linear stages.
        if (stageIndex < level->GetStagesCount(true)) {
            isLinearStage = true;
            return level->GetStageConfig(stageIndex, true);
        }
        if (stageIndex < level->GetStagesCount(false)) {
            return level->GetStageConfig(stageIndex, false);
        }
    }
    throw std::logic_error("DailyOperationsLevelResolver->ResolveStageConfig: invalid stage selection levelId=" +
                           (level != nullptr ? level->Id() : std::string()) +
                           " stageIndex=" + std::to_string(stageIndex));
}

void DailyOperationsLevelSystem::LoadLevel(const DailyOperationsBattleSetupData& setup) {
    _battleContext.SetCurrentBattle(setup);
    const Gameplays::LevelConfig* level = _levelsContainer.GetLevel(setup.LevelSelection.LevelId);
    bool isLinearStage = false;
    const Gameplays::LevelStageConfig stage =
        ResolveStageConfig(level, setup.LevelSelection.StageIndex, isLinearStage);
    _levelNumber = setup.GeneratedFromAbsoluteLevelNum;
    _locationIndex = setup.LevelSelection.LocationIndex;
    _stageIndex = setup.LevelSelection.StageIndex;
    // The difficulty and reward id are the level's; the bots' and the neutrals' strength the mission's.
    _levelStageConfig = Gameplays::LevelStageConfig(stage.StageDifficulty(), setup.Neutral.Upgrades.Upgrades(),
                                                    setup.Bots, stage.WinRewardsId());
    LevelChanged.Invoke(*level);
}

}  // namespace brevok::App::DailyOperations::Gameplay
