/*
 * Checks the V4 bot's decision arithmetic through static calls on small hand-built states, without
 * a running battle. The tests follow the stages of a decision: which command types are allowed,
 * which generated attacks survive the strength check, how a simulated end state is scored against
 * its start, and which scored candidate wins. Further tests cover how a preset's fighter advantage
 * is drawn and how two advantage lists are blended. Only the draw needs a random source, and it is
 * seeded, so results repeat from run to run.
 */
#include "bots/logic/v4/BotCalculationLogicV4.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "bots/logic/v4/BotPresetV4DataFactory.h"
#include "bots/random/BotsRandom.h"
#include "bots/support/StateBuilder.h"

namespace {

using app::PlayerType;
using bots_testing::MakeState;
using bots_testing::Send;
using bots_testing::StateBuilding;
using brevok::Bots::BotCommand;
using brevok::Bots::BotDecisionData;
using brevok::Bots::BotSimulationState;
using brevok::Bots::BotsRandom;
using brevok::Bots::ECommandType;
using brevok::Bots::V4::BotCalculationLogicV4;
using brevok::Bots::V4::BotPresetV4;
using brevok::Bots::V4::BotPresetV4Data;
using brevok::Bots::V4::BotPresetV4DataFactory;

TEST(BotCalculationLogicV4Test, BuildingLimitsDecideWhatMayBeAttacked) {
    struct Case {
        int playerBuildings;
        int neutralBuildings;
        int aliveLimit;
        int alivePlayerLimit;
        ECommandType mask;
    };
    // The last case stands above both limits: 2 player buildings exceed 1, and 2 + 2 = 4 exceed 0,
    // so neither restriction applies and the mask holds the whole Attack.
    const Case cases[] = {
        // Player and neutral hold 2 in all with a limit of 2: no attack at all.
        {1, 1, 2, 0, ECommandType::Wait | ECommandType::Defence},
        // The player holds only the player limit: neutral buildings only.
        {1, 2, 0, 1, ECommandType::Wait | ECommandType::Attack_Neutral | ECommandType::Defence},
        {2, 2, 0, 1, ECommandType::Wait | ECommandType::Attack | ECommandType::Defence},
    };
    for (const Case& c : cases) {
        std::vector<StateBuilding> buildings{{PlayerType::Second, 10.0f, 0.0f},
                                             {PlayerType::Second, 10.0f, 6.0f}};
        for (int i = 0; i < c.playerBuildings; ++i) {
            buildings.push_back({PlayerType::Player, 5.0f, 12.0f + 6.0f * static_cast<float>(i)});
        }
        for (int i = 0; i < c.neutralBuildings; ++i) {
            buildings.push_back({PlayerType::Neutral, 5.0f, 40.0f + 6.0f * static_cast<float>(i)});
        }
        const BotSimulationState state = MakeState(buildings);
        BotPresetV4Data settings;
        settings.UseCapturedBuildingsLimit = true;
        settings.AliveBuildingsLimit = c.aliveLimit;
        settings.AlivePlayerBuildingsLimit = c.alivePlayerLimit;
        EXPECT_EQ(BotCalculationLogicV4::GetAvailableCommands(PlayerType::Second, settings, state), c.mask)
            << c.playerBuildings << " " << c.neutralBuildings;
        // Switching the rule off while the limits stay set must bring back every attack type, so
        // the limits act only through this flag.
        settings.UseCapturedBuildingsLimit = false;
        EXPECT_EQ(BotCalculationLogicV4::GetAvailableCommands(PlayerType::Second, settings, state),
                  ECommandType::Wait | ECommandType::Attack | ECommandType::Defence);
    }
}

// The bar is the target's population raised by the advantage. 10 x 1.1 = 11 is just met by the 11
// sent; 10 x 1.2 = 12 is not, so the player attack goes and two of the three commands stay.
TEST(BotCalculationLogicV4Test, AnAttackNeedsTheDrawnFighterAdvantage) {
    // 6 + 5 = 11 sent against 10.
    const BotSimulationState state = MakeState({{PlayerType::Second, 6.0f, 0.0f},
                                                {PlayerType::Second, 5.0f, 6.0f},
                                                {PlayerType::Player, 10.0f, 12.0f}});
    struct Case {
        float advantage;
        std::size_t kept;
    };
    for (const Case& c : {Case{0.1f, 3u}, Case{0.2f, 2u}}) {
        BotPresetV4Data settings;
        settings.FightersAdvantagePercent = c.advantage;
        // The neutral attack sends only 6 against the same 10 yet must survive both cases, so the
        // check goes by command type and not by strength alone.
        std::vector<BotCommand> commands{BotCommand::WAIT, Send(ECommandType::Attack_Player, {0, 1}, 2),
                                         Send(ECommandType::Attack_Neutral, {0}, 2)};
        BotCalculationLogicV4::ValidateCommands(commands, settings, state);
        EXPECT_EQ(commands.size(), c.kept) << c.advantage;
        EXPECT_EQ(commands.front().Type, ECommandType::Wait);
        EXPECT_EQ(commands.back().Type, ECommandType::Attack_Neutral);
    }
}

// The third entry must stay out of reach for Second in each of the 300 draws. Third must get it at
// least once, which shows that the restriction belongs to the owner and not to the list.
TEST(BotCalculationLogicV4Test, TheOwnerSecondDrawsItsAdvantageAmongTheFirstTwo) {
    BotsRandom random(11);
    BotPresetV4DataFactory factory(random);
    const std::vector<float> advantages{0.1f, 0.2f, 0.9f};
    bool sawOther = false;
    for (int i = 0; i < 300; ++i) {
        EXPECT_NE(factory.SampleFightersAdvantage(PlayerType::Second, advantages), 0.9f);
        sawOther = sawOther || factory.SampleFightersAdvantage(PlayerType::Third, advantages) == 0.9f;
    }
    EXPECT_TRUE(sawOther);
}

// A penalty of 10 percent per second becomes a factor per step, and the score loses the remaining
// share of its size. With 0.81, 10 loses 1.9 and gives 8.1, while -10 also loses 1.9 and gives
// -11.9; plain multiplication would make a bad score better for arriving late.
TEST(BotCalculationLogicV4Test, LateArrivalCostsAShareOfTheScorePerStep) {
    EXPECT_NEAR(std::pow(0.9f, 1.0f / 0.5f), 0.81f, 1e-6f);
    EXPECT_NEAR(BotCalculationLogicV4::ApplyGoalReachPenalty(10.0f, 0.81f), 8.1f, 1e-5f);
    EXPECT_NEAR(BotCalculationLogicV4::ApplyGoalReachPenalty(-10.0f, 0.81f), -11.9f, 1e-5f);
    const BotSimulationState start =
        MakeState({{PlayerType::Second, 10.0f, 0.0f}, {PlayerType::Second, 10.0f, 6.0f}});
    BotSimulationState end = start;
    end.Buildings[0].CurrentPopulation = 20.0f;
    BotPresetV4Data settings;
    settings.ForcesBalanceFactor = 2.0f;
    settings.GoalReachPenaltyPercent = 10.0f;
    settings.StepDuration = 0.5f;
    // +10 of 20 forces, x2: 1; reached at 1 s keeps 0.81; never reached keeps all.
    EXPECT_NEAR(
        BotCalculationLogicV4::CalculateStateScore(PlayerType::Second, settings, start, end, 1.0f, false),
        0.81f, 1e-5f);
    // A reach time of -1 stands for a goal that was never reached, so no penalty applies.
    EXPECT_NEAR(
        BotCalculationLogicV4::CalculateStateScore(PlayerType::Second, settings, start, end, -1.0f, false),
        1.0f, 1e-5f);
    // A virtual capture counts one building more: +1 of 2, x1.
    EXPECT_NEAR(
        BotCalculationLogicV4::CalculateStateScore(PlayerType::Second, settings, start, end, -1.0f, true),
        1.5f, 1e-5f);
}

TEST(BotCalculationLogicV4Test, AWaitReachesAtOnceAndKeepsItsWholeScore) {
    const BotSimulationState state = MakeState({{PlayerType::Second, 10.0f, 0.0f}});
    const auto infos = bots_testing::InfosOf(state);
    BotPresetV4Data settings;
    settings.GoalReachPenaltyPercent = 50.0f;
    BotSimulationState work;
    // The call leaves its simulated end state in work, so the plain score below must be calculated
    // after it. With a 50 percent penalty set, any lateness charged to the wait would show as a
    // difference.
    const float wait = BotCalculationLogicV4::CalculateCommandScore(
        PlayerType::Second, settings, infos, state, BotCommand::WAIT, 2.0f, 0.5f, work);
    const float plain =
        BotCalculationLogicV4::CalculateStateScore(PlayerType::Second, settings, state, work, -1.0f, false);
    EXPECT_NEAR(wait, plain, 1e-5f);
}

// Candidates 1 and 2 tie at 3.0, and the result is the index of the first of them, so a later
// equal score must not replace the best found so far.
TEST(BotCalculationLogicV4Test, TheBestWinsAndTheEarliestAmongEquals) {
    EXPECT_EQ(BotCalculationLogicV4::GetBestDecision({{0, 1.0f}, {1, 3.0f}, {2, 3.0f}, {3, 2.0f}}), 1);
}

// Halfway, 0 and 1 give 0.5, and 1 and 3 give 2. The 5 has no partner in the shorter list and is
// dropped.
TEST(BotCalculationLogicV4Test, AdvantageListsBlendByPosition) {
    EXPECT_EQ(BotPresetV4DataFactory::LerpFightersAdvantagePercents({0.0f, 1.0f}, {1.0f, 3.0f, 5.0f}, 0.5f),
              (std::vector<float>{0.5f, 2.0f}));
}

}  // namespace
