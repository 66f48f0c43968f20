/*
 * Checks the forward simulation that bots use to judge a command: a command turns population into
 * groups, and tracing then moves time on, with production, bursts, collisions and arrivals. Most
 * tests build a small state with buildings on a line, run a command on it and read the same state
 * back, since the simulator changes it in place. A group counts the units already on their way in
 * Amount and those still to leave in TargetAmount. Tests that need only one of these stages call
 * it directly, so the others cannot disturb the figures.
 */
#include "bots/simulation/BotStateSimulator.h"

#include <cmath>
#include <stdexcept>

#include <gtest/gtest.h>

#include "bots/simulation/BotBuildingsUtility.h"
#include "bots/simulation/BotGroupsUtility.h"
#include "bots/support/StateBuilder.h"

namespace {

using app::PlayerType;
using bots_testing::MakeState;
using bots_testing::Send;
using brevok::Bots::BotCommand;
using brevok::Bots::BotSimulationState;
using brevok::Bots::BotStateSimulator;
using brevok::Bots::ECommandType;
using brevok::Bots::SimulationBotPresetData;
namespace Extensions = brevok::Bots::Extensions;

constexpr SimulationBotPresetData NoCollisions{10, false};
// Differs from the preset above only in the flag, so a test picks whether opposing groups can
// fight on the way.
constexpr SimulationBotPresetData Collisions{10, true};

TEST(BotStateSimulatorTest, SendPopulationFollowsTheTable) {
    struct Case {
        int population;
        bool partial;
        int sent;
    };
    // A partial send is half the population, rounded down but never below 1 while there is anyone
    // to send: 7 gives 3, 3 gives 1, and 1 still gives 1. An empty building sends 0.
    const Case cases[] = {{0, false, 0}, {1, false, 1}, {1, true, 1},
                          {3, true, 1},  {7, true, 3},  {7, false, 7}};
    for (const Case& c : cases) {
        EXPECT_EQ(BotStateSimulator::CalculateSendPopulation(c.population, c.partial), c.sent)
            << c.population << (c.partial ? " partial" : "");
    }
    // 0.9 is truncated to 0 before it gets here.
    EXPECT_EQ(BotStateSimulator::CalculateSendPopulation(static_cast<int>(0.9f), false), 0);
}

TEST(BotStateSimulatorTest, TheFirstBurstIsOneWaveOrTheWholeSendUnderAVisualCap) {
    struct Case {
        int cap;
        int firstBurst;
        int remaining;
    };
    // Without a cap in the way, 12 units leave as a wave of 5 with 7 still to go. With a cap of 4
    // the whole 12 leave at once, so nothing is left for later bursts.
    const Case cases[] = {{std::numeric_limits<int>::max(), 5, 7}, {4, 12, 0}};
    for (const Case& c : cases) {
        BotSimulationState state =
            MakeState({{PlayerType::Second, 12.0f, 0.0f}, {PlayerType::Neutral, 3.0f, 20.0f}}, c.cap);

        BotStateSimulator::ExecuteCommand(state, Send(ECommandType::Attack_Neutral, {0}, 1));

        ASSERT_EQ(state.GroupsCount, 1);
        EXPECT_EQ(state.Groups[0].Amount, c.firstBurst);
        EXPECT_EQ(state.Groups[0].TargetAmount, c.remaining);
        EXPECT_TRUE(state.Groups[0].IsSimulation);
        // The source pays for a wave when it leaves and not for the whole send up front: 12 - 5
        // leaves 7 in the first case, 12 - 12 leaves 0 in the second.
        EXPECT_FLOAT_EQ(state.Buildings[0].CurrentPopulation, 12.0f - static_cast<float>(c.firstBurst));
    }
}

TEST(BotStateSimulatorTest, BurstsLeaveEveryBurstDelayAndPauseWhileTheSourceIsLost) {
    BotSimulationState state =
        MakeState({{PlayerType::Second, 12.0f, 0.0f}, {PlayerType::Neutral, 3.0f, 100.0f}});
    BotStateSimulator::ExecuteCommand(state, Send(ECommandType::Attack_Neutral, {0}, 1));

    // The second argument is the current time and not a time step. At 0.1 the next wave is not due
    // yet, so the group keeps its first 5.
    Extensions::BotBuildingsUtility::CalculateBuildingsToGroupAmount(state, 0.1f);
    EXPECT_EQ(state.Groups[0].Amount, 5);
    Extensions::BotBuildingsUtility::CalculateBuildingsToGroupAmount(state, 0.25f);
    EXPECT_EQ(state.Groups[0].Amount, 10);
    EXPECT_EQ(state.Groups[0].TargetAmount, 2);

    // With the source in other hands, the burst due at 0.5 is held back, but the 2 units still to
    // go are not cancelled.
    state.Buildings[0].Owner = PlayerType::Player;
    Extensions::BotBuildingsUtility::CalculateBuildingsToGroupAmount(state, 0.5f);
    EXPECT_EQ(state.Groups[0].Amount, 10);
    EXPECT_EQ(state.Groups[0].TargetAmount, 2);

    state.Buildings[0].Owner = PlayerType::Second;
    Extensions::BotBuildingsUtility::CalculateBuildingsToGroupAmount(state, 0.75f);
    // Once the source is back, the last wave carries only the 2 that remain, not a full 5, and the
    // source's last action moves to the time of that wave.
    EXPECT_EQ(state.Groups[0].Amount, 12);
    EXPECT_EQ(state.Groups[0].TargetAmount, 0);
    EXPECT_FLOAT_EQ(state.Buildings[0].LastActionTimestamp, 0.75f);
}

TEST(BotStateSimulatorTest, ArrivalsEqualToTheDefendersLeaveTheOwnerOneMoreCaptures) {
    struct Case {
        float defenders;
        PlayerType owner;
        float population;
    };
    // The attack brings 5 units. Against 5 defenders the building drops to 0 but stays Neutral;
    // against 4 it changes hands with 5 - 4 = 1 unit inside.
    const Case cases[] = {{5.0f, PlayerType::Neutral, 0.0f}, {4.0f, PlayerType::Second, 1.0f}};
    for (const Case& c : cases) {
        BotSimulationState state =
            MakeState({{PlayerType::Second, 5.0f, 0.0f}, {PlayerType::Neutral, c.defenders, 1.0f}});
        BotStateSimulator::ExecuteCommand(state, Send(ECommandType::Attack_Neutral, {0}, 1));
        // Production is turned off so that the population after the landing is the result of the
        // fight alone.
        state.Buildings[1].StateInfo.SpawnRate = 0.0f;

        // 1 unit at speed 10 arrives within the first 0.1 s step.
        BotStateSimulator::TraceState(PlayerType::Second, bots_testing::InfosOf(state), state, NoCollisions,
                                      0.1f);

        EXPECT_EQ(state.Buildings[1].Owner, c.owner);
        EXPECT_FLOAT_EQ(state.Buildings[1].CurrentPopulation, c.population);
        EXPECT_EQ(state.Groups[0].Amount, 0);
        if (c.owner == PlayerType::Second) {
            // A captured building produces with the capturer's figures.
            EXPECT_EQ(state.Buildings[1].StateInfo.Owner, PlayerType::Second);
        }
        // Once the group has landed and holds no units, the command is not reported as reached,
        // whether the building was captured or not.
        EXPECT_TRUE(BotStateSimulator::IsTargetReached(PlayerType::Second, state, state.Timestamp,
                                                       Send(ECommandType::Attack_Neutral, {0}, 1)) == false);
    }
}

TEST(BotStateSimulatorTest, OpposingGroupsThatCollideLoseTheSmallerAmountBoth) {
    BotSimulationState state =
        MakeState({{PlayerType::Second, 0.0f, 0.0f}, {PlayerType::Player, 0.0f, 10.0f}});
    // Both groups are written straight into the slots, so their amounts can differ freely without
    // a source building having to pay for them.
    brevok::Bots::GroupModel a;
    a.Owner = PlayerType::Second;
    a.Source = 0;
    a.Target = 1;
    a.SourcePoint = {0.0f, 0.0f};
    a.TargetPoint = {10.0f, 0.0f};
    a.StateInfo = state.Buildings[0].StateInfo;
    a.Amount = 10;
    // The copy keeps whatever is not set below the same in both groups. Owner, endpoints and
    // amount are then replaced, so the two walk the same line towards each other.
    brevok::Bots::GroupModel b = a;
    b.Owner = PlayerType::Player;
    b.Source = 1;
    b.Target = 0;
    b.SourcePoint = {10.0f, 0.0f};
    b.TargetPoint = {0.0f, 0.0f};
    b.StateInfo = state.Buildings[1].StateInfo;
    b.Amount = 4;
    state.Groups[0] = a;
    state.Groups[1] = b;
    // The count has to be set by hand, because writing to the slots does not change it.
    state.GroupsCount = 2;

    BotStateSimulator::TraceState(PlayerType::Second, bots_testing::InfosOf(state), state, Collisions, 0.1f);

    // Both sides lose the smaller amount, 4, so 10 against 4 leaves 6 and 0.
    EXPECT_EQ(state.Groups[0].Amount, 6);
    EXPECT_EQ(state.Groups[1].Amount, 0);
}

TEST(BotStateSimulatorTest, TracingRunsFloorOfDurationOverStepPlusOneSteps) {
    struct Case {
        float duration;
        float timestamp;
    };
    // With steps of 0.5, a duration of 0 still runs one step, 0.5 runs two, and 1.2 runs
    // floor(2.4) + 1 = 3 and ends at 1.5. A negative duration or NaN runs none and leaves the time
    // at 0.
    const Case cases[] = {{-1.0f, 0.0f}, {std::nanf(""), 0.0f}, {0.0f, 0.5f}, {0.5f, 1.0f}, {1.2f, 1.5f}};
    for (const Case& c : cases) {
        BotSimulationState state = MakeState({{PlayerType::Second, 3.0f, 0.0f}});
        EXPECT_FLOAT_EQ(BotStateSimulator::TraceState(PlayerType::Second, bots_testing::InfosOf(state), state,
                                                      NoCollisions, c.duration, 0.5f),
                        c.timestamp)
            << c.duration;
    }
    BotSimulationState state = MakeState({{PlayerType::Second, 3.0f, 0.0f}});
    // A step that is not positive traces nothing instead of looping forever.
    EXPECT_EQ(BotStateSimulator::TraceState(PlayerType::Second, bots_testing::InfosOf(state), state,
                                            NoCollisions, 1.0f, 0.0f),
              0.0f);
}

TEST(BotStateSimulatorTest, ABuildingThatJustSentDoesNotProduceForHalfASecond) {
    BotSimulationState state =
        MakeState({{PlayerType::Second, 10.0f, 0.0f}, {PlayerType::Neutral, 3.0f, 100.0f}});
    state.Buildings[0].StateInfo.SpawnRate = 2.0f;
    BotStateSimulator::ExecuteCommand(state, Send(ECommandType::Attack_Neutral, {0}, 1, true));
    const float afterSend = state.Buildings[0].CurrentPopulation;
    const auto infos = bots_testing::InfosOf(state);

    // Called without a step size, tracing advances by the whole duration at once. The durations
    // are exact in binary, so the three calls add up to precisely 0.5, the moment the pause ends.
    BotStateSimulator::TraceState(PlayerType::Second, infos, state, NoCollisions, 0.125f);
    BotStateSimulator::TraceState(PlayerType::Second, infos, state, NoCollisions, 0.25f);
    EXPECT_FLOAT_EQ(state.Buildings[0].CurrentPopulation, afterSend);
    // 0.5 s after the send (no burst is left: the partial send of 5 left in one wave).
    BotStateSimulator::TraceState(PlayerType::Second, infos, state, NoCollisions, 0.125f);
    EXPECT_FLOAT_EQ(state.Timestamp, 0.5f);
    // Only the last call produces: a rate of 2.0 over 0.125 s gives 0.25. The 0.375 s before it
    // are not made up for.
    EXPECT_FLOAT_EQ(state.Buildings[0].CurrentPopulation, afterSend + 0.25f);
}

TEST(BotStateSimulatorTest, WaitChangesNothingAndCountsAsReachedOtherTypesThrow) {
    BotSimulationState state = MakeState({{PlayerType::Second, 10.0f, 0.0f}});
    BotStateSimulator::ExecuteCommand(state, BotCommand::WAIT);
    EXPECT_EQ(state.GroupsCount, 0);
    EXPECT_FLOAT_EQ(state.Buildings[0].CurrentPopulation, 10.0f);
    EXPECT_TRUE(BotStateSimulator::IsTargetReached(PlayerType::Second, state, 0.0f, BotCommand::WAIT));
    // A copy is changed, so the shared WAIT constant stays as it is.
    BotCommand odd = BotCommand::WAIT;
    odd.Type = ECommandType::Attack;
    // Caught by hand because the text of the error is checked as well as its type. It names both
    // the command type and the player.
    try {
        static_cast<void>(BotStateSimulator::IsTargetReached(PlayerType::Third, state, 0.0f, odd));
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Command type 'Attack' is not supported for player 'Third'");
    }
}

TEST(BotStateSimulatorTest, AReachedTargetNeedsAnArrivedSimulatedGroupOfTheCommandsSources) {
    BotSimulationState state =
        MakeState({{PlayerType::Second, 10.0f, 0.0f}, {PlayerType::Neutral, 30.0f, 10.0f}});
    const BotCommand command = Send(ECommandType::Attack_Neutral, {0}, 1);
    BotStateSimulator::ExecuteCommand(state, command);

    // The target is 10 units away at speed 10, so the group arrives after 1 s. The time is passed
    // in and the state is not traced, and with 30 defenders the 10 units could not capture the
    // building: reached means arrived, not taken.
    EXPECT_FALSE(BotStateSimulator::IsTargetReached(PlayerType::Second, state, 0.5f, command));
    EXPECT_TRUE(BotStateSimulator::IsTargetReached(PlayerType::Second, state, 1.0f, command));
    // Building 2 sent no group, so its command is not reached even at a time when the group from
    // building 0 has arrived.
    EXPECT_FALSE(BotStateSimulator::IsTargetReached(PlayerType::Second, state, 1.0f,
                                                    Send(ECommandType::Attack_Neutral, {2}, 1)));
}

TEST(BotStateSimulatorTest, ASendNeverWritesPastTheLastGroupSlot) {
    BotSimulationState state = MakeState({{PlayerType::Second, 10.0f, 0.0f},
                                          {PlayerType::Second, 10.0f, 5.0f},
                                          {PlayerType::Neutral, 3.0f, 10.0f}});
    // Leaves exactly one free slot for a command with two sources.
    state.GroupsCount = BotSimulationState::GROUPS_CAPACITY - 1;
    for (int i = 0; i < state.GroupsCount; ++i) {
        // The filler groups belong to the target building, so neither sender has an earlier group
        // of its own among them.
        state.Groups[static_cast<std::size_t>(i)].Source = 2;
    }

    const int refused =
        BotStateSimulator::ExecuteCommand(state, Send(ECommandType::Attack_Neutral, {0, 1}, 2));

    // The result is the number of sources that found no slot. Source 0 takes the last one and
    // source 1 is turned away.
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(state.GroupsCount, BotSimulationState::GROUPS_CAPACITY);
    EXPECT_EQ(state.Groups.size(), static_cast<std::size_t>(BotSimulationState::GROUPS_CAPACITY));
    // The refused source keeps its population.
    EXPECT_FLOAT_EQ(state.Buildings[1].CurrentPopulation, 10.0f);
}

TEST(BotStateSimulatorTest, ANewSendEndsTheSourcesEarlierSending) {
    BotSimulationState state =
        MakeState({{PlayerType::Second, 20.0f, 0.0f}, {PlayerType::Neutral, 3.0f, 100.0f}});
    BotStateSimulator::ExecuteCommand(state, Send(ECommandType::Attack_Neutral, {0}, 1));
    ASSERT_EQ(state.Groups[0].TargetAmount, 15);

    BotStateSimulator::ExecuteCommand(state, Send(ECommandType::Attack_Neutral, {0}, 1));

    // The first group gives up its 15 waiting units, which never left the building. The second
    // send therefore starts from a population of 15, sends a wave of 5 and has 10 to go.
    EXPECT_EQ(state.Groups[0].TargetAmount, 0);
    EXPECT_EQ(state.GroupsCount, 2);
    EXPECT_EQ(state.Groups[1].TargetAmount, 10);
}

TEST(BotGroupsUtilityTest, DistanceToASegmentClampsToItsEnds) {
    EXPECT_FLOAT_EQ(Extensions::BotGroupsUtility::DistancePointToLineSegment({0, 0}, {10, 0}, {5, 3}), 3.0f);
    // The point lies beyond the end at (10, 0), so the distance is taken from there: 3 across and
    // 4 up give 5. Measured to the endless line it would be 4.
    EXPECT_FLOAT_EQ(Extensions::BotGroupsUtility::DistancePointToLineSegment({0, 0}, {10, 0}, {13, 4}), 5.0f);
    // A zero-length segment measures from its end.
    EXPECT_FLOAT_EQ(Extensions::BotGroupsUtility::DistancePointToLineSegment({1, 1}, {1, 1}, {4, 5}), 5.0f);
}

}  // namespace
