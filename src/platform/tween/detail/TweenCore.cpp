/*
 * Evaluates a tween's easing and returns a pooled slot to its defaults. A field added to the core
 * needs a line in Reset too, or its value carries over to the next tween in that slot.
 */
#include "platform/tween/detail/TweenCore.h"

namespace platform::detail {

float TweenCore::EaseTime(float t) const {
    switch (easeSource) {
        case EaseSource::Function:
            // An empty function falls back to linear progress.
            return easeFunction ? easeFunction(t) : t;
        case EaseSource::Curve:
            return easeCurve.Evaluate(t);
        case EaseSource::Builtin:
            break;
    }
    return EaseValue(ease, t, overshoot, period);
}

void TweenCore::Reset() {
    // Handles made for the previous tween carry the old generation and stop matching.
    ++generation;
    inUse = false;
    killed = false;
    // Counts on instead of returning to 0, so a revision saved before the reset does not match
    // afterwards.
    ++revision;
    kind = TweenKind::Value;
    duration = 0.0;
    delay = 0.0;
    loops = 1;
    loopsSetting = 1;
    loopType = LoopType::Restart;
    unscaled = false;
    autoKill = true;
    playing = true;
    easeSource = EaseSource::Builtin;
    ease = Ease::OutQuad;
    overshoot = -1.0f;
    period = 0.0f;
    easeFunction = nullptr;
    easeCurve.Clear();
    time = 0.0;
    started = false;
    captured = false;
    complete = false;
    lastPassEntered = -1;
    parent = NoTween;
    id = {};
    target = {};
    components = 1;
    start = end = endValue = glm::vec4(0.0f);
    startSet = endSet = relative = false;
    getter = nullptr;
    setter = nullptr;
    points.clear();
    lengths.clear();
    resolution = 10;
    items.clear();
    lastStart = 0.0;
    onStart = nullptr;
    onUpdate = nullptr;
    onComplete = nullptr;
    onKill = nullptr;
}

}  // namespace platform::detail
