/*
 * Checks the V5 bot's search piece by piece and then as a whole, on hand-built states and without
 * a running battle. Candidates are shuffled and trimmed, each is simulated and scored by how the
 * camps' balance changes, and one is drawn from the ranking. A capture that the simulated time
 * doesn't reach can still count if it is expected soon after. Random steps take a seeded
 * generator, and two tests run a second generator with the same seed beside the first to predict
 * what the code will draw.
 */
#include "bots/logic/v5/BotCalculationLogicV5.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "bots/commands/BotCommandInterestService.h"
#include "bots/logic/BotSearchScratch.h"
#include "bots/random/BotsRandom.h"
#include "bots/support/StateBuilder.h"
#include "platform/async/CancellationToken.h"

namespace {

using app::PlayerType;
using bots_testing::InfosOf;
using bots_testing::MakeState;
using bots_testing::Send;
using brevok::Bots::BotCommand;
using brevok::Bots::BotCommandInterestService;
using brevok::Bots::BotDecisionData;
using brevok::Bots::BotSearchScratch;
using brevok::Bots::BotSimulationState;
using brevok::Bots::BotsRandom;
using brevok::Bots::ECommandType;
using brevok::Bots::HasAny;
using brevok::Bots::BotV5::BotCalculationLogicV5;
using brevok::Bots::BotV5::BotPresetV5Data;
using brevok::Bots::BotV5::VirtualCapture;

// The commands differ only in their target, 0 to 9, so a target names its candidate after a
// shuffle.
std::vector<BotCommand> TenCommands() {
    std::vector<BotCommand> commands;
    for (int target = 0; target < 10; ++target) {
        commands.push_back(Send(ECommandType::Attack_Neutral, {20}, target));
    }
    return commands;
}

// One factor set per camp, each listing its weights in the same order. Enemy and neutral factors
// are negative, so a loss on their side raises the bot's score. The expected numbers in the score
// tests below are derived from these values, so a change here means working them out again.
BotPresetV5Data Settings() {
    BotPresetV5Data settings;
    settings.MyBalanceFactors = {1.0f, 1.0f, 1.0f};
    settings.MainEnemyBalanceFactors = {-1.0f, -1.0f, -1.0f};
    settings.EnemyBotBalanceFactors = {-0.5f, -0.5f, -0.5f};
    settings.NeutralBalanceFactors = {-0.2f, -0.2f, 0.0f};
    settings.TraceDuration = 4.0f;
    settings.StepDuration = 0.5f;
    settings.CaptureExtrapolationDuration = 2.0f;
    settings.CommandExecuteTimeFactors = 0.1f;
    settings.MaxCommandsCombinations = 100;
    settings.MaxBuildingsMove = 2;
    return settings;
}

// A limit of 3 leaves 4 commands, because the last of the shuffled list is kept besides the first
// three. The expected targets come from repeating the shuffle on a generator with the same seed.
TEST(BotCalculationLogicV5Test, TenCandidatesWithThreeCombinationsKeepTheFirstThreeShuffledAndTheTenth) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        std::vector<BotCommand> commands = TenCommands();
        BotsRandom random(seed);
        BotsRandom replay(seed);
        std::vector<int> shuffled{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        // This must make the same draws in the same order as the code under test. The first round
        // draws k from 0 to 9 and swaps it with slot 9, the next draws from 0 to 8 and swaps with
        // slot 8, down to two entries.
        for (int n = 10; n > 1;) {
            const int k = replay.NextInt(n);
            --n;
            std::swap(shuffled[static_cast<std::size_t>(k)], shuffled[static_cast<std::size_t>(n)]);
        }

        BotCalculationLogicV5::ValidateCommands(commands, 3, random);

        ASSERT_EQ(commands.size(), 4u);
        const std::vector<int> expected{shuffled[0], shuffled[1], shuffled[2], shuffled[9]};
        std::vector<int> kept;
        for (const BotCommand& command : commands) {
            kept.push_back(command.Target);
        }
        EXPECT_EQ(kept, expected) << "seed " << seed;
    }
}

