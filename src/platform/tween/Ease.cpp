/*
 * Turns linear progress into eased progress by formula, and maps eases to and from their names.
 * EaseValue clamps the input, answers both ends exactly, replaces unset parameters with defaults
 * and then switches on the ease, calling helpers for the bounce and elastic shapes. The two name
 * functions scan one shared table, so a name written by one is read back by the other.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace platform {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float TwoPi = 2.0f * Pi;

// An ease without a row here would be named "Linear" by EaseName and could not be parsed. The size
// is written out, so it must grow with the rows.
constexpr std::array<std::pair<Ease, std::string_view>, 20> Names{{
    {Ease::Linear, "Linear"},           {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},         {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"},           {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},     {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},       {Ease::InOutCubic, "InOutCubic"},
    {Ease::InBack, "InBack"},           {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},     {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"},   {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBounce, "InBounce"},       {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"}, {Ease::InCirc, "InCirc"},
}};

// Four parabolas of equal steepness. Since n is d squared, neighbours meet at 1: at t = 2 / d the
// second gives 0.25 + 0.75 and the third 0.0625 + 0.9375.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) {
        return n * t * t;
    }
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Amplitudes below 1 would not reach the target at the first peak; the phase shift keeps the
// curve starting at 0 either way.
float ElasticShift(float& amplitude, float period) {
    // Raised in place because the caller multiplies its sine by the same amplitude; it also keeps
    // the asin argument at 1 or less.
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
    }
    // With amplitude 1 and period 0.3 this is a quarter period, 0.075.
    return period / TwoPi * std::asin(1.0f / amplitude);
}

float InElastic(float t, float amplitude, float period) {
    float s = ElasticShift(amplitude, period);
    // Now t runs from -1 to 0, so the swing grows towards the end; at 0 the sine is 1 / amplitude
    // after the sign flip, which gives 1.
    t -= 1.0f;
    return -(amplitude * std::exp2(10.0f * t) * std::sin((t - s) * TwoPi / period));
}

float OutElastic(float t, float amplitude, float period) {
    float s = ElasticShift(amplitude, period);
    // At t = 0 the swing is -1 and cancels the + 1. At t = 1 the factor is still 2^-10, about
    // 0.001, so the exact end comes from EaseValue.
    return amplitude * std::exp2(-10.0f * t) * std::sin((t - s) * TwoPi / period) + 1.0f;
}

float InOutElastic(float t, float amplitude, float period) {
    float s = ElasticShift(amplitude, period);
    // Remapped to -1 to 1. The halves join at 0.5: the first gives -0.5 * -1, the second 0.5 * -1
    // + 1.
    t = 2.0f * t - 1.0f;
    if (t < 0.0f) {
        return -0.5f * (amplitude * std::exp2(10.0f * t) * std::sin((t - s) * TwoPi / period));
    }
    return 0.5f * amplitude * std::exp2(-10.0f * t) * std::sin((t - s) * TwoPi / period) + 1.0f;
}

}  // namespace

float EaseValue(Ease ease, float t, float overshoot, float period) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Exact ends, so a finished tween lands on its end value whatever the curve.
    if (t == 0.0f || t == 1.0f) {
        return t;
    }
    const bool elastic = ease == Ease::InElastic || ease == Ease::OutElastic || ease == Ease::InOutElastic;
    // One parameter serves two families, so its default depends on the ease. Only a negative value
    // counts as unset; 0 is kept and turns the Back eases into plain cubics.
    const float s =
        overshoot >= 0.0f ? overshoot : (elastic ? DefaultElasticAmplitude : DefaultBackOvershoot);
    const float p = period > 0.0f ? period : DefaultElasticPeriod;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * Pi * 0.5f);
        case Ease::OutSine:
            return std::sin(t * Pi * 0.5f);
        case Ease::InOutSine:
            return -0.5f * (std::cos(Pi * t) - 1.0f);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) {
                return 4.0f * t * t * t;
            }
            float u = 2.0f - 2.0f * t;
            return 1.0f - u * u * u * 0.5f;
        }
        case Ease::InBack:
            // Below zero while t < s / (s + 1), which is about 0.63 with the default overshoot.
            return t * t * ((s + 1.0f) * t - s);
        case Ease::OutBack: {
            float u = t - 1.0f;
            return u * u * ((s + 1.0f) * u + s) + 1.0f;
        }
        case Ease::InOutBack: {
            float s2 = s * 1.525f;
            float u = 2.0f * t;
            if (u < 1.0f) {
                return 0.5f * (u * u * ((s2 + 1.0f) * u - s2));
            }
            u -= 2.0f;
            return 0.5f * (u * u * ((s2 + 1.0f) * u + s2) + 2.0f);
        }
        case Ease::InElastic:
            return InElastic(t, s, p);
        case Ease::OutElastic:
            return OutElastic(t, s, p);
        case Ease::InOutElastic:
            return InOutElastic(t, s, p * 1.5f);
        case Ease::InBounce:
            // OutBounce turned around in time and value: t = 0.25 gives 1 - OutBounce(0.75), about
            // 0.027.
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // Each half is a bounce at double speed and half height, and both give 0.5 at t = 0.5.
            return t < 0.5f ? 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t))
                            : 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
    }
    // Reached only by a value that is not an enumerator; it then acts as Linear.
    return t;
}

std::string_view EaseName(Ease ease) {
    for (const auto& [value, name] : Names) {
        if (value == ease) {
            return name;
        }
    }
    return "Linear";
}

bool TryParseEase(std::string_view name, Ease& out) {
    for (const auto& [value, text] : Names) {
        if (text == name) {
            out = value;
            return true;
        }
    }
    return false;
}

}  // namespace platform
