/*
 * Maps between screen pixels and world units around the camera's centre; the setters drop unusable
 * sizes so that the divisions stay valid.
 */
#include "platform/render/Camera.h"

#include <cmath>

namespace platform {

// Goes through the setters, so a rejected size leaves the member's default.
Camera::Camera(glm::vec2 position, float orthographicSize, glm::vec2 screenSize) : _position(position) {
    SetOrthographicSize(orthographicSize);
    SetScreenSize(screenSize);
}

glm::vec2 Camera::ViewSize() const {
    return {2.0f * _orthographicSize * Aspect(), 2.0f * _orthographicSize};
}

void Camera::SetOrthographicSize(float size) {
    if (std::isfinite(size) && size > 0.0f) {
        _orthographicSize = size;
    }
}

void Camera::SetScreenSize(glm::vec2 pixels) {
    if (pixels.x >= 1.0f && pixels.y >= 1.0f) {
        _screenSize = pixels;
    }
}

// With the defaults there are 96 pixels per unit, so screen (366, 480) is one unit right of the
// camera's position.
glm::vec2 Camera::ScreenToWorld(glm::vec2 screen) const {
    return _position + (screen - _screenSize * 0.5f) / PixelsPerUnit();
}

glm::vec2 Camera::WorldToScreen(glm::vec2 world) const {
    return (world - _position) * PixelsPerUnit() + _screenSize * 0.5f;
}

}  // namespace platform
