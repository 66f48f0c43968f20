// A fighter's own record: who sent it, how many units it carries, where it flies and how fast.
#pragma once

#include <glm/vec2.hpp>

#include "app/types/PlayerType.h"
#include "battle/fighters/FighterPath.h"

namespace brevok::Gameplays {

class Building;
class CachedStat;

struct FighterModel {
    app::PlayerType Owner = app::PlayerType::Neutral;
    float CollisionRadius = 0.0f;
    int Amount = 0;
    Building* Target = nullptr;
    FighterPath Path;
    CachedStat* SpeedStat = nullptr;
    bool IsActive = false;
    bool IsDied = false;
    int CurrentPathPointIndex = 0;
    glm::vec2 Position2D{0.0f, 0.0f};
    float RotationZ = 0.0f;
};

}  // namespace brevok::Gameplays
