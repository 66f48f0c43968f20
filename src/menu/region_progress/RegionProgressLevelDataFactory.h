// The entries of a level's region, one per stage in stage order: each stage's absolute level number
// and difficulty, the stages before the level PAST, the level CURRENT (FUTURE when it is not the
// active level) and the rest FUTURE.
#pragma once

#include <vector>

#include "battle/levels/EStageDifficulty.h"
#include "menu/region_progress/RegionProgressLevelData.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class LevelSystem;
}

namespace brevok::RegionProgress {

class RegionProgressLevelDataFactory final {
public:
    using Inject = platform::di::Inject<Gameplays::LevelSystem&>;
    explicit RegionProgressLevelDataFactory(Gameplays::LevelSystem& levelSystem) : _levelSystem(levelSystem) {}
    RegionProgressLevelDataFactory(const RegionProgressLevelDataFactory&) = delete;
    RegionProgressLevelDataFactory& operator=(const RegionProgressLevelDataFactory&) = delete;

    // Throws std::invalid_argument when the funnel cannot map targetLevel.
    [[nodiscard]] std::vector<RegionProgressLevelData> Create(int targetLevel, bool isActiveLevel) const;

    [[nodiscard]] static RegionProgressLevelData::EState GetLevelState(int index, int stageIndex, bool isActiveLevel);
    [[nodiscard]] static RegionProgressLevelData CreateLevelData(int level, RegionProgressLevelData::EState state,
                                                                 Gameplays::EStageDifficulty stageDifficulty);

private:
    Gameplays::LevelSystem& _levelSystem;
};

}  // namespace brevok::RegionProgress
