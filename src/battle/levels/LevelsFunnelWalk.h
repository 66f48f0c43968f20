// The level funnel's lookup done the plain way: a walk over the funnels, one level at a time and one
// pass of the repeat funnel after another. LevelsFunnelController answers the same from a cached
// table; this walk is the reference its results are checked against.
//
// Rules that make every walk end: a level the catalogue does not hold is skipped (logged), and so is
// a level of the skipped set (one whose template did not load, see LevelsFunnelController); when the
// funnel that loops holds no looped stage at all, the answer is the last stage of the last linear
// level that has one (loop 0). No funnel ids at all, or no stage anywhere, throws
// std::invalid_argument with the number past the linear funnel as its message. Main thread.
#pragma once

#include <functional>
#include <set>
#include <string>

#include "battle/levels/FunnelPosition.h"

namespace brevok::Gameplays {

class LevelsConfigs;
class LevelsContainer;

class LevelsFunnelWalk {
public:
    using SkippedLevels = std::set<std::string, std::less<>>;

    [[nodiscard]] static FunnelPosition GetLevelConfig(const LevelsConfigs& configs,
                                                       const LevelsContainer& levels, int levelNumber,
                                                       const SkippedLevels* skipped = nullptr);
    // The last stage of the last linear level with a linear stage; false when there is none.
    [[nodiscard]] static bool TryGetLastLinearStage(const LevelsConfigs& configs,
                                                    const LevelsContainer& levels, FunnelPosition& position,
                                                    const SkippedLevels* skipped = nullptr);
    static void LogMissingLevel(const char* funnel, const std::string& id);
};

}  // namespace brevok::Gameplays
