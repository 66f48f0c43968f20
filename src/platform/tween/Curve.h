// A keyframed curve of one float over time: custom tween eases and animation tracks.
//
// Keys are kept sorted by time (keys with equal times keep their insertion order). Each key
// says how the curve arrives at it from the previous key: eased (one of the Ease curves between
// the two values), smooth (Hermite, using the previous key's outTangent and this key's
// inTangent, in value per second) or step (holds the previous value until this key's time).
// Before the first key the curve is the first value, after the last key the last value; an
// empty curve is 0. Evaluate does not allocate. A value type, safe to copy.
#pragma once

#include <vector>

#include "platform/tween/Ease.h"

namespace platform {

enum class KeyInterpolation { Eased, Smooth, Step };

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    KeyInterpolation interpolation = KeyInterpolation::Eased;
    Ease ease = Ease::Linear;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<Keyframe> keys);

    // A curve from (0, from) to (duration, to) with the given ease: one tween as a curve.
    [[nodiscard]] static Curve Tween(float from, float to, float duration, Ease ease = Ease::Linear);

    // Inserts a key in time order, after keys with the same time.
    void AddKey(const Keyframe& key);
    // Removes every key but keeps the storage, so refilling does not allocate.
    void Clear() { _keys.clear(); }

    [[nodiscard]] float Evaluate(float time) const;
    [[nodiscard]] bool Empty() const { return _keys.empty(); }
    // Time of the last key; 0 when empty.
    [[nodiscard]] float EndTime() const { return _keys.empty() ? 0.0f : _keys.back().time; }
    [[nodiscard]] const std::vector<Keyframe>& Keys() const { return _keys; }

private:
    std::vector<Keyframe> _keys;
};

}  // namespace platform
