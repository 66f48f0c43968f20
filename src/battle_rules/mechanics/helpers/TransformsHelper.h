// Angles in the x-y plane, the battle's own.
#pragma once

#include <glm/vec2.hpp>

namespace brevok::Gameplays::BattleMechanics {

struct TransformsHelper {
    // Degrees of the vector from `from` to `to`, in (-180, 180].
    [[nodiscard]] static float GetAngle2D(glm::vec2 from, glm::vec2 to);
    // The rotation about z toward `to`: the same angle (a transform's rotation is its z angle here).
    [[nodiscard]] static float GetRotation2D(glm::vec2 from, glm::vec2 to) { return GetAngle2D(from, to); }
    // Sets rotationZ to face target from position.
    static void LookAt2D(glm::vec2 position, float& rotationZ, glm::vec2 target) {
        rotationZ = GetAngle2D(position, target);
    }
};

}  // namespace brevok::Gameplays::BattleMechanics
