// Turns an offer's schedule into checks and per-frame waits for its state machine. Saved times
// ahead of the clock (a clock set back) read as now and are saved again before each answer, and a
// running wait whose end lies further ahead than its length is computed anew.
#pragma once

#include "app/time/DateTime.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/di/Inject.h"

namespace Dravik::AppInfo {
class IDateTimeProvider;
}

namespace brevok::OfferSystem {

class OfferDefinition;
class OfferScheduleProvider;

class OfferTimeScheduler {
public:
    using Inject = platform::di::Inject<OfferScheduleProvider&, Dravik::AppInfo::IDateTimeProvider&>;
    OfferTimeScheduler(OfferScheduleProvider& scheduleProvider,
                       Dravik::AppInfo::IDateTimeProvider& dateTimeProvider)
        : _scheduleProvider(scheduleProvider), _dateTimeProvider(dateTimeProvider) {}
    OfferTimeScheduler(const OfferTimeScheduler&) = delete;
    OfferTimeScheduler& operator=(const OfferTimeScheduler&) = delete;

    [[nodiscard]] bool HasAbsoluteDuration(const OfferDefinition& definition) const;
    // False for a flash or infinite offer without an absolute duration; else now is at or after
    // the duration end.
    [[nodiscard]] bool IsDurationPassed(OfferDefinition& definition) const;
    // At once while the offer was never shown; else until now reaches the cooldown end.
    platform::Task<void> WaitForCooldownPassed(OfferDefinition& definition,
                                               platform::CancellationToken token);
    // Absolute: until the saved end; flash: at once; infinite: only cancellation ends it; else
    // until the duration end.
    platform::Task<void> WaitForDurationPassed(OfferDefinition& definition,
                                               platform::CancellationToken token);

private:
    [[nodiscard]] app::DateTime Now() const;
    // Moves saved times later than now back to now (saved); true when one moved.
    bool ClampSavedTimes(OfferDefinition& definition, const app::DateTime& now) const;

    OfferScheduleProvider& _scheduleProvider;
    Dravik::AppInfo::IDateTimeProvider& _dateTimeProvider;
};

}  // namespace brevok::OfferSystem
