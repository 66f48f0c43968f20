/*
 * Makes a mission's setup the current level in three steps: hold the setup in the battle context,
 * resolve the stored stage, then publish the result through the fields and LevelChanged. The
 * stage's own bots and neutral upgrades are dropped in favour of the mission's. The fields keep
 * the previous level's values until a stage has resolved.
 */
#include "daily/operations/gameplay/DailyOperationsLevelSystem.h"

#include <stdexcept>
#include <string>

#include "battle/levels/LevelConfig.h"
#include "battle/levels/LevelsContainer.h"
#include "daily/operations/gameplay/DailyOperationsBattleContext.h"
#include "daily/operations/generation/DailyOperationsLevelResolver.h"
#include "daily/operations/queries/DailyOperationsBattleSetupData.h"

namespace brevok::App::DailyOperations::Gameplay {

Gameplays::LevelStageConfig DailyOperationsLevelSystem::ResolveStageConfig(
    const Gameplays::LevelConfig* level, int stageIndex, bool& isLinearStage) {
    const Gameplays::LevelStageConfig* stage = nullptr;
    // The pointer is read only after the resolver reports success; the stage is then returned by
    // value, so callers hold a copy.
    if (!DailyOperationsLevelResolver::TryResolveStageConfig(level, stageIndex, isLinearStage, stage)) {
        throw std::logic_error(
            "DailyOperationsLevelResolver->ResolveStageConfig: invalid stage selection levelId=" +
            (level != nullptr ? level->Id() : std::string()) + " stageIndex=" + std::to_string(stageIndex));
    }
    return *stage;
}

void DailyOperationsLevelSystem::LoadLevel(const DailyOperationsBattleSetupData& setup) {
    _battleContext.SetCurrentBattle(setup);
    const Gameplays::LevelConfig* level = _levelsContainer.GetLevel(setup.LevelSelection.LevelId);
    bool isLinearStage = false;
    // Throws for a missing level too, which is why level can be dereferenced at the end without a
    // check of its own.
    const Gameplays::LevelStageConfig stage =
        ResolveStageConfig(level, setup.LevelSelection.StageIndex, isLinearStage);
    _levelNumber = setup.GeneratedFromAbsoluteLevelNum;
    _locationIndex = setup.LevelSelection.LocationIndex;
    _stageIndex = setup.LevelSelection.StageIndex;
    // The difficulty and reward id are the level's; the bots' and the neutrals' strength the mission's.
    _levelStageConfig = Gameplays::LevelStageConfig(
        stage.StageDifficulty(), setup.Neutral.Upgrades.Upgrades(), setup.Bots, stage.WinRewardsId());
    // Raised last, so a listener that reads this object or the battle context already sees the new
    // mission.
    LevelChanged.Invoke(*level);
}

}  // namespace brevok::App::DailyOperations::Gameplay
