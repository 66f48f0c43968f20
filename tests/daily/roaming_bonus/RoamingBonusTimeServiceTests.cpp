/*
 * Checks the arithmetic of show times against hand-computed clock values. Each test writes the
 * last show's times into the rig's store as text, rebuilds the services so they read them, and
 * then asks the new service for a start point, a next show time or a cooldown wait. The rig's
 * manual clock supplies the present moment, so results depend on the saved times, the configured
 * cooldown and seconds on screen, and a seeded random draw.
 */
#include "daily/roaming_bonus/state/RoamingBonusTimeService.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/time/DateTimeExtensions.h"
#include "daily/roaming_bonus/support/RoamingBonusRig.h"

namespace brevok::RoamingBonus {
namespace {

using testing::Local;

// The saved start and end of the last show, then the service read anew.
void SetTimes(testing::RoamingBonusRig& rig, const app::DateTime& start, const app::DateTime* end) {
    rig.store.SetString("roaming_bonus.last_start_show_time",
                        app::DateTimeExtensions::ToSerializableString(start));
    // A null end leaves its key unwritten, as after a show that began and was cut off.
    if (end != nullptr) {
        rig.store.SetString("roaming_bonus.last_shown_time",
                            app::DateTimeExtensions::ToSerializableString(*end));
    }
    // Restart disposes the former container, so a reference taken from Get before this call must
    // not be used after it.
    rig.Restart();
}

TEST(RoamingBonusTimeServiceTest, TheStartPointIsTheEndOrTheCutOffShowsFullTimeAndNeverLaterThanNow) {
    struct Case {
        const char* name;
        app::DateTime start;
        bool ended;
        app::DateTime end;
        app::DateTime expected;
    };
    // With 15 s on screen, a show begun at 10:00:00 with no usable end counts as ended at
    // 10:00:15. Times three days ahead give the present, 11:00.
    const Case cases[] = {
        {"ended normally", Local(10), true, Local(10, 0, 20), Local(10, 0, 20)},
        {"cut off", Local(10), false, {}, Local(10, 0, 15)},
        {"an end before the start is an older show's", Local(10), true, Local(9, 59), Local(10, 0, 15)},
        {"the clock set back by days", Local(10, 0, 0, 8), true, Local(10, 0, 20, 8), Local(11)},
    };
    for (const Case& c : cases) {
        testing::RoamingBonusRig rig;
        // Set before SetTimes, whose Restart builds the services that work with these numbers.
        rig.common.Setup(5, 60, 120, 15.0f, 3);
        rig.economy->dateTime.now = Local(11);
        SetTimes(rig, c.start, c.ended ? &c.end : nullptr);

        EXPECT_EQ(rig.Get<RoamingBonusTimeService>().GetStartTimePoint(), c.expected) << c.name;
    }
}

TEST(RoamingBonusTimeServiceTest, TheNextShowFallsInTheCooldownBoundsTheMaximumNeverDrawn) {
    testing::RoamingBonusRig rig;
    rig.economy->dateTime.now = Local(11);
    const app::DateTime end = Local(10, 0, 20);
    SetTimes(rig, Local(10), &end);
    auto& time = rig.Get<RoamingBonusTimeService>();

    app::DateTime earliest = app::DateTime::MaxValue();
    app::DateTime latest = app::DateTime::MinValue();
    // The cooldown of 60 to 120 s excludes 120, so results run from 10:00:20 plus 60 s to 10:00:20
    // plus 119 s. So many draws over 60 whole seconds make both ends all but certain to appear.
    for (int i = 0; i < 2000; ++i) {
        const app::DateTime next = time.GetNextShowTime();
        earliest = std::min(earliest, next);
        latest = std::max(latest, next);
    }

    EXPECT_EQ(earliest, Local(10, 1, 20));
    EXPECT_EQ(latest, Local(10, 2, 19));
}

TEST(RoamingBonusTimeServiceTest, TheCooldownWaitsInFrameTimeAndNeverLongerThanTheMaximum) {
    struct Case {
        const char* name;
        bool fresh;
        app::DateTime start;
        app::DateTime end;
        // Seconds after which the wait must still be pending; a negative value skips that check.
        double notYet;
    };
    const Case cases[] = {
        {"fresh install: due at once", true, {}, {}, -1.0},
        {"a show that ended now", false, Local(9, 59), Local(10), 59.0},
        {"a show dated three days ahead reads as now", false, Local(10, 0, 0, 8), Local(10, 0, 20, 8), 59.0},
    };
    for (const Case& c : cases) {
        testing::RoamingBonusRig rig;
        // Equal bounds leave nothing to chance: the cooldown is 60 s.
        rig.common.Setup(5, 60, 60, 12.0f, 3);
        if (!c.fresh) {
            SetTimes(rig, c.start, &c.end);
        }

        platform::Task<void> wait = rig.Get<RoamingBonusTimeService>().WaitForCooldown({});

        if (c.notYet >= 0.0) {
            rig.Wait(c.notYet);
            EXPECT_FALSE(wait.IsCompleted()) << c.name;
            // 59 and 1.5 make 60.5 s, just past the cooldown.
            rig.Wait(1.5);
        }
        rig.stepper.Step();
        EXPECT_TRUE(wait.IsCompleted()) << c.name;
    }
}

}  // namespace
}  // namespace brevok::RoamingBonus