TEST(BotCalculationLogicV5Test, AListNoLongerThanTheCombinationsIsOnlyShuffled) {
    std::vector<BotCommand> commands = TenCommands();
    BotsRandom random(5);
    BotCalculationLogicV5::ValidateCommands(commands, 10, random);
    EXPECT_EQ(commands.size(), 10u);
}

TEST(BotCalculationLogicV5Test, TheRankedDrawFollowsCommandInDecisionOrder) {
    // Weights in list order 1, 5, 3, 4: by weight the order is 1, 3, 2, 0.
    const std::vector<BotDecisionData> decisions{{0, 1.0f}, {1, 5.0f}, {2, 3.0f}, {3, 4.0f}};
    // One buffer serves all the calls in this test, so a pick must not depend on what an earlier
    // call left in it.
    std::vector<int> order;
    // With 0 or 1 there is only the top rank to choose from, so the pick is index 1, of weight 5,
    // whatever the seed.
    for (int commandInDecisionOrder : {0, 1}) {
        for (std::uint32_t seed = 1; seed <= 30; ++seed) {
            BotsRandom random(seed);
            EXPECT_EQ(
                BotCalculationLogicV5::GetBestDecision(decisions, order, commandInDecisionOrder, random), 1);
        }
    }
    bool sawSecond = false;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        BotsRandom random(seed);
        BotsRandom replay(seed);
        // The first draw sets how deep the second may reach. A value of 0 or 1 leaves just the
        // best candidate; 2 admits the two best, index 1 with weight 5 and index 3 with weight 4.
        // Index 2, ranked third, can't come up, since NextInt(3) ends at 2.
        const int a = replay.NextInt(3);
        const int pick = BotCalculationLogicV5::GetBestDecision(decisions, order, 3, random);
        if (a < 2) {
            EXPECT_EQ(pick, 1) << "seed " << seed;
        } else {
            EXPECT_TRUE(pick == 1 || pick == 3) << "seed " << seed;
            // Without this check a pick that always took the best would pass every seed.
            sawSecond = sawSecond || pick == 3;
        }
    }
    EXPECT_TRUE(sawSecond);
    // Equal weights keep the list order.
    const std::vector<BotDecisionData> ties{{0, 2.0f}, {1, 2.0f}};
    BotsRandom random(3);
    EXPECT_EQ(BotCalculationLogicV5::GetBestDecision(ties, order, 0, random), 0);
}

TEST(BotCalculationLogicV5Test, TheMaskFollowsForcesGroupsAndThreats) {
    struct Case {
        float ownPopulation;
        int groups;
        bool attacked;
        ECommandType mask;
    };
    // Attack needs fighters at home, while Defence needs a threat and is offered even with none at
    // home. The last case has both forces and a threat, yet 255 groups already on the way leave
    // only Wait.
    const Case cases[] = {
        {10.0f, 0, false, ECommandType::Wait | ECommandType::Attack},
        {0.0f, 0, false, ECommandType::Wait},
        {0.0f, 0, true, ECommandType::Wait | ECommandType::Defence},
        {10.0f, 255, true, ECommandType::Wait},
    };
    for (const Case& c : cases) {
        BotSimulationState state = MakeState({{PlayerType::Second, c.ownPopulation, 0.0f},
                                              {PlayerType::Second, c.ownPopulation, 6.0f},
                                              {PlayerType::Player, 10.0f, 12.0f}});
        state.GroupsCount = c.groups;
        if (c.attacked) {
            state.Groups[0].Owner = PlayerType::Player;
            state.Groups[0].Target = 0;
            // The enemy group takes part only if the count covers slot 0. Taking the maximum
            // raises 0 to 1 and leaves 255 as it is.
            state.GroupsCount = std::max(state.GroupsCount, 1);
        }
        EXPECT_EQ(BotCalculationLogicV5::GetAvailableCommands(PlayerType::Second, state), c.mask)
            << c.ownPopulation << " " << c.groups;
    }
}

