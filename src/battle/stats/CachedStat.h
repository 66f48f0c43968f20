// One evaluated stat, kept up to date by the stats service. Consumers keep a reference (owner cells
// live as long as the battle container; target cells until their target is cleared) and read Value
// each frame, listen to ValueUpdated, or follow it directly (one follower a cell: a plain function
// told each new value before the listeners, as a fighter's Speed column follows its own cell).
#pragma once

#include "platform/core/Event.h"

namespace brevok::Gameplays {

class CachedStat {
public:
    CachedStat() = default;
    explicit CachedStat(float value) : _value(value) {}
    CachedStat(const CachedStat&) = delete;
    CachedStat& operator=(const CachedStat&) = delete;

    using Follower = void (*)(void* context, float value);

    [[nodiscard]] float Value() const { return _value; }

    // Stores value, tells the follower and raises ValueUpdated, also when it did not change.
    void UpdateValue(float value) {
        _value = value;
        if (_follower) {
            _follower(_followerContext, value);
        }
        ValueUpdated.Invoke(value);
    }

    // Stores value without raising and drops the follower and every listener: the cell now serves
    // another target.
    void Reset(float value = 0.0f) {
        _value = value;
        _follower = nullptr;
        _followerContext = nullptr;
        ValueUpdated.Clear();
    }

    // Makes (follower, context) the cell's follower; false, changing nothing, when another context
    // follows it already.
    bool SetFollower(Follower follower, void* context) {
        if (_follower && _followerContext != context) {
            return false;
        }
        _follower = follower;
        _followerContext = context;
        return true;
    }
    // Drops the follower if context is the one following.
    void ClearFollower(const void* context) {
        if (_followerContext == context) {
            _follower = nullptr;
            _followerContext = nullptr;
        }
    }
    [[nodiscard]] bool IsFollowedBy(const void* context) const {
        return _follower && _followerContext == context;
    }

    platform::Event<float> ValueUpdated;

private:
    float _value = 0.0f;
    Follower _follower = nullptr;
    void* _followerContext = nullptr;
};

}  // namespace brevok::Gameplays
