// Where the level funnel puts a level for the region bar: its level config and location (together
// the region), its stage index and loop, and the stage list the bar draws (the linear stages on the
// first pass, the looped ones on every later pass). A value; the config belongs to the catalogue.
#pragma once

#include <vector>

#include "battle/levels/LevelConfig.h"

namespace brevok::Gameplays {
class LevelSystem;
}

namespace brevok::RegionProgress {

struct RegionProgressRegion {
    const Gameplays::LevelConfig* Config = nullptr;
    int LocationIndex = 0;
    int StageIndex = 0;
    int LoopIndex = 0;

    // The region of level; throws std::invalid_argument, whose message is the level number, when the
    // funnel maps it to no level.
    [[nodiscard]] static RegionProgressRegion Of(const Gameplays::LevelSystem& levelSystem, int level);

    [[nodiscard]] const std::vector<Gameplays::LevelStageConfig>& Stages() const {
        return Config->GetStageConfigs(LoopIndex == 0);
    }
    [[nodiscard]] int StagesCount() const { return Config->GetStagesCount(LoopIndex == 0); }
};

}  // namespace brevok::RegionProgress
