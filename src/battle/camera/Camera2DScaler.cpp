/*
 * Converts sizes between screen shapes by holding the width: size times the reference aspect gives
 * the width, and dividing by the camera's current aspect gives the size that shows it.
 */
#include "battle/camera/Camera2DScaler.h"

#include <algorithm>

#include "platform/render/Camera.h"

namespace brevok::Gameplays {

Camera2DScaler::Camera2DScaler(platform::Camera& camera, const Camera2DScalerSettings& settings)
    : _camera(camera), _settings(settings) {
    Start();
}

void Camera2DScaler::Start() {
    if (_settings.TargetResolution.y != 0) {
        _targetAspect = static_cast<float>(_settings.TargetResolution.x) /
                        static_cast<float>(_settings.TargetResolution.y);
    }
    if (_settings.SetOnStart) {
        _defaultWidth = _targetAspect * _settings.TargetSize;
        // std::clamp needs an upper bound no lower than the lower one, so a MaxSize below MinSize
        // counts as MinSize.
        _camera.SetOrthographicSize(std::clamp(_defaultWidth / _camera.Aspect(), _settings.MinSize,
                                               std::max(_settings.MinSize, _settings.MaxSize)));
    }
}

float Camera2DScaler::GetRelativeScale(float size) {
    // With a reference aspect of 0.5625, size 5 means a width of 2.8125, which a camera of aspect
    // 0.45 shows at size 6.25.
    _defaultWidth = _targetAspect * size;
    return _defaultWidth / _camera.Aspect();
}

}  // namespace brevok::Gameplays
