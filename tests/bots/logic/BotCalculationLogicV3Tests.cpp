/*
 * Pins down how a bot's commands are permitted, scored and picked, on hand-built simulation states
 * with no battle running. The owner's view of a state gives a mask of allowed commands, a
 * candidate is traced forward in a scratch state and scored against the start, and the final pick
 * is drawn among the best ranks. The functions are static and take their input as arguments, so
 * the tests need no fixture and can run in any order.
 */
#include "bots/logic/v3/BotCalculationLogicV3.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "bots/commands/BotCommandInterestService.h"
#include "bots/random/BotsRandom.h"
#include "bots/simulation/BotStateSimulator.h"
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
using brevok::Bots::V3::BotCalculationLogicV3;
using brevok::Bots::V3::BotPresetV3Data;

TEST(BotCalculationLogicV3Test, AttackPermissionFollowsThePlayersBuildingCount) {
    struct Case {
        int playerBuildings;
        ECommandType mask;
    };
    // The limit is set to 3 below. Under it no attack is allowed, exactly at it only neutrals may
    // be attacked, and above it the mask carries Attack.
    const Case cases[] = {
        {2, ECommandType::Wait | ECommandType::Defence},
        {3, ECommandType::Wait | ECommandType::Attack_Neutral | ECommandType::Defence},
        {4, ECommandType::Wait | ECommandType::Attack | ECommandType::Defence},
    };
    for (const Case& c : cases) {
        std::vector<StateBuilding> buildings{{PlayerType::Second, 10.0f, 0.0f},
                                             {PlayerType::Second, 10.0f, 6.0f},
                                             {PlayerType::Neutral, 5.0f, 100.0f}};
        for (int i = 0; i < c.playerBuildings; ++i) {
            buildings.push_back({PlayerType::Player, 5.0f, 12.0f + 6.0f * static_cast<float>(i)});
        }
        BotPresetV3Data settings;
        settings.AlivePlayerBuildingsLimit = 3;
        EXPECT_EQ(
            BotCalculationLogicV3::GetAvailableCommands(PlayerType::Second, settings, MakeState(buildings)),
            c.mask)
            << c.playerBuildings;
    }
}

TEST(BotCalculationLogicV3Test, ANeutralAttackScoresTwiceAnEqualPlayerAttack) {
    // Both targets are far out of reach: the same state score, no reach.
    const BotSimulationState state = MakeState({{PlayerType::Second, 10.0f, 0.0f},
                                                {PlayerType::Neutral, 5.0f, 1000.0f},
                                                {PlayerType::Player, 5.0f, -1000.0f}});
    const auto infos = bots_testing::InfosOf(state);
    BotPresetV3Data settings;
    settings.BuildingsBalanceFactor = 0.0f;
    BotSimulationState work;
    // Both calls use the same source, a target of population 5 at distance 1000, and a trace of 2
    // s in steps of 0.5, so only the kind of target differs.
    const float neutral = BotCalculationLogicV3::CalculateCommandScore(
        PlayerType::Second, settings, infos, state, Send(ECommandType::Attack_Neutral, {0}, 1), 2.0f, 0.5f,
        work);
    const float player = BotCalculationLogicV3::CalculateCommandScore(
        PlayerType::Second, settings, infos, state, Send(ECommandType::Attack_Player, {0}, 2), 2.0f, 0.5f,
        work);
    // A zero score would turn the ratio into infinity or NaN and hide the real failure.
    ASSERT_NE(player, 0.0f);
    // Same sources and equally weighted targets: the same interest, so the ratio stays 2.
    EXPECT_NEAR(neutral / player, 2.0f, 1e-4f);
}

