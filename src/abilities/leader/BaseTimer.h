// Per-owner countdowns of the leader abilities in scaled game time (the app clock's scaled time,
// so they stand still while the time scale is 0). A started timer stays stored, inactive once it
// ran out, until it is removed or the timers are cleared. The HUD, the bots and the service read
// the progress. Main thread only.
#pragma once

#include <map>

#include "app/types/PlayerType.h"
#include "platform/core/Event.h"

namespace platform {
class Clock;
}

namespace brevok::Abilities {

struct TimerModel {
    // Scaled seconds since the app started at which the timer runs out.
    double TimeoutTime = 0.0;
    // The timer's full length in seconds.
    float CooldownTime = 0.0f;
};

struct TimerProgressModel {
    float TimeLeft = 0.0f;
    float Progress = 0.0f;

    [[nodiscard]] bool IsActive() const { return TimeLeft > 0.0f && Progress < 1.0f; }
    [[nodiscard]] bool IsExpired() const { return !IsActive(); }
};

class BaseTimer {
public:
    explicit BaseTimer(platform::Clock& clock) : _clock(clock) {}
    virtual ~BaseTimer() = default;
    BaseTimer(const BaseTimer&) = delete;
    BaseTimer& operator=(const BaseTimer&) = delete;

    // Starts or restarts the owner's timer (nothing when TryGetTime fails), then TimerStarted.
    void StartTimer(app::PlayerType owner, bool isFirstStart);
    // False, with zeros, when the owner has no model.
    bool TryGetTimerProgress(app::PlayerType owner, TimerProgressModel& progress) const;
    [[nodiscard]] bool HasTimer(app::PlayerType owner, bool onlyIfActive) const;
    void RemoveTimer(app::PlayerType owner) { _timers.erase(owner); }
    void ClearTimers() { _timers.clear(); }
    [[nodiscard]] const std::map<app::PlayerType, TimerModel>& Timers() const { return _timers; }

    // A timer was (re)started for the owner.
    platform::Event<app::PlayerType> TimerStarted;

protected:
    // The time until the timer runs out; the base returns time.
    [[nodiscard]] virtual float GetStartDelay(app::PlayerType owner, float time, bool isFirstStart);
    virtual bool TryGetTime(app::PlayerType owner, float& time) = 0;

private:
    platform::Clock& _clock;
    std::map<app::PlayerType, TimerModel> _timers;
};

}  // namespace brevok::Abilities
