// A countdown to one moment, checked once a second of real time on a routines runner: TimeExpired
// once the moment is no longer ahead. A plain object owned by the reset service. Main thread only.
#pragma once

#include "app/time/DateTime.h"
#include "platform/core/Event.h"
#include "platform/scene/Routine.h"

namespace Dravik::AppInfo {
class IDateTimeProvider;
}

namespace app {
class IRoutinesRunner;
}

namespace brevok::App::LuckyWheel {

class WheelSpinsResetTimer final {
public:
    WheelSpinsResetTimer(app::IRoutinesRunner& runner, const Dravik::AppInfo::IDateTimeProvider& clock,
                         float tickDelaySeconds = 1.0f);
    WheelSpinsResetTimer(const WheelSpinsResetTimer&) = delete;
    WheelSpinsResetTimer& operator=(const WheelSpinsResetTimer&) = delete;
    ~WheelSpinsResetTimer();

    // Stops, keeps the moment and raises TimeoutChanged; a moment not ahead raises TimeExpired at once.
    void LoadTimer(const app::DateTime& timeoutTime);
    // Starts checking towards the loaded moment.
    void StartTimer();
    void StopTimer();
    [[nodiscard]] bool IsTimerActive() const { return _isTimerActive; }

    platform::Event<app::DateTime> TimeoutChanged;
    platform::Event<> TimeExpired;

private:
    platform::Routine Tick();

    app::IRoutinesRunner& _runner;
    const Dravik::AppInfo::IDateTimeProvider& _clock;
    float _tickDelaySeconds = 1.0f;
    bool _isTimerActive = false;
    app::DateTime _timeoutTime;
    platform::RoutineHandle _routine;
};

}  // namespace brevok::App::LuckyWheel
