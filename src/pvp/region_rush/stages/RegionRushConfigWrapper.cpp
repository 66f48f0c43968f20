/*
 * Answers stage and visual lookups by reference in every case, pointing into the config's tables
 * or, when a table is empty, at a built-in default. A reference into a table holds only until that
 * table is replaced, so callers should look up again rather than keep it.
 */
#include "pvp/region_rush/stages/RegionRushConfigWrapper.h"

#include <cassert>

namespace brevok::RegionRush {

namespace {

// Static, so the returned reference stays valid after the call.
const RegionRushStageVisualData& DefaultVisual() {
    static const RegionRushStageVisualData visual;
    return visual;
}

const RegionRushStageData& DefaultStage() {
    static const RegionRushStageData stage;
    return stage;
}

}  // namespace

const RegionRushStageData& RegionRushConfigWrapper::GetDataForStage(int stageIndex) const {
    const auto& stages = _config.StagesData();
    if (stages.empty()) {
        return DefaultStage();
    }
    const int count = static_cast<int>(stages.size());
    // The added count keeps negative indexes in range, since % keeps the sign: with 5 stages, 7
    // gives 2 and -1 gives (-1 + 5) % 5 = 4.
    const int index = ((stageIndex % count) + count) % count;
    return stages[static_cast<std::size_t>(index)];
}

const RegionRushStageVisualData& RegionRushConfigWrapper::GetVisualDataForStage(int stageNumber) const {
    const auto& visuals = _config.VisualData();
    for (const auto& visual : visuals) {
        if (visual.RegionNumber == stageNumber) {
            return visual;
        }
    }
    return visuals.empty() ? DefaultVisual() : visuals.front();
}

platform::Color RegionRushConfigWrapper::GetLeaderboardBackgroundColor(int stageNumber) const {
    return GetVisualDataForStage(stageNumber).BackgroundLeaderboardColor;
}

}  // namespace brevok::RegionRush
