/*
 * Turns a level number into a level, stage and loop through the funnel and keeps the result of the
 * last load that succeeded. Loading and looking up pick the stage config in the same way, but only
 * loading writes the fields and raises the event.
 */
#include "battle/levels/LevelSystem.h"

#include <string>

#include "battle/levels/LevelConfig.h"
#include "battle/levels/LevelsFunnelController.h"
#include "platform/core/Log.h"

namespace brevok::Gameplays {
namespace {

// Loop 0 plays the linear stages, every later loop the looped ones.
LevelStageConfig StageOf(const LevelConfig& level, int stageIndex, int loopIndex) {
    return level.GetStageConfig(stageIndex, loopIndex == 0);
}

}  // namespace

LevelSystem::LevelSystem(LevelsFunnelController& levelsFunnelController)
    : _levelsFunnelController(levelsFunnelController) {}

void LevelSystem::LoadLevel(int levelNumber) {
    int locationIndex = 0;
    int stageIndex = 0;
    int loopIndex = 0;
    // The namespace is spelled out because plain LevelConfig names the member function inside this
    // class. The indexes go to locals, so a failed lookup leaves the stored level intact.
    const Gameplays::LevelConfig* level =
        _levelsFunnelController.GetLevelConfig(levelNumber, locationIndex, stageIndex, loopIndex);
    if (!level) {
        platform::Log::Error("LevelSystem", "LoadLevel",
                             "no level for level number " + std::to_string(levelNumber) + "; nothing loaded");
        return;
    }
    _levelConfig = level;
    _levelNumber = levelNumber;
    _locationIndex = locationIndex;
    _stageIndex = stageIndex;
    _levelStageConfig = StageOf(*level, stageIndex, loopIndex);
    _locationsLoop = loopIndex;
    // Raised after the last field is stored, so a handler that reads this object back sees the new
    // level throughout.
    LevelChanged.Invoke(*level);
}

bool LevelSystem::SkipLevel(const std::string& levelId) {
    return _levelsFunnelController.SkipLevel(levelId);
}

const LevelConfig* LevelSystem::GetLevelConfig(int levelNumber, int& locationIndex, int& stageIndex,
                                               int& loopIndex) const {
    return _levelsFunnelController.GetLevelConfig(levelNumber, locationIndex, stageIndex, loopIndex);
}

LevelStageConfig LevelSystem::GetLevelStageConfig(int levelNumber) const {
    int locationIndex = 0;
    int stageIndex = 0;
    int loopIndex = 0;
    const Gameplays::LevelConfig* level = GetLevelConfig(levelNumber, locationIndex, stageIndex, loopIndex);
    return level ? StageOf(*level, stageIndex, loopIndex) : Gameplays::LevelStageConfig{};
}

}  // namespace brevok::Gameplays
