// The time left until a countdown's end moment, split the way the countdown texts show it, and the
// rule for when a countdown writes its text again.
#pragma once

#include <cstdint>

#include "app/time/DateTime.h"

namespace brevok::Store {

struct CountdownSpan {
    // Never negative: an end moment already past leaves nothing, so a countdown stops at zero.
    std::int64_t Ticks = 0;

    // The time from now until end, both on the device's local clock.
    [[nodiscard]] static CountdownSpan Until(const app::DateTime& end, const app::DateTime& now);

    [[nodiscard]] double TotalSeconds() const;
    // Whole days, hours and minutes of the whole span.
    [[nodiscard]] std::int64_t WholeDays() const;
    [[nodiscard]] std::int64_t WholeHours() const;
    [[nodiscard]] std::int64_t WholeMinutes() const;
    // The components: hours 0-23, minutes and seconds 0-59.
    [[nodiscard]] int Hours() const;
    [[nodiscard]] int Minutes() const;
    [[nodiscard]] int Seconds() const;

    // Whether a countdown that last wrote its text at lastShownSeconds left writes it for this span:
    // always when forced, else when the end moved later (or the clock went back) or a whole second
    // has passed.
    [[nodiscard]] bool IsDue(double lastShownSeconds, bool forced) const;
};

}  // namespace brevok::Store
