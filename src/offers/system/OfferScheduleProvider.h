// Computes an offer's duration end and cooldown end from its saved times and lifecycle config.
// An offer with an album-ending trigger has an absolute duration: the trigger writes the album's
// end into DurationEndTime and that value is used as saved.
#pragma once

#include "app/time/DateTime.h"
#include "platform/di/Inject.h"

namespace Dravik::AppInfo {
class IDateTimeProvider;
}

namespace brevok::OfferSystem {

class OfferDefinition;

class OfferScheduleProvider {
public:
    using Inject = platform::di::Inject<Dravik::AppInfo::IDateTimeProvider&>;
    explicit OfferScheduleProvider(Dravik::AppInfo::IDateTimeProvider& dateTimeProvider)
        : _dateTimeProvider(dateTimeProvider) {}
    OfferScheduleProvider(const OfferScheduleProvider&) = delete;
    OfferScheduleProvider& operator=(const OfferScheduleProvider&) = delete;

    // Any trigger config is the album-ending one.
    [[nodiscard]] bool HasAbsoluteDuration(const OfferDefinition& definition) const;
    // Absolute: DurationEndTime; else FirstShownTime plus Duration minutes.
    [[nodiscard]] app::DateTime GetDurationEndTime(const OfferDefinition& definition) const;
    // As above, but counting from now when isFirstTimeShown (a popup opened first in a cycle).
    [[nodiscard]] app::DateTime GetDurationEndTime(const OfferDefinition& definition,
                                                   bool isFirstTimeShown) const;
    // The cooldown's start (the later of the last activity and, without an absolute duration,
    // the duration end) plus Cooldown minutes.
    [[nodiscard]] app::DateTime GetCooldownEndTime(const OfferDefinition& definition) const;
    // The later of lastActivityTime and the duration end.
    [[nodiscard]] app::DateTime GetDefaultCooldownStartTime(const OfferDefinition& definition,
                                                            const app::DateTime& lastActivityTime) const;

    // time moved by minutes, held at the ends of the date range.
    [[nodiscard]] static app::DateTime AddMinutes(const app::DateTime& time, long long minutes);

private:
    Dravik::AppInfo::IDateTimeProvider& _dateTimeProvider;
};

}  // namespace brevok::OfferSystem
