/*
 * Tells whether an offer's duration has passed and suspends callers until its cooldown or duration
 * ends. The schedule provider computes the end from the offer's saved times, so those are first
 * clamped to the current time. The waits test the clock again and again, and repeat the clamp when
 * the end lies further ahead than the config allows, which happens when the device clock is set
 * back.
 */
#include "offers/system/OfferTimeScheduler.h"

#include "app/info/IDateTimeProvider.h"
#include "offers/core/OfferDefinition.h"
#include "offers/system/OfferScheduleProvider.h"
#include "platform/async/Async.h"

namespace brevok::OfferSystem {

app::DateTime OfferTimeScheduler::Now() const {
    return _dateTimeProvider.Now();
}

bool OfferTimeScheduler::ClampSavedTimes(OfferDefinition& definition, const app::DateTime& now) const {
    return definition.TimeDefinition().ClampToNow(definition.Id(), now);
}

bool OfferTimeScheduler::HasAbsoluteDuration(const OfferDefinition& definition) const {
    return _scheduleProvider.HasAbsoluteDuration(definition);
}

bool OfferTimeScheduler::IsDurationPassed(OfferDefinition& definition) const {
    const OfferLifecycleConfig& lifecycle = definition.Config().LifecycleConfig();
    const bool absolute = HasAbsoluteDuration(definition);
    // Without a fixed end, a disabled or infinite duration never counts as passed.
    // WaitForDurationPassed differs for the disabled one: it returns at once.
    if (!absolute && (!lifecycle.IsDurationEnabled() || lifecycle.IsInfiniteDuration())) {
        return false;
    }
    const app::DateTime now = Now();
    ClampSavedTimes(definition, now);
    return now >= _scheduleProvider.GetDurationEndTime(definition);
}

platform::Task<void> OfferTimeScheduler::WaitForCooldownPassed(OfferDefinition& definition,
                                                               platform::CancellationToken token) {
    // An offer that was never shown has no cooldown to wait for.
    if (definition.ShownCount() == 0) {
        co_return;
    }
    const OfferLifecycleConfig& lifecycle = definition.Config().LifecycleConfig();
    // The furthest a cooldown can end from now when no saved time lies ahead of it.
    const long long longest = static_cast<long long>(lifecycle.Cooldown()) +
                              (HasAbsoluteDuration(definition) ? 0 : lifecycle.Duration());
    ClampSavedTimes(definition, Now());
    app::DateTime end = _scheduleProvider.GetCooldownEndTime(definition);
    // The lambda refers to locals of this coroutine, which live on while it is suspended. The
    // definition is the caller's and must outlive the wait.
    co_await platform::WaitUntil(
        [&] {
            const app::DateTime now = Now();
            // With a cooldown of 60 and a duration of 30, the end is at most 90 minutes away. If
            // it is 13:20 and the clock goes back from 12:00 to 10:00, it lies beyond 11:30, so
            // the saved times are clamped and the end is computed anew.
            if (end > OfferScheduleProvider::AddMinutes(now, longest)) {
                ClampSavedTimes(definition, now);
                end = _scheduleProvider.GetCooldownEndTime(definition);
            }
            return now >= end;
        },
        token);
}

platform::Task<void> OfferTimeScheduler::WaitForDurationPassed(OfferDefinition& definition,
                                                               platform::CancellationToken token) {
    const OfferLifecycleConfig& lifecycle = definition.Config().LifecycleConfig();
    // Tested first, so a fixed end applies even when the config's duration is disabled or
    // infinite.
    if (HasAbsoluteDuration(definition)) {
        // The album's end is kept as saved, whatever the clock says.
        const app::DateTime end = _scheduleProvider.GetDurationEndTime(definition);
        co_await platform::WaitUntil([&] { return Now() >= end; }, token);
        co_return;
    }
    if (!lifecycle.IsDurationEnabled()) {
        co_return;
    }
    if (lifecycle.IsInfiniteDuration()) {
        // The condition is never true, so only the token can end this wait.
        co_await platform::WaitUntil([] { return false; }, token);
        co_return;
    }
    const long long longest = lifecycle.Duration();
    ClampSavedTimes(definition, Now());
    app::DateTime end = _scheduleProvider.GetDurationEndTime(definition);
    co_await platform::WaitUntil(
        [&] {
            const app::DateTime now = Now();
            // The same guard as for the cooldown, with the duration alone as the limit: at 30, an
            // end more than 30 minutes ahead is recomputed.
            if (end > OfferScheduleProvider::AddMinutes(now, longest)) {
                ClampSavedTimes(definition, now);
                end = _scheduleProvider.GetDurationEndTime(definition);
            }
            return now >= end;
        },
        token);
}

}  // namespace brevok::OfferSystem
