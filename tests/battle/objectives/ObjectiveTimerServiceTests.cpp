/*
 * Checks when the objective timer raises Changed and what times a snapshot can hold. SetSnapshot
 * compares the new snapshot with the current one as a player would see it and stays silent when
 * nothing shown has changed, whereas Hide, Reset and a forced publish raise regardless. The limits
 * on the times are applied when a snapshot is built, before the service sees it.
 */
#include "battle/objectives/ObjectiveTimerService.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace brevok::Gameplays {
namespace {

ObjectiveTimerSnapshot Countdown(float total, float remaining) {
    return {true, ECombatObjectiveType::BATTLE_ROYAL, EObjectiveTimerDisplayMode::COUNTDOWN, total, remaining};
}

TEST(ObjectiveTimerServiceTest, ACountdownIsPublishedOncePerWholeSecond) {
    ObjectiveTimerService timer;
    std::vector<float> raised;
    timer.Changed.Subscribe([&raised](const ObjectiveTimerSnapshot& s) { raised.push_back(s.RemainingSeconds); });

    // Seconds are rounded up for the comparison: 9.9 and 9.2 give 10, 8.95 gives 9, 0.3 gives 1
    // and 0 gives 0. Five calls therefore raise four changes.
    timer.SetSnapshot(Countdown(10.0f, 9.9f));
    timer.SetSnapshot(Countdown(10.0f, 9.2f));
    EXPECT_EQ(raised, (std::vector<float>{9.9f})) << "9.9 and 9.2 both show 10";
    timer.SetSnapshot(Countdown(10.0f, 8.95f));
    EXPECT_EQ(raised.back(), 8.95f);
    timer.SetSnapshot(Countdown(10.0f, 0.3f));
    timer.SetSnapshot(Countdown(10.0f, 0.0f));
    EXPECT_EQ(raised.size(), 4u) << "reaching 0 is one more change";
    timer.PublishSnapshot(Countdown(10.0f, 0.0f), true);
    EXPECT_EQ(raised.size(), 5u) << "forced";
}

TEST(ObjectiveTimerServiceTest, InactiveSnapshotsCompareWithoutTimesAndHideAndResetAlwaysRaise) {
    ObjectiveTimerService timer;
    int raised = 0;
    timer.Changed.Subscribe([&raised](const ObjectiveTimerSnapshot&) { ++raised; });
    // An inactive snapshot shows no time, so the 5 and 3 given here do not make it differ from the
    // initial one.
    timer.SetSnapshot({false, ECombatObjectiveType::NONE, EObjectiveTimerDisplayMode::HIDDEN, 5.0f, 3.0f});
    EXPECT_EQ(raised, 0) << "the same as the all-zero snapshot";
    timer.Reset();
    timer.Reset();
    timer.Hide(ECombatObjectiveType::GOLD_RUSH);
    timer.Hide(ECombatObjectiveType::GOLD_RUSH);
    // Two resets and two hides, each raised although the second of each pair changes nothing.
    EXPECT_EQ(raised, 4);
    EXPECT_EQ(timer.CurrentSnapshot().ObjectiveType, ECombatObjectiveType::GOLD_RUSH);
}

TEST(ObjectiveTimerServiceTest, TimesAreKeptWithinZeroAndTheTotal) {
    struct Case {
        float total, remaining, wantTotal, wantRemaining;
    };
    const float nan = std::nanf("");
    // The total is settled first and then bounds the remaining time: a NaN total becomes 0 and
    // pulls the remaining 1 down to 0, while a NaN remaining time becomes the full total, 10. NaN
    // needs its own cases because its comparisons are false.
    for (const Case& c : {Case{10, 12, 10, 10}, Case{-3, 2, 0, 0}, Case{10, -1, 10, 0}, Case{nan, 1, 0, 0},
                          Case{10, nan, 10, 10}}) {
        const ObjectiveTimerSnapshot s = Countdown(c.total, c.remaining);
        EXPECT_EQ(s.TotalSeconds, c.wantTotal) << c.total << " " << c.remaining;
        EXPECT_EQ(s.RemainingSeconds, c.wantRemaining) << c.total << " " << c.remaining;
    }
}

}  // namespace
}  // namespace brevok::Gameplays
