// What one region bar draws: the fill fraction (0 at the region's first stage, 1 at its last) and one
// entry per stage of the region, in stage order. A value.
#pragma once

#include <utility>
#include <vector>

#include "menu/region_progress/RegionProgressLevelData.h"

namespace brevok::RegionProgress {

class RegionProgressDataContainer {
public:
    RegionProgressDataContainer() = default;
    RegionProgressDataContainer(float progress, std::vector<RegionProgressLevelData> levelsData)
        : _progress(progress), _levelsData(std::move(levelsData)) {}

    [[nodiscard]] float Progress() const { return _progress; }
    [[nodiscard]] const std::vector<RegionProgressLevelData>& LevelsData() const { return _levelsData; }

private:
    float _progress = 0.0f;
    std::vector<RegionProgressLevelData> _levelsData;
};

}  // namespace brevok::RegionProgress
