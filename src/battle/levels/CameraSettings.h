// Where the battle camera looks for a level or one of its stages (read by the battle camera).
#pragma once

#include <glm/vec3.hpp>

namespace brevok::Gameplays {

struct CameraSettings {
    glm::vec3 Position{0.0f, 0.0f, -10.0f};
    // Orthographic half height.
    float Size = 5.0f;
    bool UseRelativeSize = false;
    float MinSize = 0.0f;
    float MaxSize = 0.0f;
};

}  // namespace brevok::Gameplays
