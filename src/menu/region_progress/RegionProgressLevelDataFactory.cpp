/*
 * Maps a level to its region and turns that region's stage list into marker entries. Create finds
 * the region once, then lets the position in the stage list decide both the absolute level number
 * and, through GetLevelState, the state.
 */
#include "menu/region_progress/RegionProgressLevelDataFactory.h"

#include "menu/region_progress/RegionProgressRegion.h"

namespace brevok::RegionProgress {

std::vector<RegionProgressLevelData> RegionProgressLevelDataFactory::Create(int targetLevel,
                                                                            bool isActiveLevel) const {
    const RegionProgressRegion region = RegionProgressRegion::Of(_levelSystem, targetLevel);
    const auto& stages = region.Stages();
    std::vector<RegionProgressLevelData> levels;
    levels.reserve(stages.size());
    for (int i = 0; i < static_cast<int>(stages.size()); ++i) {
        // StageIndex is the target's own place in the list, so subtracting it gives the level of
        // the first stage. With targetLevel 12 and StageIndex 2, i = 0 gives level 10, i = 2 gives
        // 12 and i = 4 gives 14.
        levels.push_back(CreateLevelData(targetLevel - region.StageIndex + i,
                                         GetLevelState(i, region.StageIndex, isActiveLevel),
                                         stages[static_cast<std::size_t>(i)].StageDifficulty()));
    }
    return levels;
}

RegionProgressLevelData::EState RegionProgressLevelDataFactory::GetLevelState(int index, int stageIndex,
                                                                              bool isActiveLevel) {
    using EState = RegionProgressLevelData::EState;
    if (index < stageIndex) {
        return EState::PAST;
    }
    // An inactive target level falls through to FUTURE, so such a list has no CURRENT entry.
    if (index == stageIndex && isActiveLevel) {
        return EState::CURRENT;
    }
    return EState::FUTURE;
}

RegionProgressLevelData RegionProgressLevelDataFactory::CreateLevelData(int level,
                                                                        RegionProgressLevelData::EState state,
                                                                        Gameplays::EStageDifficulty stageDifficulty) {
    return RegionProgressLevelData(level, state, stageDifficulty);
}

}  // namespace brevok::RegionProgress
