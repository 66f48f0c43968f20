// The offer countdown's end: never further from now than the offer's duration, so a clock set
// back cannot lengthen it.
#include <gtest/gtest.h>

#include "offers/system/OfferScheduleProvider.h"
#include "offers/ui/UICountdownWidget.h"

namespace offers_tests {
namespace {

using brevok::OfferSystem::OfferScheduleProvider;
using brevok::OfferSystem::UI::UICountdownWidget;

TEST(UICountdownWidgetTest, TheEndIsNeverMoreThanTheDurationAwayFromNow) {
    const app::DateTime now = app::DateTime::FromParts(2026, 3, 1, 10, 0);
    struct Case {
        const char* name;
        long long endMinutesFromNow;
        long long duration;
        long long expectedMinutesFromNow;
    };
    const Case cases[] = {
        {"a fresh 60-minute offer", 60, 60, 60},       {"half of it left", 30, 60, 30},
        {"the clock set back two hours", 180, 60, 60}, {"ended", -5, 60, -5},
        {"no finite duration", 600, -1, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const app::DateTime end = OfferScheduleProvider::AddMinutes(now, c.endMinutesFromNow);
        EXPECT_EQ(UICountdownWidget::ClampedEnd(end, now, c.duration),
                  OfferScheduleProvider::AddMinutes(now, c.expectedMinutesFromNow));
    }
}

}  // namespace
}  // namespace offers_tests