TEST(BotCalculationLogicV5Test, ExpectedCaptureTimeFollowsTheTargetsFall) {
    // 10 at contact 1 s, 4 left at 4 s: 2 a second, so 10 / 2 + 1 = 6 s.
    EXPECT_FLOAT_EQ(BotCalculationLogicV5::EstimateExpectedCaptureTime(4.0f, 1.0f, 10.0f, 4.0f), 6.0f);
    // Each of these has no usable rate and gives -1: no contact at all, contact only at the end so
    // that no time remains to measure, and a target that grew from 10 to 12.
    EXPECT_FLOAT_EQ(BotCalculationLogicV5::EstimateExpectedCaptureTime(4.0f, -1.0f, 10.0f, 4.0f), -1.0f);
    EXPECT_FLOAT_EQ(BotCalculationLogicV5::EstimateExpectedCaptureTime(4.0f, 4.0f, 10.0f, 4.0f), -1.0f);
    EXPECT_FLOAT_EQ(BotCalculationLogicV5::EstimateExpectedCaptureTime(4.0f, 1.0f, 10.0f, 12.0f), -1.0f);
    // The limit is the traced time plus the extrapolation, 4 + 2 = 6 s, and a capture at exactly 6
    // still counts.
    EXPECT_TRUE(BotCalculationLogicV5::IsExpectedCaptureInRange(6.0f, 4.0f, 2.0f));
    EXPECT_FALSE(BotCalculationLogicV5::IsExpectedCaptureInRange(6.5f, 4.0f, 2.0f));
    // The first time must lie strictly after the second: 5 against 4 passes, while an equal time
    // or the -1 of an event that never came fails.
    EXPECT_TRUE(BotCalculationLogicV5::IsTargetDecreasingAtEnd(5.0f, 4.0f));
    EXPECT_FALSE(BotCalculationLogicV5::IsTargetDecreasingAtEnd(-1.0f, 4.0f));
    EXPECT_FALSE(BotCalculationLogicV5::IsTargetDecreasingAtEnd(4.0f, 4.0f));
}

// The same state is passed as start and end, so the score is 0 without a capture and any other
// value comes from the virtual capture alone.
TEST(BotCalculationLogicV5Test, AVirtualCaptureMovesABuildingAndItsSpawnBetweenCamps) {
    const BotSimulationState state = MakeState({{PlayerType::Second, 10.0f, 0.0f},
                                                {PlayerType::Neutral, 10.0f, 6.0f},
                                                {PlayerType::Player, 10.0f, 12.0f},
                                                {PlayerType::Third, 10.0f, 18.0f}});
    BotPresetV5Data settings = Settings();
    const float none = BotCalculationLogicV5::CalculateStateScore(
        state, state, PlayerType::Second, PlayerType::Player, settings, VirtualCapture{});
    EXPECT_FLOAT_EQ(none, 0.0f);
    // A neutral building: +1 building, +1 spawn for the bot, -1 and -1 for the neutral camp.
    const float neutral =
        BotCalculationLogicV5::CalculateStateScore(state, state, PlayerType::Second, PlayerType::Player,
                                                   settings, VirtualCapture{true, PlayerType::Neutral, 1.0f});
    // The bot gains 1 building of 4 and 1 spawn: 0.25 + 1 = 1.25 at factors of 1. The neutral
    // camp's lost quarter at -0.2 adds 0.05, and its spawn loss adds nothing because that factor
    // is 0.
    EXPECT_NEAR(neutral, 1.25f + 0.05f, 1e-5f);
    // The main enemy's building weighs more than another bot's.
    const float main =
        BotCalculationLogicV5::CalculateStateScore(state, state, PlayerType::Second, PlayerType::Player,
                                                   settings, VirtualCapture{true, PlayerType::Player, 1.0f});
    const float other =
        BotCalculationLogicV5::CalculateStateScore(state, state, PlayerType::Second, PlayerType::Player,
                                                   settings, VirtualCapture{true, PlayerType::Third, 1.0f});
    // The losing camp's change of -1.25 is weighed at -1 for the main enemy, which adds 1.25, but
    // at -0.5 for another bot, which adds 0.625.
    EXPECT_NEAR(main, 1.25f + 1.25f, 1e-5f);
    EXPECT_NEAR(other, 1.25f + 0.625f, 1e-5f);
}

