/*
 * Checks the arithmetic and text behind idle earning's widgets without building any UI: the
 * sliding caption's run, the count of idle seconds, the hours on the instant earning popup and the
 * titles of rewards. The expected values are worked out by hand. Time is passed in as plain
 * numbers or date-times, so nothing here waits for a real clock.
 */
#include <gtest/gtest.h>

#include "daily/idle_earning/ui/UIIdleEarningOpenButton.h"
#include "daily/idle_earning/ui/UIIdleEarningRewardFactory.h"
#include "daily/idle_earning/ui/UIIdleTimeCounterWidget.h"
#include "daily/idle_earning/ui/UIInstantEarningPopup.h"

namespace {

using namespace brevok::IdleEarning;

TEST(CaptionMarquee, RunsAcrossTheContainerAtTheSpeedAndPausesWithinBounds) {
    struct Case {
        float caption;
        float container;
        float halfTravel;
        float duration;
        float pause;
    };
    // Speed 120, pause 0.3 of the run within [0.4, 4].
    const Case cases[] = {{300, 200, 250, 500.0f / 120.0f, 1.25f},
                          {10, 20, 15, 0.25f, 0.4f},
                          {3000, 2000, 2500, 5000.0f / 120.0f, 4.0f}};
    // The caption has to clear the container on both sides, so half the travel is half of both
    // widths: (300 + 200) / 2 = 250, and 500 units at 120 a second take about 4.17 s. The pause is
    // 0.3 of that, 1.25 s. In the second case 0.3 * 0.25 = 0.075 is raised to 0.4, and in the
    // third 12.5 is cut to 4.
    for (const Case& c : cases) {
        const auto marquee = CaptionMarquee::Compute(c.caption, c.container, 120.0f, 0.3f, 0.4f, 4.0f);
        EXPECT_FLOAT_EQ(marquee.HalfTravel, c.halfTravel);
        EXPECT_FLOAT_EQ(marquee.Duration, c.duration);
        EXPECT_FLOAT_EQ(marquee.Pause, c.pause) << c.caption;
    }
    const auto marquee = CaptionMarquee::Compute(300, 200, 120.0f, 0.3f, 0.4f, 4.0f);
    EXPECT_FLOAT_EQ(marquee.PositionAt(0.0), 250.0f);
    EXPECT_FLOAT_EQ(marquee.PositionAt(marquee.Duration / 2.0), 0.0f);
    EXPECT_FLOAT_EQ(marquee.PositionAt(marquee.Duration + 1.0), -250.0f) << "held during the pause";
    EXPECT_FLOAT_EQ(marquee.PositionAt(marquee.Duration + marquee.Pause), 250.0f) << "and then restarts";
}

TEST(IdleTimeCount, CountsUpByWholeSecondsAndStopsAtTheCap) {
    const app::DateTime start = app::DateTime::FromParts(2026, 3, 5, 10, 0, 0);
    IdleTimeCount count;
    count.Start(7190, 120, start);
    int shown = 0;
    ASSERT_TRUE(count.IsRunning());
    EXPECT_FALSE(count.Advance(start, shown)) << "nothing new to show yet";
    app::DateTime later = start;
    // The 5'000'000 extra ticks are less than a second and must not count: 7190 + 4 = 7194.
    ASSERT_TRUE(start.TryAddTicks(4 * app::DateTime::TicksPerSecond + 5'000'000, later));
    ASSERT_TRUE(count.Advance(later, shown));
    EXPECT_EQ(shown, 7194);
    // The time is measured from the start again, not from the last Advance: 7190 + 10 = 7200,
    // which is the cap of 120 minutes. The step that reaches the cap still reports a value to
    // show, and then the count stops.
    ASSERT_TRUE(start.TryAddTicks(10 * app::DateTime::TicksPerSecond, later));
    ASSERT_TRUE(count.Advance(later, shown));
    EXPECT_EQ(shown, 7200);
    EXPECT_FALSE(count.IsRunning());
    ASSERT_TRUE(start.TryAddTicks(60 * app::DateTime::TicksPerSecond, later));
    EXPECT_FALSE(count.Advance(later, shown));

    count.Start(9000, 120, start);
    EXPECT_EQ(count.Shown(), 7200) << "a start past the cap shows the cap";
    EXPECT_FALSE(count.IsRunning());
}

TEST(UIInstantEarningPopup, HoursShowAtMostOneDecimal) {
    // Whole hours drop the decimal, and others are rounded: 100 / 60 = 1.67 gives "1.7".
    const std::pair<int, const char*> cases[] = {
        {90, "1.5"}, {120, "2"}, {60, "1"}, {30, "0.5"}, {100, "1.7"}};
    for (const auto& [minutes, text] : cases) {
        EXPECT_EQ(UIInstantEarningPopup::FormatRewardHours(minutes), text) << minutes;
    }
}

TEST(UIIdleEarningRewardFactory, TitlesByRewardType) {
    using project::Rewards::ERewardType;
    struct Case {
        ERewardType type;
        int amount;
        bool hasItem;
        const char* title;
    };
    // Only the currency amount gets a thousands separator. NO_ADS has an item with an empty title,
    // which differs from SKIN, where there is no item and the title is left unchecked.
    const Case cases[] = {{ERewardType::CURRENCY, 12500, true, "12,500"},
                          {ERewardType::SKINS_BOOSTER, 12500, true, "12500"},
                          {ERewardType::NO_ADS, 1, true, ""},
                          {ERewardType::SKIN, 1, false, ""}};
    for (const Case& c : cases) {
        std::string title;
        EXPECT_EQ(UIIdleEarningRewardFactory::TryGetTitle({c.type, "id", c.amount, nullptr}, title),
                  c.hasItem);
        if (c.hasItem) {
            EXPECT_EQ(title, c.title);
        }
    }
}

}  // namespace
