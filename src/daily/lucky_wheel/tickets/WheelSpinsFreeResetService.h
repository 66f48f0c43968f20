// The wheel's daily reset: at the configured local time of day the claims and the day's spins
// start again. The next reset moment is saved; a start after it resets at once, and a saved moment
// more than a day ahead (the clock was set back) is replaced by the next reset moment, so the day
// never waits longer than one period. Its timer runs on the app's routines runner, beside the
// services that live as long as the app. Main thread only.
#pragma once

#include <memory>

#include "app/project/ProjectRoutinesRunner.h"
#include "app/time/DateTime.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Dravik::AppInfo {
class IDateTimeProvider;
}

namespace brevok::App::LuckyWheel {

struct WheelSpinsCurrencyConfig;
class WheelSpinsFreeResetDataProvider;
class WheelSpinsResetTimer;
class WheelTicketsDailyService;

class WheelSpinsFreeResetService final : public platform::di::IInitializable,
                                         public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<const WheelSpinsCurrencyConfig&, WheelSpinsFreeResetDataProvider&,
                                        app::ProjectRoutinesRunner&, WheelTicketsDailyService&,
                                        const Dravik::AppInfo::IDateTimeProvider&>;
    WheelSpinsFreeResetService(const WheelSpinsCurrencyConfig& config, WheelSpinsFreeResetDataProvider& data,
                               app::IRoutinesRunner& runner, WheelTicketsDailyService& tickets,
                               const Dravik::AppInfo::IDateTimeProvider& clock);
    WheelSpinsFreeResetService(const WheelSpinsFreeResetService&) = delete;
    WheelSpinsFreeResetService& operator=(const WheelSpinsFreeResetService&) = delete;
    ~WheelSpinsFreeResetService() override;

    // Runs the timer towards the saved moment, or resets now when it has passed.
    void Initialize() override;
    void Dispose() override;

    // The saved next reset moment.
    [[nodiscard]] app::DateTime TimeOut() const;
    // Today at the reset time of day, or yesterday's when now is before it.
    [[nodiscard]] app::DateTime GetLastResetTime() const;
    // The next reset moment for now: today's when it is not past, else tomorrow's.
    [[nodiscard]] app::DateTime GetNextResetTime() const;

    // The next reset moment, raised when a new day's timer starts.
    platform::Event<app::DateTime> TimerLaunched;
    platform::Event<> DailyResetHappened;

    // Today's (or, with dayOffset, another day's) date at the reset time of day.
    [[nodiscard]] static app::DateTime ResetMomentOn(const app::DateTime& day,
                                                     const WheelSpinsCurrencyConfig& config, int dayOffset);
    // The next reset moment for now: today's, or tomorrow's when today's is earlier than now.
    [[nodiscard]] static app::DateTime NextResetMoment(const app::DateTime& now,
                                                       const WheelSpinsCurrencyConfig& config);

private:
    void Reset();
    void StartNewDayTimer();
    void RunTimerTowards(const app::DateTime& timeOut);
    void StopTimer();

    const WheelSpinsCurrencyConfig& _config;
    WheelSpinsFreeResetDataProvider& _data;
    app::IRoutinesRunner& _runner;
    WheelTicketsDailyService& _tickets;
    const Dravik::AppInfo::IDateTimeProvider& _clock;
    std::unique_ptr<WheelSpinsResetTimer> _timer;
    std::unique_ptr<WheelSpinsResetTimer> _retiredTimer;
    platform::SubscriptionId _expired = 0;
};

}  // namespace brevok::App::LuckyWheel
