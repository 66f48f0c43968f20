// The orthographic 2D camera: which part of the world the screen shows.
//
// World units are y up. Screen positions are pixels with the origin at the
// bottom-left and y up (the space of Finger). The orthographic size is half
// the view height in world units; the width follows from the screen's aspect.
// A value type: the draw queue copies it when a frame is flushed.
#pragma once

#include <glm/vec2.hpp>

namespace platform {

class Camera {
public:
    Camera() = default;
    Camera(glm::vec2 position, float orthographicSize, glm::vec2 screenSize);

    [[nodiscard]] glm::vec2 Position() const { return _position; }
    [[nodiscard]] float OrthographicSize() const { return _orthographicSize; }
    // Pixels of the screen the camera draws to.
    [[nodiscard]] glm::vec2 ScreenSize() const { return _screenSize; }
    // Width over height of the screen.
    [[nodiscard]] float Aspect() const { return _screenSize.x / _screenSize.y; }
    // Screen pixels per world unit.
    [[nodiscard]] float PixelsPerUnit() const { return _screenSize.y / (2.0f * _orthographicSize); }
    // Width and height of the view in world units.
    [[nodiscard]] glm::vec2 ViewSize() const;

    void SetPosition(glm::vec2 position) { _position = position; }
    // Sizes at or below zero (or not finite) are ignored: the view must stay invertible.
    void SetOrthographicSize(float size);
    // Sizes with a side below one pixel are ignored (a minimised window).
    void SetScreenSize(glm::vec2 pixels);

    [[nodiscard]] glm::vec2 ScreenToWorld(glm::vec2 screen) const;
    [[nodiscard]] glm::vec2 WorldToScreen(glm::vec2 world) const;

private:
    glm::vec2 _position{0.0f};
    float _orthographicSize = 5.0f;
    glm::vec2 _screenSize{540.0f, 960.0f};
};

}  // namespace platform
