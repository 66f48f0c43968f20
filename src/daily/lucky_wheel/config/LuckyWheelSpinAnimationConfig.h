// The tuning of the wheel's spin, its pointer and its rim lights. Loaded from
// configs/lucky_wheel/spin_animation.json; missing keys keep the values below. A plain value.
#pragma once

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace brevok::App::LuckyWheel {

struct LuckyWheelSpinAnimationConfig {
    // Whole extra turns, both ends included.
    std::pair<int, int> _fullRotationsRange{4, 6};
    float _fullRotationDuration = 4.0f;
    float _returnRotationDuration = 0.4f;
    // Overshoot past the target, in sectors.
    std::pair<float, float> _sectorOvershootFactor{0.1f, 0.3f};
    float _delayAfterSpinAnimationCompleted = 0.3f;
    float _delayBeforeOpenRewardsPopup = 0.5f;
    float _animationSpeedupTimeScale = 4.0f;
    float _lightsAnimationDuration = 0.7f;
    float _nextLightStartFactor = 0.1f;
    float _lightMaxScale = 1.2f;
    // Degrees: the first at time scale 0.5 and below, the second at 1.5 and above.
    std::pair<int, int> _arrowAmplitudeRange{10, 30};
    float _arrowOutDuration = 0.05f;
    float _arrowBackDuration = 0.15f;
    float _arrowMaxDeflection = -40.0f;

    // Keys are the field names without the leading underscore ("full_rotations_range": [min, max]).
    [[nodiscard]] static LuckyWheelSpinAnimationConfig Load(const nlohmann::json& json,
                                                            const std::string& source);
};

}  // namespace brevok::App::LuckyWheel
