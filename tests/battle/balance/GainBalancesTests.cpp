/*
 * Turns a table of level breakpoints into a value for one level and pins the results with worked
 * numbers. A table given a start value is read incrementally, adding one step for each level above
 * the first breakpoint. Without a start value it is read as absolute values, continued by the
 * formula from the nearest breakpoint at or below the level. The formula kinds are also evaluated
 * directly, so a wrong formula can be told apart from a wrong reading. The last test holds extreme
 * tables to the MaxValue bound.
 */
#include "battle/balance/GainBalances.h"

#include <climits>
#include <cmath>

#include <gtest/gtest.h>

#include "battle/balance/ExtrapolationsCalculator.h"

namespace brevok::Gameplays {
namespace {

// The fifth field stays 0 in these tests; a, b and c default to 0 so that a case names just the
// parameters its formula kind needs.
ExtrapolationData Formula(EExtrapolationType type, float a = 0, float b = 0, float c = 0) {
    return {type, a, b, c, 0};
}

// A step takes the value of the breakpoint at or below the level it leaves. Level 7 is 100 + 4 x
// 10 for levels 2 to 5 + 2 x 20 for levels 6 and 7 = 180. Level 10 stands at 240, and the next two
// steps come from the formula as 30 + 2 x 1 and 30 + 2 x 2, which gives 306 at level 12.
TEST(GainBalancesTest, IncrementalWorkedExampleAddsEachBreakpointPerLevelStepThenTheFormula) {
    const GainBalances balances({{1, 10}, {5, 20}, {10, 30}}, Formula(EExtrapolationType::LINEAR, 2), 100.0f);

    EXPECT_FLOAT_EQ(balances.GetValue(1), 100.0f);
    EXPECT_FLOAT_EQ(balances.GetValue(5), 140.0f);
    EXPECT_FLOAT_EQ(balances.GetValue(7), 180.0f);
    EXPECT_FLOAT_EQ(balances.GetValue(12), 306.0f);
}

// Here the formula also fills the gap between breakpoints: level 4 is 50 + 3 x 3 = 59. At level 10
// the listed 80 replaces the 77 that the line from level 1 would reach, and level 12 goes on from
// it as 80 + 3 x 2 = 86.
TEST(GainBalancesTest, AbsoluteWorkedExampleContinuesFromTheNearestBreakpointBelow) {
    const GainBalances balances({{1, 50}, {10, 80}}, Formula(EExtrapolationType::LINEAR, 3));

    EXPECT_FLOAT_EQ(balances.GetValue(1), 50.0f);
    EXPECT_FLOAT_EQ(balances.GetValue(4), 59.0f);
    EXPECT_FLOAT_EQ(balances.GetValue(10), 80.0f);
    EXPECT_FLOAT_EQ(balances.GetValue(12), 86.0f);
}

TEST(GainBalancesTest, EveryFormulaKindAsWrittenQuirksIncluded) {
    struct Case {
        ExtrapolationData formula;
        float lastValue;
        int lastLevel;
        int level;
        float expected;
    };
    // EXP gives 80 x (1 + 1)^(2 - 4) = 20. STEP adds 100 for each full 5 levels past the
    // breakpoint, so level 14 still reads 1000 and level 15 reads 1100. A kind outside the enum
    // gives 0, not the last value.
    const Case cases[] = {
        {Formula(EExtrapolationType::NONE, 5), 10, 2, 9, 10},
        {Formula(EExtrapolationType::LINEAR, 2), 10, 2, 5, 16},
        // The exponent is lastLevel - level, so the value shrinks past the last breakpoint.
        {Formula(EExtrapolationType::EXP, 1), 80, 2, 4, 20},
        // A times the value even at the breakpoint itself.
        {Formula(EExtrapolationType::POWER_LAW, 2, 1, 0), 10, 5, 5, 20},
        {Formula(EExtrapolationType::POWER_LAW, 1, 2, 1), 10, 1, 3, 40},
        // Only the first logarithm is multiplied by A.
        {Formula(EExtrapolationType::LOG, 2, 1, 0), 10, 1, static_cast<int>(1), 10},
        {Formula(EExtrapolationType::LOG, 2, 1, 0), 10, 2, 4,
         static_cast<float>(2 * std::log(4.0) + 10 - std::log(2.0))},
        {Formula(EExtrapolationType::STEP, 5, 100), 1000, 10, 14, 1000},
        {Formula(EExtrapolationType::STEP, 5, 100), 1000, 10, 15, 1100},
        {Formula(static_cast<EExtrapolationType>(9), 5), 10, 2, 5, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ExtrapolationsCalculator::Evaluate(c.formula, c.lastValue, c.lastLevel, c.level),
                    c.expected, 1e-4)
            << "type " << static_cast<int>(c.formula.ExtrapolationType) << " level " << c.level;
    }
}

TEST(GainBalancesTest, EdgesOfTheTwoReadings) {
    const GainBalances single({{5, 10}}, Formula(EExtrapolationType::NONE));
    for (int level : {1, 5, 6, 500}) {
        EXPECT_FLOAT_EQ(single.GetValue(level), 10.0f) << level;
    }
    // Below the first breakpoint the formula is not asked.
    const GainBalances above({{5, 10}, {8, 20}}, Formula(EExtrapolationType::LINEAR, 1000));
    EXPECT_FLOAT_EQ(above.GetValue(2), 10.0f);
    // With no breakpoints there is nothing to extrapolate from, so the absolute reading is 0 and
    // the incremental one further down keeps its start value of 4.
    EXPECT_FLOAT_EQ(GainBalances({}, Formula(EExtrapolationType::LINEAR, 1)).GetValue(3), 0.0f);
    const GainBalances stepped({{10, 1000}}, Formula(EExtrapolationType::STEP, 5, 100));
    EXPECT_FLOAT_EQ(stepped.GetValue(14), 1000.0f);
    EXPECT_FLOAT_EQ(stepped.GetValue(15), 1100.0f);
    // At or below the first breakpoint no step has been taken yet, so levels 1 and 0 both read the
    // bare start value.
    const GainBalances incremental({{1, 10}, {3, 5}}, Formula(EExtrapolationType::LINEAR, 1), 7.0f);
    EXPECT_FLOAT_EQ(incremental.GetValue(1), 7.0f);
    EXPECT_FLOAT_EQ(incremental.GetValue(0), 7.0f);
    EXPECT_FLOAT_EQ(GainBalances({}, {}, 4.0f).GetValue(9), 4.0f);
}

struct HostileTable {
    const char* name;
    GainBalances balances;
    int level;
    float expected;
};

// Tables no sheet check has seen (a config built in code, a future sheet) still read finite values
// within MaxValue, so every truncation to int is defined, and never walk more than MaxLevel levels.
TEST(GainBalancesTest, HostileTablesReadBoundedValuesWithoutWalkingEveryLevel) {
    constexpr float max = GainBalances::MaxValue;
    // With a breakpoint at INT_MIN the distance to level 10 no longer fits an int, so it must not
    // be computed as one. A formula that yields no number, such as the LOG of a negative, falls
    // back to the breakpoint's 10, while a breakpoint that is itself NaN reads as 0.
    const HostileTable cases[] = {
        {"incremental from a breakpoint at level -2,000,000,000",
         GainBalances({{-2'000'000'000, 1.0f}}, Formula(EExtrapolationType::LINEAR, 1), 10.0f), 50, max},
        {"absolute from a breakpoint at the lowest int",
         GainBalances({{INT_MIN, 5.0f}}, Formula(EExtrapolationType::LINEAR, 1)), 10, max},
        {"a level of the highest int reads as MaxLevel",
         GainBalances({{1, 1.0f}}, Formula(EExtrapolationType::NONE), 0.0f), INT_MAX,
         static_cast<float>(GainBalances::MaxLevel - 1)},
        {"a STEP of no levels", GainBalances({{1, 10.0f}}, Formula(EExtrapolationType::STEP, 0, 5)), 20, max},
        {"a STEP of no levels and no height",
         GainBalances({{1, 10.0f}}, Formula(EExtrapolationType::STEP, 0, 0)), 20, 10.0f},
        {"an EXP of base 0", GainBalances({{1, 10.0f}}, Formula(EExtrapolationType::EXP, -1)), 20, max},
        {"an EXP that grows past the float range",
         GainBalances({{1, 10.0f}}, Formula(EExtrapolationType::EXP, -0.9f)), 5000, max},
        {"a LOG of a negative", GainBalances({{1, 10.0f}}, Formula(EExtrapolationType::LOG, 1, -1)), 20,
         10.0f},
        {"a breakpoint value of 3e38", GainBalances({{1, 3e38f}}, Formula(EExtrapolationType::NONE)), 1, max},
        {"a negative breakpoint value of -3e38",
         GainBalances({{1, -3e38f}}, Formula(EExtrapolationType::NONE)), 1, -max},
        {"a NaN breakpoint value", GainBalances({{1, std::nanf("")}}, Formula(EExtrapolationType::NONE)), 1,
         0.0f},
    };
    for (const HostileTable& c : cases) {
        const float value = c.balances.GetValue(c.level);

        EXPECT_FLOAT_EQ(value, c.expected) << c.name;
        // Converting a float outside the int range is undefined in C++, so MaxValue has to fit an
        // int for this cast to give the expected number.
        EXPECT_EQ(static_cast<long long>(static_cast<int>(value)), static_cast<long long>(c.expected))
            << c.name;
    }
}

}  // namespace
}  // namespace brevok::Gameplays