TEST(BotCalculationLogicV5Test, WaitBearsTheFullTimePenaltyAndAMoveThatArrivesEarlyLess) {
    const BotSimulationState state =
        MakeState({{PlayerType::Second, 20.0f, 0.0f}, {PlayerType::Neutral, 2.0f, 10.0f}});
    const auto infos = InfosOf(state);
    BotPresetV5Data settings = Settings();
    BotSimulationState work;
    const float wait = BotCalculationLogicV5::CalculateCommandScore(
        PlayerType::Second, infos, state, BotCommand::WAIT, PlayerType::Neutral, settings, 4.0f, 0.5f, work);
    // Nothing changes in a wait but production; the penalty is the whole factor.
    const float waitState = BotCalculationLogicV5::CalculateStateScore(
        state, work, PlayerType::Second, PlayerType::Neutral, settings, VirtualCapture{});
    // The time factor of 0.1 is taken off before the interest is applied, and the expected value
    // must keep that order.
    EXPECT_NEAR(wait, BotCommandInterestService::ApplyInterestToScore(waitState - 0.1f, 1.0f, 1.0f), 1e-5f);
    const float attack = BotCalculationLogicV5::CalculateCommandScore(
        PlayerType::Second, infos, state, Send(ECommandType::Attack_Neutral, {0}, 1), PlayerType::Neutral,
        settings, 4.0f, 0.5f, work);
    // The capture of the neutral building outweighs the wait.
    EXPECT_GT(attack, wait);
}

// Weights are compared for exact equality, so the whole calculation has to repeat, not just the
// choice. The second run uses the scratch of the first after a reset, so leftovers that influenced
// a search would show up here.
TEST(BotCalculationLogicV5Test, ASearchIsTheSameForTheSameSnapshotSettingsAndSeed) {
    const BotSimulationState state = MakeState({{PlayerType::Second, 20.0f, 0.0f},
                                                {PlayerType::Second, 12.0f, 6.0f},
                                                {PlayerType::Neutral, 5.0f, 12.0f},
                                                {PlayerType::Neutral, 9.0f, 18.0f},
                                                {PlayerType::Player, 15.0f, 24.0f},
                                                {PlayerType::Third, 14.0f, 30.0f}});
    const auto infos = InfosOf(state);
    BotCommandInterestService interest({});
    BotPresetV5Data settings = Settings();
    settings.MaxCommandsCombinations = 5;
    settings.CommandInDecisionOrder = 3;
    BotSearchScratch scratch;
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
        BotsRandom first(seed);
        scratch.Reset();
        const auto a =
            BotCalculationLogicV5::Calculate(PlayerType::Second, PlayerType::Player, settings, infos, state,
                                             interest, first, scratch, platform::CancellationToken{});
        // Five combinations and the extra last candidate of the shuffled list make six scored
        // decisions.
        EXPECT_EQ(scratch.Decisions.size(), 6u);
        BotsRandom second(seed);
        scratch.Reset();
        const auto b =
            BotCalculationLogicV5::Calculate(PlayerType::Second, PlayerType::Player, settings, infos, state,
                                             interest, second, scratch, platform::CancellationToken{});
        EXPECT_EQ(a.Weight, b.Weight);
        EXPECT_EQ(a.Command.Type, b.Command.Type);
        EXPECT_EQ(a.Command.Target, b.Command.Target);
        EXPECT_TRUE(std::ranges::equal(a.Command.SourceIds(), b.Command.SourceIds()));
    }
}

}  // namespace
