// A fighter's own record: who sent it, how many units it carries, where it flies and how fast.
#pragma once

#include <glm/vec2.hpp>

#include "app/types/PlayerType.h"
#include "battle/fighters/FighterPath.h"

namespace brevok::Gameplays {

class Building;
class CachedStat;

// The position and heading are not here: the movement moves them in the fighter store (see
// Fighter::Position2D).
struct FighterModel {
    int CurrentPathPointIndex = 0;
    CachedStat* SpeedStat = nullptr;
    float CollisionRadius = 0.0f;
    FighterPath Path;
    app::PlayerType Owner = app::PlayerType::Neutral;
    int Amount = 0;
    bool IsActive = false;
    bool IsDied = false;
    Building* Target = nullptr;
};

}  // namespace brevok::Gameplays
