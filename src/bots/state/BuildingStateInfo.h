// The figures that govern one owner's buildings and groups in a bot snapshot, taken from the owner's
// first building of the stage. A plain value.
#pragma once

#include "app/types/PlayerType.h"

namespace brevok::Bots {

struct BuildingStateInfo {
    app::PlayerType Owner = app::PlayerType::Neutral;
    // Population produced per second of game time.
    float SpawnRate = 0.0f;
    int SpawnLimit = 0;
    // World units per second.
    float FighterSpeed = 0.0f;
    // Seconds between two bursts of a sending.
    float BurstDelay = 0.0f;
    // Width of the owner's stream of fighters; two groups collide within the sum of their widths.
    float BurstWidth = 0.0f;
    int MaxUnitsPerWave = 0;
    // The visual-stacking cap, or the largest int with stacking off.
    int MaxUnitsPerBurst = 0;
};

}  // namespace brevok::Bots