TEST(BotCalculationLogicV3Test, AWaitReachesAtOnceAndGetsTheWholeBoost) {
    const BotSimulationState start = MakeState({{PlayerType::Second, 10.0f, 0.0f}});
    BotSimulationState end = start;
    end.Buildings[0].CurrentPopulation = 15.0f;
    // The reach time is measured against this length. Reach at 2 keeps 1 - 2/64 = 0.96875 of the
    // boost, which gives 0.5 + 0.96875 x 0.25 = 0.7421875.
    end.Timestamp = 64.0f;
    BotPresetV3Data settings;
    // The boost is multiplied by the growth score, so at most 0.5 x 0.5 = 0.25 can be added here.
    settings.TargetReachedTimeBoost = 0.5f;
    // +5 of 10: 0.5; reach 0 adds 0.5 x 0.5.
    EXPECT_NEAR(BotCalculationLogicV3::CalculateStateScore(PlayerType::Second, settings, start, end, 0.0f),
                0.75f, 1e-6f);
    // Reach at 2 of Timestamp 64.
    EXPECT_NEAR(BotCalculationLogicV3::CalculateStateScore(PlayerType::Second, settings, start, end, 2.0f),
                0.5f + (1.0f - 2.0f / 64.0f) * 0.5f * 0.5f, 1e-6f);
    // A negative reach time means that the target is not reached in the trace, so the bare growth
    // score of 0.5 remains. It must not be read as an early arrival, which would earn more than
    // the whole boost.
    EXPECT_NEAR(BotCalculationLogicV3::CalculateStateScore(PlayerType::Second, settings, start, end, -1.0f),
                0.5f, 1e-6f);
}

TEST(BotCalculationLogicV3Test, ATraceOfThreeSecondsInStepsOfOneEndsFourStepsOn) {
    BotSimulationState start = MakeState({{PlayerType::Second, 10.0f, 0.0f}});
    // The start time is not zero, so the assertion also shows that the trace runs on from the
    // state's own time.
    start.Timestamp = 60.0f;
    const auto infos = bots_testing::InfosOf(start);
    BotPresetV3Data settings;
    BotSimulationState work;
    (void)BotCalculationLogicV3::CalculateCommandScore(PlayerType::Second, settings, infos, start,
                                                       BotCommand::WAIT, 3.0f, 1.0f, work);
    // Three seconds in steps of 1 take four steps, from 60 to 64, one past the nominal end of 63.
    // The scratch state is left holding the end of the trace, which is how the test can see it.
    EXPECT_FLOAT_EQ(work.Timestamp, 64.0f);
}

TEST(BotCalculationLogicV3Test, ThePickIsDrawnAmongTheRanksOfCommandInDecisionOrder) {
    // Each entry is a command index and its score. Sorted by falling score the commands are 1, 2,
    // 0.
    const std::vector<BotDecisionData> decisions{{0, 1.0f}, {1, 5.0f}, {2, 3.0f}};
    // The same buffer serves every call, so a pick must not depend on what the previous one left
    // in it.
    std::vector<int> order;
    struct Case {
        glm::ivec2 range;
        std::vector<int> allowed;
    };
    // The range holds ranks and its upper end is excluded: {1, 2} allows rank 1 alone, which is
    // command 2 with score 3.
    const Case cases[] = {{{0, 1}, {1}}, {{1, 2}, {2}}, {{0, 3}, {1, 2, 0}}};
    for (const Case& c : cases) {
        std::vector<int> seen;
        // The seeds are fixed, so the outcome is the same on each run, and a hundred of them leave
        // ample room for all three ranks to turn up.
        for (std::uint32_t seed = 1; seed <= 100; ++seed) {
            BotsRandom random(seed);
            const int pick = BotCalculationLogicV3::GetBestDecision(decisions, order, c.range, random);
            EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), pick), c.allowed.end());
            if (std::find(seen.begin(), seen.end(), pick) == seen.end()) {
                seen.push_back(pick);
            }
        }
        // The picks in seen are distinct and were checked against the allowed list, so equal sizes
        // mean that each allowed command was drawn at least once.
        EXPECT_EQ(seen.size(), c.allowed.size());
    }
}

}  // namespace
