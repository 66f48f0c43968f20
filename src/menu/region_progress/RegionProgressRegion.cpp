/*
 * Asks the funnel for a level's config, with the location, stage and loop indices filled by the
 * same call.
 */
#include "menu/region_progress/RegionProgressRegion.h"

#include <stdexcept>
#include <string>

#include "battle/levels/LevelSystem.h"

namespace brevok::RegionProgress {

RegionProgressRegion RegionProgressRegion::Of(const Gameplays::LevelSystem& levelSystem, int level) {
    RegionProgressRegion region;
    region.Config = levelSystem.GetLevelConfig(level, region.LocationIndex, region.StageIndex, region.LoopIndex);
    // Stages and StagesCount dereference Config unchecked, so null must stop here.
    if (region.Config == nullptr) {
        throw std::invalid_argument(std::to_string(level));
    }
    return region;
}

}  // namespace brevok::RegionProgress
