// Easing curves: map a tween's linear progress t in [0, 1] to eased progress.
//
// Every built-in ease returns 0 at t = 0 and 1 at t = 1; Back and Elastic
// overshoot in between. Inputs outside [0, 1] are clamped. Pure functions, any thread.
#pragma once

#include <functional>
#include <string_view>

namespace platform {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    InCirc,
};

// A custom ease: takes t in [0, 1], returns eased progress (0 and 1 at the ends by convention).
using EaseFunction = std::function<float(float)>;

// Defaults of the ease parameters below; a negative overshoot or a period of 0 picks them.
inline constexpr float DefaultBackOvershoot = 1.70158f;
inline constexpr float DefaultElasticAmplitude = 1.0f;
inline constexpr float DefaultElasticPeriod = 0.3f;

// Eased progress for t. overshoot: how far Back eases swing past their ends, or the amplitude of
// Elastic eases (below 1 reads as 1); period: Elastic oscillation period (InOutElastic uses 1.5x).
[[nodiscard]] float EaseValue(Ease ease, float t, float overshoot = -1.0f, float period = 0.0f);

// The ease's name as written in content files ("OutBack").
[[nodiscard]] std::string_view EaseName(Ease ease);

// Reads a name written by EaseName (case-sensitive); false and out unchanged when unknown.
bool TryParseEase(std::string_view name, Ease& out);

}  // namespace platform
