// One evaluated stat, kept up to date by the stats service. Consumers keep a reference (owner cells
// live as long as the battle container; target cells until their target is cleared) and read Value
// each frame or listen to ValueUpdated.
#pragma once

#include "platform/core/Event.h"

namespace brevok::Gameplays {

class CachedStat {
public:
    CachedStat() = default;
    explicit CachedStat(float value) : _value(value) {}
    CachedStat(const CachedStat&) = delete;
    CachedStat& operator=(const CachedStat&) = delete;

    [[nodiscard]] float Value() const { return _value; }

    // Stores value and raises ValueUpdated, also when it did not change.
    void UpdateValue(float value) {
        _value = value;
        ValueUpdated.Invoke(value);
    }

    // Stores value without raising and drops every listener: the cell now serves another target.
    void Reset(float value = 0.0f) {
        _value = value;
        ValueUpdated.Clear();
    }

    platform::Event<float> ValueUpdated;

private:
    float _value = 0.0f;
};

}  // namespace brevok::Gameplays
