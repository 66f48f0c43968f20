// The tuning of the wheel's spin: the extra whole turns, the main turn and the settle-back, the
// overshoot past the target in sectors, the pauses after the stop and before the rewards popup, the
// speed after a skip, the rim lights' blink and the pointer's swing. Loaded from its JSON record
// (keys as the fields without the underscore); a missing key keeps the default below, an unknown
// one is logged and skipped.
#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace brevok::LuckyWheel {

struct LuckyWheelSpinAnimationConfig {
    int _fullRotationsRangeMin = 3;
    int _fullRotationsRangeMax = 5;
    float _fullRotationDuration = 4.0f;
    float _returnRotationDuration = 0.4f;
    float _sectorOvershootFactorMin = 0.1f;
    float _sectorOvershootFactorMax = 0.3f;
    float _delayAfterSpinAnimationCompleted = 0.3f;
    float _delayBeforeOpenRewardsPopup = 0.4f;
    float _animationSpeedupTimeScale = 4.0f;
    float _lightsAnimationDuration = 0.7f;
    float _nextLightStartFactor = 0.1f;
    float _lightMaxScale = 1.2f;
    int _arrowAmplitudeRangeMin = 10;
    int _arrowAmplitudeRangeMax = 30;
    float _arrowOutDuration = 0.05f;
    float _arrowBackDuration = 0.12f;
    float _arrowMaxDeflection = -35.0f;

    // The record read from json; source names the file in log lines.
    static LuckyWheelSpinAnimationConfig Load(const nlohmann::json& json, std::string_view source);
};

}  // namespace brevok::LuckyWheel
