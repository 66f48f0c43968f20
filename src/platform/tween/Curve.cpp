/*
 * Keeps keys sorted by time and samples the curve between them. The constructor and AddKey both
 * maintain the order that the binary search in Evaluate relies on. Evaluate holds the end values
 * outside the keyed range and otherwise blends the two keys around the time, using the mode stored
 * on the later one.
 */
#include "platform/tween/Curve.h"

#include <algorithm>

namespace platform {

Curve::Curve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

Curve Curve::Tween(float from, float to, float duration, Ease ease) {
    Curve curve;
    curve.AddKey({0.0f, from});
    Keyframe end;
    // A negative duration becomes 0; both keys then share time 0, and AddKey leaves the end key
    // last.
    end.time = duration > 0.0f ? duration : 0.0f;
    end.value = to;
    end.ease = ease;
    curve.AddKey(end);
    return curve;
}

void Curve::AddKey(const Keyframe& key) {
    auto at = std::upper_bound(_keys.begin(), _keys.end(), key.time,
                               [](float time, const Keyframe& k) { return time < k.time; });
    _keys.insert(at, key);
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0.0f;
    }
    if (time <= _keys.front().time) {
        return _keys.front().value;
    }
    if (time >= _keys.back().time) {
        return _keys.back().value;
    }
    // First key strictly after time; the segment ends there.
    auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    // With the ends handled above, a time inside the range has a key on each side, so next - 1
    // exists.
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float span = b.time - a.time;
    if (span <= 0.0f) {
        return b.value;
    }
    const float u = (time - a.time) / span;
    switch (b.interpolation) {
        case KeyInterpolation::Step:
            return a.value;
        case KeyInterpolation::Smooth: {
            const float u2 = u * u;
            const float u3 = u2 * u;
            // Tangents are per second, so span scales them to the 0 to 1 range of u.
            return (2.0f * u3 - 3.0f * u2 + 1.0f) * a.value + (u3 - 2.0f * u2 + u) * span * a.outTangent +
                   (-2.0f * u3 + 3.0f * u2) * b.value + (u3 - u2) * span * b.inTangent;
        }
        case KeyInterpolation::Eased:
            break;
    }
    return a.value + (b.value - a.value) * EaseValue(b.ease, u);
}

}  // namespace platform
