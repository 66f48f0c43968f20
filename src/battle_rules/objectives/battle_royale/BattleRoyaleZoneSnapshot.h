// The safe zone at one moment: a circle in world units, with the radius the whole battle started
// from. An inactive snapshot (no battle royale running) has everything inside it.
#pragma once

#include <glm/vec2.hpp>

namespace brevok::Gameplays::CombatObjectives {

struct BattleRoyaleZoneSnapshot {
    bool IsActive = false;
    glm::vec2 Center{0.0f};
    float Radius = 0.0f;
    // Always Radius squared.
    float RadiusSq = 0.0f;
    float FullRadius = 0.0f;

    // True while inactive; else when the point is within the circle, its boundary included.
    [[nodiscard]] bool IsInside(glm::vec2 position) const {
        if (!IsActive) {
            return true;
        }
        const glm::vec2 delta = position - Center;
        return delta.x * delta.x + delta.y * delta.y <= RadiusSq;
    }
};

}  // namespace brevok::Gameplays::CombatObjectives
