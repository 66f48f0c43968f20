// The data of one region bar: the entries of a level's region with the level's fill fraction.
#pragma once

#include "menu/region_progress/RegionProgressDataContainer.h"
#include "platform/di/Inject.h"

namespace brevok::RegionProgress {

class RegionProgressCalculations;
class RegionProgressLevelDataFactory;

class RegionProgressDataFactory final {
public:
    using Inject = platform::di::Inject<RegionProgressLevelDataFactory&, RegionProgressCalculations&>;
    RegionProgressDataFactory(RegionProgressLevelDataFactory& levelDataFactory,
                              RegionProgressCalculations& calculations)
        : _levelDataFactory(levelDataFactory), _calculations(calculations) {}
    RegionProgressDataFactory(const RegionProgressDataFactory&) = delete;
    RegionProgressDataFactory& operator=(const RegionProgressDataFactory&) = delete;

    // The bar of the remembered level, that level current.
    [[nodiscard]] RegionProgressDataContainer CreateCurrent() const;
    // Throws std::invalid_argument when the funnel cannot map level.
    [[nodiscard]] RegionProgressDataContainer Create(int level, bool isActiveLevel) const;
    [[nodiscard]] float GetStartProgressForLevel(int level) const;

private:
    RegionProgressLevelDataFactory& _levelDataFactory;
    RegionProgressCalculations& _calculations;
};

}  // namespace brevok::RegionProgress
