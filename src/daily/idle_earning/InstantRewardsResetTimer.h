// A countdown to one moment, checked once per tick period of real time on a routine runner;
// TimeExpired is raised once when the moment is no longer in the future (at once when it is not).
#pragma once

#include "app/time/DateTime.h"
#include "platform/core/Event.h"
#include "platform/scene/Routine.h"

namespace app {
class IRoutinesRunner;
}
namespace Dravik::AppInfo {
class IDateTimeProvider;
}

namespace brevok::IdleEarning {

class InstantRewardsResetTimer final {
public:
    InstantRewardsResetTimer(app::IRoutinesRunner& routines,
                             const Dravik::AppInfo::IDateTimeProvider& dateTime, double tickSeconds)
        : _routines(routines), _dateTime(dateTime), _tickSeconds(tickSeconds) {}
    ~InstantRewardsResetTimer() { StopTimer(); }
    InstantRewardsResetTimer(const InstantRewardsResetTimer&) = delete;
    InstantRewardsResetTimer& operator=(const InstantRewardsResetTimer&) = delete;

    // Stores the moment; active while it is later than now, else TimeExpired at once.
    void LoadTimer(const app::DateTime& timeOut);
    void StartTimer();
    void StopTimer();
    [[nodiscard]] bool IsTimerActive() const { return _isActive; }
    [[nodiscard]] app::DateTime TimeOut() const { return _timeOut; }
    // One tick: ends the countdown when the moment has come.
    void Check();

    platform::Event<app::DateTime> TimeoutChanged;
    platform::Event<> TimeExpired;

private:
    platform::Routine Run();

    app::IRoutinesRunner& _routines;
    const Dravik::AppInfo::IDateTimeProvider& _dateTime;
    double _tickSeconds = 1.0;
    app::DateTime _timeOut;
    bool _isActive = false;
    platform::RoutineHandle _routine;
};

}  // namespace brevok::IdleEarning
