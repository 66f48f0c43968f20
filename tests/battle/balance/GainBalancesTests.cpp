#include "battle/balance/GainBalances.h"

#include <cmath>

#include <gtest/gtest.h>

#include "battle/balance/ExtrapolationsCalculator.h"

namespace brevok::Gameplays {
namespace {

ExtrapolationData Formula(EExtrapolationType type, float a = 0, float b = 0, float c = 0) {
    return {type, a, b, c, 0};
}

TEST(GainBalancesTest, IncrementalWorkedExampleAddsEachBreakpointPerLevelStepThenTheFormula) {
    const GainBalances balances({{1, 10}, {5, 20}, {10, 30}}, Formula(EExtrapolationType::LINEAR, 2), 100.0f);

    EXPECT_FLOAT_EQ(balances.GetValue(1), 100.0f);
    EXPECT_FLOAT_EQ(balances.GetValue(5), 140.0f);
    EXPECT_FLOAT_EQ(balances.GetValue(7), 180.0f);
    EXPECT_FLOAT_EQ(balances.GetValue(12), 306.0f);
}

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
    EXPECT_FLOAT_EQ(GainBalances({}, Formula(EExtrapolationType::LINEAR, 1)).GetValue(3), 0.0f);
    const GainBalances stepped({{10, 1000}}, Formula(EExtrapolationType::STEP, 5, 100));
    EXPECT_FLOAT_EQ(stepped.GetValue(14), 1000.0f);
    EXPECT_FLOAT_EQ(stepped.GetValue(15), 1100.0f);
    const GainBalances incremental({{1, 10}, {3, 5}}, Formula(EExtrapolationType::LINEAR, 1), 7.0f);
    EXPECT_FLOAT_EQ(incremental.GetValue(1), 7.0f);
    EXPECT_FLOAT_EQ(incremental.GetValue(0), 7.0f);
    EXPECT_FLOAT_EQ(GainBalances({}, {}, 4.0f).GetValue(9), 4.0f);
}

}  // namespace
}  // namespace brevok::Gameplays
