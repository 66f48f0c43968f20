/*
 * Pins down the arithmetic behind bot command scoring: the interest multiplier and how it bends a
 * score, the helpers that blend values by an aggression factor, and the conversion of a command
 * into a decision. The tests pass plain numbers or a small hand-built state and compare returned
 * values, so they share nothing and can run in any order.
 */
#include "bots/commands/BotCommandInterestService.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "bots/commands/BotAggressionUtility.h"
#include "bots/commands/BotCommandsUtility.h"
#include "bots/support/StateBuilder.h"

namespace {

using brevok::Bots::BotAggressionUtility;
using brevok::Bots::BotCommandInterestService;
using brevok::Bots::EBotDecisionType;

TEST(BotCommandInterestServiceTest, EverySendAtIndifferentWeightsHasExpOfMinusOneAndAHalf) {
    const auto state = bots_testing::MakeState({{app::PlayerType::Second, 5.0f, 0.0f},
                                                {app::PlayerType::Second, 5.0f, 1.0f},
                                                {app::PlayerType::Neutral, 5.0f, 2.0f}});
    const BotCommandInterestService interest({});
    const std::vector<int> sources{0, 1};

    // The expected value is exp(-1.5), about 0.22313. Two sources give the same result as one
    // would, so the weights are not compounded per source.
    EXPECT_NEAR(interest.CalculateMultiplier(state, &sources, 2, 2), 0.22313f, 1e-5f);
    // A null source list with target -1 is the shape of a waiting command, and 1 leaves its score
    // unscaled.
    EXPECT_FLOAT_EQ(interest.CalculateMultiplier(state, nullptr, 0, -1), 1.0f);
}

TEST(BotCommandInterestServiceTest, InterestShrinksGainsAndMagnifiesLosses) {
    struct Case {
        float score, factor, multiplier, expected;
    };
    // A gain is multiplied, 10 * 0.5 = 5, while a loss is divided, -10 / 0.5 = -20, so low
    // interest makes both outcomes less attractive. A zero multiplier still gives a finite loss:
    // -100000 matches dividing by 0.0001. An infinite factor or a NaN multiplier yields 0, which
    // keeps non-finite scores out of later comparisons.
    const Case cases[] = {{10.0f, 1.0f, 0.5f, 5.0f},
                          {-10.0f, 1.0f, 0.5f, -20.0f},
                          {-10.0f, 1.0f, 0.0f, -100000.0f},
                          {10.0f, std::numeric_limits<float>::infinity(), 1.0f, 0.0f},
                          {10.0f, 1.0f, std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(BotCommandInterestService::ApplyInterestToScore(c.score, c.factor, c.multiplier),
                        c.expected)
            << c.score << " " << c.multiplier;
    }
}

TEST(BotAggressionUtilityTest, TheBlendFactorFollowsTheRange) {
    struct Case {
        float diff;
        glm::vec2 range;
        float expected;
    };
    // Inside the range the factor is linear, 50 of 0..100 giving 0.5, and outside it is clamped to
    // 0 or 1. A range of zero width has no slope and acts as a step: 100 reaches {100, 100} and
    // gives 1, 99 gives 0.
    const Case cases[] = {{50.0f, {0, 100}, 0.5f},
                          {-20.0f, {0, 100}, 0.0f},
                          {150.0f, {0, 100}, 1.0f},
                          {100.0f, {100, 100}, 1.0f},
                          {99.0f, {100, 100}, 0.0f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(BotAggressionUtility::CalculateAggressionLerpFactor(c.diff, c.range), c.expected)
            << c.diff;
    }
    // Both midpoints go to the even neighbour, 2.5 to 2 and 3.5 to 4, so plain half-up rounding
    // would break the first check.
    EXPECT_EQ(BotAggressionUtility::LerpInt(2, 3, 0.5f), 2);
    EXPECT_EQ(BotAggressionUtility::LerpInt(3, 4, 0.5f), 4);
    EXPECT_FALSE(BotAggressionUtility::LerpBool(false, true, 0.49f));
    EXPECT_TRUE(BotAggressionUtility::LerpBool(false, true, 0.5f));
}

TEST(BotAggressionUtilityTest, TheStrongestRivalIncludesNeutralAndTiesGoLow) {
    const auto state = bots_testing::MakeState({{app::PlayerType::Second, 30.0f, 0.0f},
                                                {app::PlayerType::Neutral, 10.0f, 1.0f},
                                                {app::PlayerType::Player, 10.0f, 2.0f},
                                                {app::PlayerType::Third, 5.0f, 3.0f}});
    // Neutral and Player tie on 10 units, and the tie has to resolve to Neutral.
    EXPECT_EQ(BotAggressionUtility::GetStrongestEnemyOwner(app::PlayerType::Second, state),
              app::PlayerType::Neutral);
    // The lead is relative to the rival's strength: (30 - 10) / 10 * 100 = 200.
    EXPECT_FLOAT_EQ(BotAggressionUtility::CalculateStrongestEnemyDiffPercent(app::PlayerType::Second, state),
                    200.0f);
}

TEST(BotCommandsUtilityTest, DecisionsFollowTheCommandsKind) {
    using brevok::Bots::Extensions::BotCommandsUtility;
    const auto wait = BotCommandsUtility::ConvertToDecision(brevok::Bots::BotCommand::WAIT);
    EXPECT_EQ(wait.Type, EBotDecisionType::Wait);
    EXPECT_EQ(wait.Target, -1);
    EXPECT_EQ(wait.SourcesCount, 0);
    const auto move = BotCommandsUtility::ConvertToDecision(
        bots_testing::Send(brevok::Bots::ECommandType::Attack_Player, {1, 2}, 4, true));
    EXPECT_EQ(move.Type, EBotDecisionType::Move);
    EXPECT_EQ(move.SourcesCount, 2);
    EXPECT_EQ(move.Target, 4);
    EXPECT_TRUE(move.IsPartialMove);
    EXPECT_EQ(
        BotCommandsUtility::ConvertToDecision(bots_testing::Send(brevok::Bots::ECommandType::Defence, {1}, 2))
            .Type,
        EBotDecisionType::Defence);
}

}  // namespace
