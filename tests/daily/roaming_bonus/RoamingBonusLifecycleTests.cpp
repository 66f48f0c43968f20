/*
 * Drives the roaming bonus loop from activation through flight, tap, popup and cooldown without
 * real time passing. A test activates the lifecycle, moves the clock with Wait and plays the
 * player through the rig's drone and popup. The outcome is read from the recorded actions, the
 * saved values and the currency balances. Order matters: a tap or a collect is sent only after a
 * Wait has let the show reach that point.
 */
#include "daily/roaming_bonus/lifecycle/RoamingBonusLifecycle.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/time/DateTimeExtensions.h"
#include "daily/roaming_bonus/support/RoamingBonusRig.h"

namespace brevok::RoamingBonus {
namespace {

using Actions = std::vector<std::string>;

// A show that flies its drone to the end; the cooldown after it is at most 120 s.
void LetTheDroneLeave(testing::RoamingBonusRig& rig) {
    // The first wait brings the show into flight, so that there is a drone to send away. The
    // second lets the loop finish the show before the caller goes on.
    rig.Wait(1.0);
    rig.drone.Leave();
    rig.Wait(1.0);
}

// The shown count belongs to the start of a show, not its end: the fresh install case expects 1
// while the drone is still in the air. A show without a tap or a claim counts as well.
TEST(RoamingBonusLifecycleTest, RunsItsShowsUnderAManualClock) {
    struct Case {
        const char* name;
        std::function<void(testing::RoamingBonusRig&)> act;
        Actions actions;
        bool active;
        bool showing;
        int shownToday;
        double softGained;
    };
    const Case cases[] = {
        {"fresh install: the first show starts at once",
         [](auto& rig) { rig.Wait(0.5); },
         {"appear"},
         true,
         true,
         1,
         0.0},
        {"drone never tapped: the loop waits for the next cooldown",
         LetTheDroneLeave,
         {"appear", "disappear"},
         true,
         false,
         1,
         0.0},
        {"tapped and collected",
         [](auto& rig) {
             rig.Wait(1.0);
             rig.drone.Tap();
             rig.Wait(1.0);
             rig.popup.Collect();
             rig.Wait(1.0);
         },
         {"appear", "clicked", "claim", "disappear"},
         true,
         false,
         1,
         150.0},
        {"tapped, then the popup closed without collecting",
         [](auto& rig) {
             // Closing the popup ends the show like a collect does, but without a claim action and
             // without any currency.
             rig.Wait(1.0);
             rig.drone.Tap();
             rig.Wait(1.0);
             rig.popup.Close();
             rig.Wait(1.0);
         },
         {"appear", "clicked", "disappear"},
         true,
         false,
         1,
         0.0},
        {"a battle starts while the drone flies",
         [](auto& rig) {
             // Cutting a flight this way expects "disappear" twice, against once for a drone that
             // leaves by itself.
             rig.Wait(1.0);
             rig.StartBattle();
             rig.Lifecycle().Deactivate();
             rig.Wait(1.0);
         },
         {"appear", "disappear", "disappear"},
         false,
         false,
         1,
         0.0},
        {"another tab while waiting: the wait ends without a show",
         [](auto& rig) {
             // The show is over before the tab changes, so the lifecycle is in its cooldown. 130 s
             // is longer than the longest cooldown of 120 s, so a loop still running would have
             // recorded a second "appear".
             LetTheDroneLeave(rig);
             rig.Lifecycle().DisplayContextDeactivated();
             rig.Wait(130.0);
         },
         {"appear", "disappear"},
         false,
         false,
         1,
         0.0},
        {"away and back during a show: that show ends the loop",
         [](auto& rig) {
             // Coming back while the show still runs does not revive the loop: once the drone has
             // left, the lifecycle is inactive and 130 s bring no further show.
             rig.Wait(1.0);
             rig.Lifecycle().DisplayContextDeactivated();
             rig.Lifecycle().DisplayContextActivated();
             LetTheDroneLeave(rig);
             rig.Wait(130.0);
         },
         {"appear", "disappear"},
         false,
         false,
         1,
         0.0},
        {"the day's maximum: the loop ends after the last show",
         [](auto& rig) {
             // Each 125 s wait outlasts the longest cooldown, so the next show has started when
             // the following turn begins. After the third show the same wait proves that no fourth
             // one comes.
             for (int show = 0; show < 3; ++show) {
                 LetTheDroneLeave(rig);
                 rig.Wait(125.0);
             }
         },
         {"appear", "disappear", "appear", "disappear", "appear", "disappear"},
         false,
         false,
         3,
         0.0},
    };
    for (const Case& c : cases) {
        // A new rig for each case keeps counts, saved values and balances from leaking into the
        // next one. The balance is read before activation because the table holds gains, not
        // totals.
        testing::RoamingBonusRig rig;
        const double soft = rig.Amount("Soft");
        rig.Lifecycle().TryActivate();

        c.act(rig);

        EXPECT_EQ(rig.Actions(), c.actions) << c.name;
        EXPECT_EQ(rig.Lifecycle().IsActive(), c.active) << c.name;
        EXPECT_EQ(rig.Lifecycle().IsShowing(), c.showing) << c.name;
        EXPECT_EQ(rig.SavedInt("daily_shown_count"), c.shownToday) << c.name;
        EXPECT_DOUBLE_EQ(rig.Amount("Soft") - soft, c.softGained) << c.name;
    }
}

// The battle starts 3 s into a flight that began at 10:00:00, so the end must fall in the second
// from 10:00:03 up to, but not including, 10:00:04. The saved text is compared with the service's
// own value, so memory and store have to agree.
TEST(RoamingBonusLifecycleTest, ABattleStartedMidFlightDatesTheEndSoTheNextCooldownCountsFromIt) {
    testing::RoamingBonusRig rig;
    rig.Lifecycle().TryActivate();
    rig.Wait(3.0);
    rig.StartBattle();
    rig.Lifecycle().Deactivate();
    rig.Wait(0.5);

    const auto& time = rig.Get<RoamingBonusTimeService>();
    EXPECT_EQ(rig.Saved("last_shown_time"),
              app::DateTimeExtensions::ToSerializableString(time.LastShownTime()));
    // The flight was cut at 10:00:03 and its show ended in the next frame.
    EXPECT_GE(time.LastShownTime(), testing::Local(10, 0, 3));
    EXPECT_LT(time.LastShownTime(), testing::Local(10, 0, 4));
    // Ended before its time on screen was up: the cooldown counts from the end.
    EXPECT_EQ(time.GetStartTimePoint(), time.LastShownTime());
    EXPECT_EQ(rig.drone.flights, 1);
    // No show starts while the battle runs.
    EXPECT_FALSE(rig.Get<RoamingBonusEligibility>().IsEligibleToShow());
}

// The two takes before activation use up A and B, so the show that follows offers C.
TEST(RoamingBonusLifecycleTest, TheGrantCarriesTheGroupAndSkipsARewardThatDoesNotConvert) {
    testing::RoamingBonusRig rig;
    (void)rig.Get<RoamingBonusDefinitionSelector>().Take();
    (void)rig.Get<RoamingBonusDefinitionSelector>().Take();
    rig.Lifecycle().TryActivate();
    const double hard = rig.Amount("Hard");

    rig.Wait(1.0);
    rig.drone.Tap();
    rig.Wait(1.0);
    rig.popup.Collect();
    rig.Wait(1.0);

    // Asserted first, because the amounts and the analytics value below only make sense if the
    // popup opened for group C.
    ASSERT_EQ(rig.popup.opened, (std::vector<std::string>{"C"}));
    EXPECT_DOUBLE_EQ(rig.Amount("Hard") - hard, 2.0);
    ASSERT_EQ(rig.economy->rewardsView.shown.size(), 1u);
    bool carried = false;
    // Looks through all parameters of all sent events. One match is enough, so the test does not
    // depend on which event or key carries the group.
    for (const auto& event : rig.economy->analytics.wrapper.sent) {
        for (const auto& [key, value] : event.parameters) {
            carried = carried || value == "rmo/C";
        }
    }
    EXPECT_TRUE(carried);
    EXPECT_EQ(rig.Actions(), (Actions{"appear", "clicked", "claim", "disappear"}));
}

TEST(RoamingBonusLifecycleTest, ADayChangeWhileRunningResetsTheCountInItsFirstFrame) {
    testing::RoamingBonusRig rig;
    rig.Lifecycle().TryActivate();
    LetTheDroneLeave(rig);
    // Without a count of 1 here, the zero expected after the day change would prove nothing.
    ASSERT_EQ(rig.Get<RoamingBonusDailyShowTracker>().DailyShownCount(), 1);

    // One second past midnight on the 6th. Tick is then called directly, so the reset has to
    // happen in that single call and not after some later wait.
    rig.economy->dateTime.now = testing::Local(0, 0, 1, 6);
    rig.Get<RoamingBonusDailyShowTracker>().Tick();

    EXPECT_EQ(rig.Get<RoamingBonusDailyShowTracker>().DailyShownCount(), 0);
    // The saved date is the midnight that starts the new day, not the moment of the tick at
    // 00:00:01.
    EXPECT_EQ(rig.Saved("last_shown_date"), "2026-03-06 00:00:00Z");
}

}  // namespace
}  // namespace brevok::RoamingBonus
