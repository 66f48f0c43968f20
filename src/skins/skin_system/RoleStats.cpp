/*
 * Compares stat steps with a float tolerance and looks up the step for a level.
 */
#include "skins/skin_system/RoleStats.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace brevok::Skins {

bool operator==(const RoleStatsData& a, const RoleStatsData& b) {
    if (a.Level != b.Level) {
        return false;
    }
    // The absolute floor lets two zeros compare equal under the strict less-than.
    const float tolerance = std::max(0.000001f * std::max(std::fabs(a.Value), std::fabs(b.Value)),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(a.Value - b.Value) < tolerance;
}

RoleStatsData RoleStats::GetData(int level) const {
    if (_data.empty()) {
        return {};
    }
    if (_data.size() == 1 || level < _data[1].Level) {
        return _data.front();
    }
    std::size_t found = 1;
    // Steps must ascend by level: with steps 1, 5 and 10, level 7 yields step 5.
    for (std::size_t i = 2; i < _data.size() && _data[i].Level <= level; ++i) {
        found = i;
    }
    return _data[found];
}

}  // namespace brevok::Skins
