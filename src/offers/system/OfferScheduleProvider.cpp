/*
 * Turns an offer's saved times and its configured minutes into end times. An album-ending trigger
 * decides the path: with it the saved end is returned unchanged, without it the end is counted
 * from the first showing or from now. The cooldown is counted from the last activity or the
 * duration end, and the sums go through AddMinutes.
 */
#include "offers/system/OfferScheduleProvider.h"

#include <algorithm>

#include "app/info/IDateTimeProvider.h"
#include "offers/core/OfferDefinition.h"

namespace brevok::OfferSystem {

app::DateTime OfferScheduleProvider::AddMinutes(const app::DateTime& time, long long minutes) {
    app::DateTime moved;
    // Five minutes become 300 times TicksPerSecond. If the move fails, the sign of minutes picks
    // the earliest or the latest date, and the time's kind is kept.
    if (time.TryAddTicks(minutes * 60 * app::DateTime::TicksPerSecond, moved)) {
        return moved;
    }
    return minutes < 0 ? app::DateTime(0, time.Kind()) : app::DateTime(app::DateTime::MaxTicks, time.Kind());
}

bool OfferScheduleProvider::HasAbsoluteDuration(const OfferDefinition& definition) const {
    const auto& triggers = definition.Config().TriggerConfigs();
    return std::any_of(triggers.begin(), triggers.end(), [](const auto& trigger) {
        // Empty trigger entries are skipped.
        return trigger && trigger->GetId() == EOfferConditionType::ALBUM_ENDING;
    });
}

app::DateTime OfferScheduleProvider::GetDurationEndTime(const OfferDefinition& definition) const {
    if (HasAbsoluteDuration(definition)) {
        return definition.TimeDefinition().DurationEndTime();
    }
    return AddMinutes(definition.TimeDefinition().FirstShownTime(),
                      definition.Config().LifecycleConfig().Duration());
}

app::DateTime OfferScheduleProvider::GetDurationEndTime(const OfferDefinition& definition,
                                                        bool isFirstTimeShown) const {
    if (HasAbsoluteDuration(definition)) {
        return definition.TimeDefinition().DurationEndTime();
    }
    // With a Duration of 60, a first showing at 10:00 ends at 11:00. A later call with
    // FirstShownTime at 10:00 still gives 11:00, whatever the time is now.
    const app::DateTime base =
        isFirstTimeShown ? _dateTimeProvider.Now() : definition.TimeDefinition().FirstShownTime();
    return AddMinutes(base, definition.Config().LifecycleConfig().Duration());
}

app::DateTime OfferScheduleProvider::GetCooldownEndTime(const OfferDefinition& definition) const {
    const OfferTimeDefinition& times = definition.TimeDefinition();
    const app::DateTime lastActivity = std::max(times.LastShownCompletelyTime(), times.LastBoughtTime());
    // With last activity at 12:00, a duration end at 13:00 and a Cooldown of 30, the result is
    // 13:30; with an absolute duration it is 12:30.
    const app::DateTime start = HasAbsoluteDuration(definition)
                                    ? lastActivity
                                    : GetDefaultCooldownStartTime(definition, lastActivity);
    return AddMinutes(start, definition.Config().LifecycleConfig().Cooldown());
}

app::DateTime OfferScheduleProvider::GetDefaultCooldownStartTime(
    const OfferDefinition& definition, const app::DateTime& lastActivityTime) const {
    return std::max(lastActivityTime, GetDurationEndTime(definition));
}

}  // namespace brevok::OfferSystem
