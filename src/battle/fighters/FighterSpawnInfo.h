// The spawner's record of one fighter in play: who sent it from where to where, its place in the
// wave and the amount the send gave it (set after Spawned; read the fighter's own amount instead).
#pragma once

#include "app/types/PlayerType.h"

namespace brevok::Gameplays {

class Building;
class Fighter;

struct FighterSpawnInfo {
    Fighter* TheFighter = nullptr;
    app::PlayerType Owner = app::PlayerType::Neutral;
    Building* Spawner = nullptr;
    Building* Target = nullptr;
    float Step = 0.0f;
    int Amount = 0;
    int GroupNum = 0;
    int WaveId = 0;
};

}  // namespace brevok::Gameplays
