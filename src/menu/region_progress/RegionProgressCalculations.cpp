/*
 * Answers where a level stands in its region and which level the display treats as active. Region
 * answers are worked out anew from the level system on each call, while the active level comes
 * from the state storage.
 */
#include "menu/region_progress/RegionProgressCalculations.h"

#include "battle/progress/GameplayDataController.h"
#include "menu/region_progress/RegionProgressRegion.h"
#include "menu/region_progress/RegionProgressStateStorage.h"

namespace brevok::RegionProgress {

int RegionProgressCalculations::GetCurrentActiveLevel() const {
    return _stateStorage.LoadLastActiveLevel(_gameplayDataController.AbsoluteLevelNum());
}

int RegionProgressCalculations::GetLevelIndexInStage(int level) const {
    return RegionProgressRegion::Of(_levelSystem, level).StageIndex;
}

float RegionProgressCalculations::GetStageProgressFromLevel(int level) const {
    const RegionProgressRegion region = RegionProgressRegion::Of(_levelSystem, level);
    const int stages = region.StagesCount();
    // A single stage would make the divisor below zero, so it counts as no progress.
    if (stages <= 1) {
        return 0.0f;
    }
    // With 5 stages, index 0 gives 0, index 2 gives 0.5 and index 4 gives 1.
    return static_cast<float>(region.StageIndex) / static_cast<float>(stages - 1);
}

bool RegionProgressCalculations::IsSameRegion(int firstLevel, int secondLevel) const {
    const RegionProgressRegion first = RegionProgressRegion::Of(_levelSystem, firstLevel);
    const RegionProgressRegion second = RegionProgressRegion::Of(_levelSystem, secondLevel);
    // Both must match: an equal location index with a different config is another region.
    return first.LocationIndex == second.LocationIndex && first.Config == second.Config;
}

}  // namespace brevok::RegionProgress
