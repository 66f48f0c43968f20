// Where an absolute level number lands in the campaign: the level, its index in the funnel that
// supplied it, the stage within the level and the loop (0 on the linear pass and for the developer
// override, 1, 2, ... on the passes through the repeat funnel). A plain value.
#pragma once

namespace brevok::Gameplays {

class LevelConfig;

struct FunnelPosition {
    const LevelConfig* Level = nullptr;
    int LocationIndex = 0;
    int StageIndex = 0;
    int LoopIndex = 0;

    friend bool operator==(const FunnelPosition&, const FunnelPosition&) = default;
};

}  // namespace brevok::Gameplays
