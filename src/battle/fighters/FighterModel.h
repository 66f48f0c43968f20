// A fighter's own record: who sent it, how many units it carries, where it flies and how fast.
#pragma once

#include <glm/vec2.hpp>

#include "app/types/PlayerType.h"
#include "battle/fighters/FighterPath.h"

namespace brevok::Gameplays {

class Building;
class CachedStat;

// What the movement step reads every frame comes first: up to the fourth path point it fills one
// 64-byte cache line.
struct FighterModel {
    glm::vec2 Position2D{0.0f, 0.0f};
    float RotationZ = 0.0f;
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
