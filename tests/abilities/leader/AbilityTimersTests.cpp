/*
 * Drives the cooldown and duration timers with a hand-stepped clock and a fake source of skins.
 * Each timer looks up the owner's ability in that source to learn its length, so a test sets the
 * ability first, starts the timer, steps the clock and then reads progress. Starts of the cooldown
 * timer are also recorded through its event, which lets a test tell a refused start from a
 * finished one.
 */
#include "abilities/leader/AbilityCooldownTimer.h"

#include <gtest/gtest.h>

#include <vector>

#include "abilities/leader/AbilityDurationTimer.h"
#include "abilities/support/AbilitiesFakes.h"
#include "support/TestContainer.h"

namespace brevok::Abilities {
namespace {

using abilities_testing::Ability;
using app::PlayerType;

class AbilityTimersTest : public ::testing::Test {
protected:
    AbilityTimersTest() {
        _cooldowns.TimerStarted.Subscribe([this](PlayerType owner) { _started.push_back(owner); });
    }

    // Expects the owner to have a timer, running or finished; a missing one fails the calling test
    // but still returns a model.
    TimerProgressModel Progress(const BaseTimer& timer, PlayerType owner) {
        TimerProgressModel progress;
        EXPECT_TRUE(timer.TryGetTimerProgress(owner, progress));
        return progress;
    }

    // Order matters: both timers are constructed from the clock and the skins source declared
    // above them.
    testing_support::TestContainer _test;
    abilities_testing::FakeSkillsSkinsSource _skins;
    AbilityCooldownTimer _cooldowns{_test.Stepper().Clock(), _skins};
    AbilityDurationTimer _durations{_test.Stepper().Clock(), _skins};
    std::vector<PlayerType> _started;
};

TEST_F(AbilityTimersTest, AFirstCooldownIsShortenedByThePreload) {
    struct Case {
        float preload;
        float progress;
        float timeLeft;
    };
    // The preload is the share of the cooldown already done, so time left is 20 * (1 - preload):
    // 0.5 leaves 10 s, and 1 leaves a timer that is finished from the start.
    const Case cases[] = {{1.0f, 1.0f, 0.0f}, {0.5f, 0.5f, 10.0f}, {0.0f, 0.0f, 20.0f}};
    for (const Case& c : cases) {
        _skins.SetAbility(PlayerType::Player,
                          Ability<LeaderBerserkerSkillConfig>(2.0f, 5.0f, 20.0f, c.preload));
        _cooldowns.StartTimer(PlayerType::Player, true);
        const TimerProgressModel progress = Progress(_cooldowns, PlayerType::Player);
        EXPECT_FLOAT_EQ(progress.Progress, c.progress) << c.preload;
        EXPECT_FLOAT_EQ(progress.TimeLeft, c.timeLeft) << c.preload;
        EXPECT_EQ(progress.IsActive(), c.preload < 1.0f) << c.preload;
        // A later start is always the full cooldown.
        _cooldowns.StartTimer(PlayerType::Player, false);
        EXPECT_FLOAT_EQ(Progress(_cooldowns, PlayerType::Player).TimeLeft, 20.0f) << c.preload;
    }
    // Three cases with two starts each; the start that finishes at once raises the event too.
    EXPECT_EQ(_started.size(), 6u);
}

TEST_F(AbilityTimersTest, APreloadOfAHalfIsReadyAfterHalfTheCooldown) {
    _skins.SetAbility(PlayerType::Second, Ability<LeaderBerserkerSkillConfig>(2.0f, 5.0f, 20.0f, 0.5f));
    _cooldowns.StartTimer(PlayerType::Second, true);

    _test.StepSeconds(9.9);
    EXPECT_TRUE(_cooldowns.HasTimer(PlayerType::Second, true));
    // 9.9 + 0.15 = 10.05 s crosses the 10 s that a half preload leaves of 20.
    _test.StepSeconds(0.15);

    // With true, HasTimer counts running timers alone; with false it also finds one that has
    // finished.
    EXPECT_FALSE(_cooldowns.HasTimer(PlayerType::Second, true));
    EXPECT_TRUE(_cooldowns.HasTimer(PlayerType::Second, false));
    EXPECT_FLOAT_EQ(Progress(_cooldowns, PlayerType::Second).Progress, 1.0f);
}

TEST_F(AbilityTimersTest, OwnersWithoutAnAbilityOrWithoutRowsNeverLock) {
    _cooldowns.StartTimer(PlayerType::Third, true);
    // Non-zero values go in to show that a failed lookup clears the model instead of leaving it as
    // it was.
    TimerProgressModel progress{3.0f, 0.5f};
    EXPECT_FALSE(_cooldowns.TryGetTimerProgress(PlayerType::Third, progress));
    EXPECT_EQ(progress.TimeLeft, 0.0f);
    EXPECT_EQ(progress.Progress, 0.0f);
    EXPECT_TRUE(_started.empty());

    // An ability without level rows still gets a timer, but one that is already complete, so the
    // owner is not locked.
    _skins.SetAbility(PlayerType::Third, std::make_shared<const LeaderBerserkerSkillConfig>(
                                             std::vector<AbilityData>{}, 0.0f, 0.0f));
    _cooldowns.StartTimer(PlayerType::Third, false);
    EXPECT_FALSE(_cooldowns.HasTimer(PlayerType::Third, true));
    EXPECT_FLOAT_EQ(Progress(_cooldowns, PlayerType::Third).Progress, 1.0f);
}

TEST_F(AbilityTimersTest, TheDurationIsTheKindsOwnStat) {
    float duration = 0.0f;
    EXPECT_FALSE(_durations.TryGetDuration(PlayerType::Player, duration));
    _skins.SetAbility(PlayerType::Player, Ability<LeaderBerserkerSkillConfig>(2.0f, 5.0f));
    _skins.SetAbility(PlayerType::Second, Ability<LeaderInvincibilitySkillConfig>(7.0f, 5.0f));
    _skins.SetAbility(PlayerType::Third, Ability<LeaderSabotageSkillConfig>(7.0f, 5.0f));

    // Berserker lasts its second value, 5, and invincibility its first, 7. Sabotage uses neither
    // and lasts a fixed 1 s.
    for (auto [owner, expected] : {std::pair{PlayerType::Player, 5.0f}, std::pair{PlayerType::Second, 7.0f},
                                   std::pair{PlayerType::Third, 1.0f}}) {
        EXPECT_TRUE(_durations.TryGetDuration(owner, duration));
        EXPECT_EQ(duration, expected);
    }
    _durations.StartTimer(PlayerType::Second, false);
    // Half of invincibility's 7 s.
    _test.StepSeconds(3.5);
    EXPECT_NEAR(Progress(_durations, PlayerType::Second).Progress, 0.5f, 0.01f);
}

}  // namespace
}  // namespace brevok::Abilities
