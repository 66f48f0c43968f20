// A fighter's own record: who sent it, how many units it carries, where it flies and how fast.
#pragma once

#include <glm/vec2.hpp>

#include "app/types/PlayerType.h"
#include "battle/fighters/FighterPath.h"

namespace brevok::Gameplays {

class Building;
class CachedStat;

// What the movement and collision steps read every frame comes first, so a fighter's hot data
// shares as few cache lines as it can.
struct FighterModel {
    glm::vec2 Position2D{0.0f, 0.0f};
    float RotationZ = 0.0f;
    int CurrentPathPointIndex = 0;
    float CollisionRadius = 0.0f;
    app::PlayerType Owner = app::PlayerType::Neutral;
    CachedStat* SpeedStat = nullptr;
    FighterPath Path;
    int Amount = 0;
    bool IsActive = false;
    bool IsDied = false;
    Building* Target = nullptr;
};

}  // namespace brevok::Gameplays
