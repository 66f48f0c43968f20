// Tweens driven by a curve: a float from 0 to 1 over the duration, its curve value blending two ends
// onto a target. The caller owns the returned tween (joins it into sequences, kills it).
#pragma once

#include <algorithm>
#include <memory>

#include <glm/common.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/tween/Curve.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

namespace brevok::Gameplays::BattleMechanics {

struct TweensHelper {
    // No ease is set: the tweening library's default applies. Each update applies
    // blend(start, end, curve(v)); completion applies once more with curve(1).
    template <class TTarget, class TValue, class Blend, class Apply>
    static platform::Tween TweenAnimatedCurve(platform::TweenManager& tweens, TTarget& target,
                                              const platform::Curve& curve, TValue start, TValue end,
                                              Blend blend, Apply apply, float duration) {
        auto progress = std::make_shared<float>(0.0f);
        platform::Tween tween = tweens.To([progress] { return *progress; },
                                          [progress, &target, curve, start, end, blend, apply](float v) {
                                              *progress = v;
                                              apply(target, blend(start, end, curve.Evaluate(v)));
                                          },
                                          1.0f, duration);
        tween.OnComplete([&target, curve, start, end, blend, apply] {
            apply(target, blend(start, end, curve.Evaluate(1.0f)));
        });
        return tween;
    }

    // A colour (red, green, blue, alpha in 0..1) blended per channel, factor clamped to 0..1.
    static platform::Tween TweenAnimatedColor(platform::TweenManager& tweens, glm::vec4& color,
                                              const platform::Curve& curve, glm::vec4 startColor,
                                              glm::vec4 targetColor, float duration) {
        return TweenAnimatedCurve(
            tweens, color, curve, startColor, targetColor,
            [](glm::vec4 a, glm::vec4 b, float t) { return glm::mix(a, b, std::clamp(t, 0.0f, 1.0f)); },
            [](glm::vec4& target, glm::vec4 value) { target = value; }, duration);
    }

    // A local scale blended per component, factor clamped to 0..1.
    static platform::Tween TweenAnimatedScale(platform::TweenManager& tweens, glm::vec3& scale,
                                              const platform::Curve& curve, glm::vec3 startScale,
                                              glm::vec3 targetScale, float duration) {
        return TweenAnimatedCurve(
            tweens, scale, curve, startScale, targetScale,
            [](glm::vec3 a, glm::vec3 b, float t) { return glm::mix(a, b, std::clamp(t, 0.0f, 1.0f)); },
            [](glm::vec3& target, glm::vec3 value) { target = value; }, duration);
    }
};

}  // namespace brevok::Gameplays::BattleMechanics
