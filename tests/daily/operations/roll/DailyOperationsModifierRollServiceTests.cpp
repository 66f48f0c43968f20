/*
 * Checks how a modifier is drawn from the available rows that are not yet used. The roll takes a
 * date, the used modifiers and a roll number, turns date and number into a seed, and uses that to
 * index the remaining candidates. Having nothing left to draw and having no available rows at all
 * are told apart: the first returns false, the second throws.
 */
#include "daily/operations/roll/DailyOperationsModifierRollService.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "daily/operations/support/DailyOperationsRig.h"

namespace {

using namespace daily_operations_testing;

class DailyOperationsModifierRollServiceTest : public ::testing::Test {
protected:
    DailyOperationsRig rig;
};

// With two of the rig's three modifiers used, the list has one entry and index 0 is the only
// possible pick. The 84 combinations of day and roll number would reveal an index outside the
// list.
TEST_F(DailyOperationsModifierRollServiceTest, OneCandidateLeftIsRolledWhateverTheSeed) {
    const EBattleModifierType used[] = {EBattleModifierType::CARNAGE, EBattleModifierType::FOG_OF_WAR};
    for (int day = 1; day <= 28; ++day) {
        for (int rollNumber = 1; rollNumber <= 3; ++rollNumber) {
            EBattleModifierType modifier = EBattleModifierType::NONE;
            ASSERT_TRUE(
                rig.roll.TryRollModifier(app::DateTime::FromParts(2025, 2, day), used, rollNumber, modifier));
            ASSERT_EQ(modifier, EBattleModifierType::BOMBS);
        }
    }
}

TEST_F(DailyOperationsModifierRollServiceTest, EveryModifierUsedRollsNothingAndUnavailableRowsNeverRoll) {
    rig.config.ModifiersConfig().SetBalance(
        {{EBattleModifierType::CARNAGE, true}, {EBattleModifierType::STEALTH, false}});
    const EBattleModifierType used[] = {EBattleModifierType::CARNAGE};
    // Starts as a real modifier so that the check below proves the failed roll resets the output
    // to NONE.
    EBattleModifierType modifier = EBattleModifierType::BOMBS;

    EXPECT_FALSE(rig.roll.TryRollModifier(rig.clock.now, used, 1, modifier));
    EXPECT_EQ(modifier, EBattleModifierType::NONE);
}

// A pool without available rows is a config error and not the end of a cycle, so it throws where a
// used-up pool returns false. HasAvailableModifiers lets a caller find out beforehand.
TEST_F(DailyOperationsModifierRollServiceTest, EmptyPoolIsAFailureNamingTheConfig) {
    rig.config.ModifiersConfig().SetBalance({{EBattleModifierType::CARNAGE, false}});
    EBattleModifierType modifier = EBattleModifierType::NONE;

    EXPECT_FALSE(rig.roll.HasAvailableModifiers());
    try {
        (void)rig.roll.TryRollModifier(rig.clock.now, {}, 1, modifier);
        FAIL() << "no failure";
    } catch (const std::logic_error& failure) {
        EXPECT_STREQ(
            failure.what(),
            "DailyOperationsModifierRollService->GetAvailableModifiers: there are no available modifiers in "
            "config");
    }
}

TEST_F(DailyOperationsModifierRollServiceTest, SeedFollowsTheClockWhenTheRollDoesNotDependOnTheDate) {
    // The order of these rows is part of the expected result, since the seed picks a position:
    // index 2 is the third row, FOG_OF_WAR. Reordering or adding rows changes the pick.
    rig.config.ModifiersConfig().SetBalance({{EBattleModifierType::CARNAGE, true},
                                             {EBattleModifierType::IRON_DEFENCE, true},
                                             {EBattleModifierType::FOG_OF_WAR, true},
                                             {EBattleModifierType::STEALTH, true},
                                             {EBattleModifierType::SLOW_DOWN, true},
                                             {EBattleModifierType::OVERCROWDED, true},
                                             {EBattleModifierType::OVERFLOW, true},
                                             {EBattleModifierType::DROPSHIP, true},
                                             {EBattleModifierType::ROBIN_HOOD, true},
                                             {EBattleModifierType::ORBITAL_STRIKE, true},
                                             {EBattleModifierType::BOMBS, true},
                                             {EBattleModifierType::TURBO_SPEED, true}});
    // The stored day and the clock differ by one date, so the seeds differ as well: 20250306 + 1
    // for the stored day and 20250307 + 1 for the clock.
    const app::DateTime storedDay = app::DateTime::FromParts(2025, 3, 6);
    rig.clock.now = app::DateTime::FromParts(2025, 3, 7, 0, 0, 5);
    EBattleModifierType byDate = EBattleModifierType::NONE;
    EBattleModifierType byClock = EBattleModifierType::NONE;

    ASSERT_TRUE(rig.roll.TryRollModifier(storedDay, {}, 1, byDate));
    rig.config.ModifiersConfig().SetIsRandomDependsOnDate(false);
    ASSERT_TRUE(rig.roll.TryRollModifier(storedDay, {}, 1, byClock));

    // Seed 20250308 picks index 2 of twelve: FOG_OF_WAR; the stored day's seed picks another.
    EXPECT_EQ(byClock, EBattleModifierType::FOG_OF_WAR);
    EXPECT_NE(byDate, byClock);
}

}  // namespace
