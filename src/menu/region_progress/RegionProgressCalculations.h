// The region bar's arithmetic over the level funnel: the level the bar shows now (the remembered
// one), a level's stage index in its region, its fill fraction and whether two levels share a
// region. A level the funnel cannot map throws std::invalid_argument (the message is the level).
#pragma once

#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class GameplayDataController;
class LevelSystem;
}  // namespace brevok::Gameplays

namespace brevok::RegionProgress {

class RegionProgressStateStorage;

class RegionProgressCalculations final {
public:
    using Inject = platform::di::Inject<Gameplays::LevelSystem&, Gameplays::GameplayDataController&,
                                        RegionProgressStateStorage&>;
    RegionProgressCalculations(Gameplays::LevelSystem& levelSystem,
                               Gameplays::GameplayDataController& gameplayDataController,
                               RegionProgressStateStorage& stateStorage)
        : _levelSystem(levelSystem), _gameplayDataController(gameplayDataController), _stateStorage(stateStorage) {}
    RegionProgressCalculations(const RegionProgressCalculations&) = delete;
    RegionProgressCalculations& operator=(const RegionProgressCalculations&) = delete;

    // The remembered level; the first call ever stores the current level and returns it.
    [[nodiscard]] int GetCurrentActiveLevel() const;
    [[nodiscard]] int GetLevelIndexInStage(int level) const;
    // stage index / (stages - 1): 0 at the region's first stage, 1 at its last; 0 for a region of
    // one stage, which has no way to go.
    [[nodiscard]] float GetStageProgressFromLevel(int level) const;
    // Both levels map to the same location index and the same level config (the loop is not
    // compared, so two passes through a one-level repeat funnel count as one region).
    [[nodiscard]] bool IsSameRegion(int firstLevel, int secondLevel) const;

private:
    Gameplays::LevelSystem& _levelSystem;
    Gameplays::GameplayDataController& _gameplayDataController;
    RegionProgressStateStorage& _stateStorage;
};

}  // namespace brevok::RegionProgress
