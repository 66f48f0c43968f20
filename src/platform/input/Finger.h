// One finger on the screen this frame: touch fingers, or the mouse as finger 0.
//
// Screen positions are in pixels with the origin at the bottom-left corner and
// y up, the same space the camera's screen-to-world conversion uses.
#pragma once

#include <glm/vec2.hpp>

namespace platform {

struct Finger {
    int index = 0;                 // 0 for the mouse; touch fingers in arrival order
    glm::vec2 screenPosition{0.0f};
    glm::vec2 startScreenPosition{0.0f};
    glm::vec2 screenDelta{0.0f};   // movement since last frame
    bool isDown = false;           // held this frame
    bool moved = false;            // moved since last frame (or since going down, this frame)
    bool wentDown = false;         // pressed this frame
    bool wentUp = false;           // released this frame (isDown is false)
    bool startedOverUI = false;    // pressed over a UI element
    bool isOverUI = false;         // over a UI element now
    float age = 0.0f;              // unscaled seconds since it went down
};

}  // namespace platform
