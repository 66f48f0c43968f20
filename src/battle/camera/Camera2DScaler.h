// Keeps an orthographic camera's visible width the same on every screen shape: a reference
// resolution and size give the width to keep, and a narrower screen gets a taller view. The battle
// camera asks it for the size that matches an authored size. Works on the camera it is given, which
// must outlive it. Main thread only.
#pragma once

#include <glm/vec2.hpp>

namespace platform {
class Camera;
}

namespace brevok::Gameplays {

struct Camera2DScalerSettings {
    glm::ivec2 TargetResolution{1080, 1920};
    bool SetOnStart = false;
    float TargetSize = 5.0f;
    float MinSize = 5.0f;
    float MaxSize = 5.0f;
};

class Camera2DScaler final {
public:
    Camera2DScaler(platform::Camera& camera, const Camera2DScalerSettings& settings);
    Camera2DScaler(const Camera2DScaler&) = delete;
    Camera2DScaler& operator=(const Camera2DScaler&) = delete;

    // Before the first frame: takes the reference aspect and, when asked to, sizes the camera.
    void Start();
    // The orthographic size that shows as much width as size does on the reference screen (not
    // clamped).
    [[nodiscard]] float GetRelativeScale(float size);
    [[nodiscard]] float TargetAspect() const { return _targetAspect; }
    [[nodiscard]] const platform::Camera& Camera() const { return _camera; }

private:
    platform::Camera& _camera;
    Camera2DScalerSettings _settings;
    float _targetAspect = 0.5625f;
    float _defaultWidth = 0.0f;
};

}  // namespace brevok::Gameplays
