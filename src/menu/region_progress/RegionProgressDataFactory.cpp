/*
 * The fraction and the stage entries of a bar are computed from the same level, so they describe
 * the same region.
 */
#include "menu/region_progress/RegionProgressDataFactory.h"

#include "menu/region_progress/RegionProgressCalculations.h"
#include "menu/region_progress/RegionProgressLevelDataFactory.h"

namespace brevok::RegionProgress {

RegionProgressDataContainer RegionProgressDataFactory::CreateCurrent() const {
    return Create(_calculations.GetCurrentActiveLevel(), true);
}

// For a level at stage index 1 of a five-stage region the fraction is 1 / 4 = 0.25, beside one
// entry for each of the five stages.
RegionProgressDataContainer RegionProgressDataFactory::Create(int level, bool isActiveLevel) const {
    return RegionProgressDataContainer(_calculations.GetStageProgressFromLevel(level),
                                       _levelDataFactory.Create(level, isActiveLevel));
}

float RegionProgressDataFactory::GetStartProgressForLevel(int level) const {
    return _calculations.GetStageProgressFromLevel(level);
}

}  // namespace brevok::RegionProgress
