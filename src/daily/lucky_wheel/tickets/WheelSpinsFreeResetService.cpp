/*
 * Turns a configured time of day into a repeating reset. Initialize compares the saved moment with
 * the clock and either resets, replaces the moment or resumes waiting for it. When the timer
 * expires, Reset clears the daily record, saves the next moment and starts a new timer, so each
 * reset arms the following one. In a reset, listeners hear TimerLaunched before
 * DailyResetHappened. Dispose ends the chain by stopping the timer.
 */
#include "daily/lucky_wheel/tickets/WheelSpinsFreeResetService.h"

#include "app/info/IDateTimeProvider.h"
#include "daily/lucky_wheel/tickets/WheelSpinsCurrencyConfig.h"
#include "daily/lucky_wheel/tickets/WheelSpinsFreeResetDataProvider.h"
#include "daily/lucky_wheel/tickets/WheelSpinsResetTimer.h"
#include "daily/lucky_wheel/tickets/WheelTicketsDailyService.h"

namespace brevok::App::LuckyWheel {

WheelSpinsFreeResetService::WheelSpinsFreeResetService(const WheelSpinsCurrencyConfig& config,
                                                       WheelSpinsFreeResetDataProvider& data,
                                                       app::IRoutinesRunner& runner,
                                                       WheelTicketsDailyService& tickets,
                                                       const Dravik::AppInfo::IDateTimeProvider& clock)
    : _config(config), _data(data), _runner(runner), _tickets(tickets), _clock(clock) {}

WheelSpinsFreeResetService::~WheelSpinsFreeResetService() = default;

void WheelSpinsFreeResetService::Initialize() {
    const app::DateTime now = _clock.Now();
    const app::DateTime timeOut = _data.TimeOut();
    if (timeOut <= now) {
        Reset();
        return;
    }
    // A saved moment further ahead than one period means the clock went back: the day's claims
    // come back at the next reset instead of days later.
    app::DateTime latest;
    // With now at 10 May 12:00, latest is 11 May 12:00, so a saved 13 May 03:00 is replaced while
    // a saved 11 May 03:00 is kept. When the day cannot be added, latest is not consulted and the
    // moment is replaced too.
    if (!now.TryAddTicks(app::DateTime::TicksPerDay, latest) || timeOut > latest) {
        StartNewDayTimer();
        return;
    }
    RunTimerTowards(timeOut);
}

void WheelSpinsFreeResetService::Dispose() {
    // StopTimer moves the live timer into _retiredTimer, so the retired one can be released only
    // after it.
    StopTimer();
    _retiredTimer.reset();
}

app::DateTime WheelSpinsFreeResetService::TimeOut() const {
    return _data.TimeOut();
}

app::DateTime WheelSpinsFreeResetService::ResetMomentOn(const app::DateTime& day,
                                                        const WheelSpinsCurrencyConfig& config,
                                                        int dayOffset) {
    // Ticks modulo one day is the time of day, so subtracting it leaves midnight. For 10 May
    // 15:00, a 03:00 reset time and dayOffset -1, the result is 9 May 03:00.
    const std::int64_t midnight = day.Ticks() - day.Ticks() % app::DateTime::TicksPerDay;
    std::int64_t ticks = midnight + static_cast<std::int64_t>(dayOffset) * app::DateTime::TicksPerDay +
                         config.ResetSpinsTime().GetTriggerTime().count() * app::DateTime::TicksPerSecond;
    // An offset at either end of the calendar can leave the valid range, such as -1 on the very
    // first day, so the ticks are clamped before a DateTime is built from them.
    if (ticks < 0) {
        ticks = 0;
    } else if (ticks > app::DateTime::MaxTicks) {
        ticks = app::DateTime::MaxTicks;
    }
    return app::DateTime(ticks, day.Kind());
}

app::DateTime WheelSpinsFreeResetService::NextResetMoment(const app::DateTime& now,
                                                          const WheelSpinsCurrencyConfig& config) {
    const app::DateTime today = ResetMomentOn(now, config, 0);
    // A moment equal to now is still returned as the next one, whereas StartNewDayTimer moves on
    // to tomorrow in that case.
    return today < now ? ResetMomentOn(now, config, 1) : today;
}

app::DateTime WheelSpinsFreeResetService::GetLastResetTime() const {
    const app::DateTime now = _clock.Now();
    const app::DateTime today = ResetMomentOn(now, _config, 0);
    return now < today ? ResetMomentOn(now, _config, -1) : today;
}

app::DateTime WheelSpinsFreeResetService::GetNextResetTime() const {
    return NextResetMoment(_clock.Now(), _config);
}

void WheelSpinsFreeResetService::Reset() {
    // The cleared record is committed before the new moment is saved. If the app dies between the
    // two, the old moment is still stored and the next start resets again instead of losing the
    // reset.
    _tickets.ResetDaily();
    StartNewDayTimer();
    DailyResetHappened.Invoke();
}

void WheelSpinsFreeResetService::StartNewDayTimer() {
    // The new day's moment lies strictly ahead: a reset at its own moment would otherwise expire
    // at once and reset again without end.
    const app::DateTime now = _clock.Now();
    app::DateTime next = ResetMomentOn(now, _config, 0);
    if (next <= now) {
        next = ResetMomentOn(now, _config, 1);
    }
    _data.SetTimeOut(next);
    RunTimerTowards(next);
    TimerLaunched.Invoke(next);
}

void WheelSpinsFreeResetService::RunTimerTowards(const app::DateTime& timeOut) {
    StopTimer();
    _timer = std::make_unique<WheelSpinsResetTimer>(_runner, _clock);
    _expired = _timer->TimeExpired.Subscribe([this] { Reset(); });
    // LoadTimer raises TimeExpired at once when the moment is no longer ahead, so the subscription
    // has to come first. That event runs Reset, which replaces _timer; the check below therefore
    // looks at the member again.
    _timer->LoadTimer(timeOut);
    if (_timer != nullptr && _timer->IsTimerActive()) {
        _timer->StartTimer();
    }
}

void WheelSpinsFreeResetService::StopTimer() {
    if (_timer == nullptr) {
        return;
    }
    _timer->StopTimer();
    _timer->TimeExpired.Unsubscribe(_expired);
    _expired = 0;
    // A reset runs inside the expiring timer's event, so that timer is kept until the next one ends.
    _retiredTimer = std::move(_timer);
}

}  // namespace brevok::App::LuckyWheel
