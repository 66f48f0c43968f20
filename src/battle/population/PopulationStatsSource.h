// Where a building's population numbers come from, as the level template sets them: an optional
// override of the spawn speed, start amount and limit (a negative value leaves that number to the
// battle stats) and a multiplier of the start amount.
#pragma once

namespace brevok::Gameplays {

struct PopulationStatsSource {
    struct OverrideData {
        float SpawnSpeed = -1.0f;
        int StartAmount = -1;
        int LimitAmount = -1;
    };

    bool IsOverride = false;
    OverrideData Override;
    float StartUnitsMultiplier = 1.0f;
};

}  // namespace brevok::Gameplays
