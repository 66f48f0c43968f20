// The daily slots' renewal clock: the moment of the next free renewal (the coming local midnight)
// is saved under "store.daily_slots.timeout" and, while the timer runs, TimeExpired is raised once
// when it is reached (one wait of the time left, in game time). A saved moment that cannot be read
// is logged and counts as long past. Main thread only.
#pragma once

#include <string_view>

#include "app/info/IDateTimeProvider.h"
#include "app/project/ProjectRoutinesRunner.h"
#include "app/time/DateTime.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"

namespace platform {
class ISettingsStore;
}

namespace brevok::Store {

class DailySlotsStoreGroupTimer final : public platform::di::IDisposable {
public:
    static constexpr std::string_view TIMEOUT_KEY = "store.daily_slots.timeout";

    using Inject = platform::di::Inject<app::ProjectRoutinesRunner&, platform::ISettingsStore&,
                                        Dravik::AppInfo::IDateTimeProvider&>;
    DailySlotsStoreGroupTimer(app::IRoutinesRunner& routines, platform::ISettingsStore& store,
                              Dravik::AppInfo::IDateTimeProvider& dateTime)
        : _routines(routines), _store(store), _dateTime(dateTime) {}
    DailySlotsStoreGroupTimer(const DailySlotsStoreGroupTimer&) = delete;
    DailySlotsStoreGroupTimer& operator=(const DailySlotsStoreGroupTimer&) = delete;

    // Stops the timer.
    void Dispose() override { StopTimer(); }

    // Reads the saved moment (today 00:00 when none is saved), raises TimeoutChanged and runs the
    // timer when the moment is still ahead.
    void LoadTimer();
    // Saves the coming local midnight as the moment, raises TimeoutChanged and runs the timer.
    void StartTimer();
    void StopTimer();
    [[nodiscard]] bool IsTimerActive() const { return _isTimerActive; }
    [[nodiscard]] const app::DateTime& TimeoutTime() const { return _timeoutTime; }

    platform::Event<const app::DateTime&> TimeoutChanged;
    platform::Event<> TimeExpired;

private:
    void StopRoutine();
    platform::Routine Tick();

    app::IRoutinesRunner& _routines;
    platform::ISettingsStore& _store;
    Dravik::AppInfo::IDateTimeProvider& _dateTime;
    app::DateTime _timeoutTime;
    bool _isTimerActive = false;
    platform::RoutineHandle _tick;
};

}  // namespace brevok::Store
