/*
 * Turns the absolute level number into a stage difficulty, stores it and announces it. The first
 * update and later number changes share UpdateDifficulty, so both handle a missing stage alike.
 */
#include "battle/levels/StageDifficultyDataProvider.h"

#include "battle/levels/LevelSystem.h"
#include "battle/progress/ILevelProvider.h"
#include "platform/core/Log.h"

#include <stdexcept>
#include <string>

namespace brevok::Gameplays {

StageDifficultyDataProvider::StageDifficultyDataProvider(ILevelProvider& gameplayDataController,
                                                         LevelSystem& levelSystem)
    : _gameplayDataController(gameplayDataController), _levelSystem(levelSystem) {}

void StageDifficultyDataProvider::Initialize() {
    _subscription =
        _gameplayDataController.LevelNumChanged.Subscribe([this](int number) { UpdateDifficulty(number); });
    // The subscription reports only later changes, so the current number is fetched once here.
    UpdateDifficulty(_gameplayDataController.AbsoluteLevelNum());
}

void StageDifficultyDataProvider::Dispose() {
    _gameplayDataController.LevelNumChanged.Unsubscribe(_subscription);
    _subscription = 0;
}

void StageDifficultyDataProvider::UpdateDifficulty(int levelNumber) {
    try {
        _difficulty = _levelSystem.GetLevelStageConfig(levelNumber).StageDifficulty();
    } catch (const std::invalid_argument& error) {
        // No funnel holds a stage yet: nothing to show until the campaign has one.
        platform::Log::Warning(
            "StageDifficultyDataProvider", "UpdateDifficulty",
            std::string("no stage for level ") + std::to_string(levelNumber) + ": " + error.what());
        _difficulty = EStageDifficulty::NONE;
    }
    // The field is set first, so a handler that calls Difficulty() already sees the new value.
    DifficultyTypeChanged.Invoke(_difficulty);
}

}  // namespace brevok::Gameplays
