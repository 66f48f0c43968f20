/*
 * Plays a bot's scripted opening steps on small battles: waits that react to another owner's
 * action, the choice of targets and sources, the building of send commands, and the wait-then-send
 * steps that join these parts. A test lays out a map with Play, acts through the events bus or a
 * building, advances frames with Step, then reads the returned task or the commands caught by the
 * dispatcher's callback. Building indices in the assertions are positions in the list given to
 * Play, so reordering a map changes the expected numbers.
 */
#include <array>
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "battle/events/BuildingsEventsBus.h"
#include "bots/debuts/DebutDecisionDispatcher.h"
#include "bots/debuts/DebutStepActionContext.h"
#include "bots/debuts/steps/WaitAndSendDebutSteps.h"
#include "bots/debuts/toolkit/BotDebutTargetSelector.h"
#include "bots/debuts/toolkit/DebutPlayerActionWaitExecutor.h"
#include "bots/debuts/toolkit/DebutSendCommandBuilder.h"
#include "bots/support/BotsBattle.h"
#include "platform/async/CancellationTokenSource.h"

namespace {

using app::PlayerType;
using namespace brevok::Bots;

class DebutStepToolkitTest : public ::testing::Test {
protected:
    brevok::Gameplays::BuildingsEventsBus& Bus() {
        return _battle.Context.Resolve<brevok::Gameplays::BuildingsEventsBus>();
    }

    bots_testing::BotsBattle _battle;
};

TEST_F(DebutStepToolkitTest, OwnerActionWaitsCountOnlyTheOwnersTheyReactTo) {
    _battle.Play({{PlayerType::Second, 10},
                  {PlayerType::Player, 10},
                  {PlayerType::Third, 10},
                  {PlayerType::Neutral, 3}});
    struct Case {
        EOwnerDebutActionType action;
        int from;
        int to;
        bool done;
    };
    // The two flags passed with these cases are true and false: an action of the player counts,
    // one of another bot does not. ATTACK_OWNER also looks at the target, so 1->2 is ignored while
    // 1->0 hits the waiting owner.
    const Case cases[] = {
        {EOwnerDebutActionType::SENT_FIGHTERS, 2, 3, false},  // a bot's send
        {EOwnerDebutActionType::SENT_FIGHTERS, 1, 3, true},   // the player's, to anyone
        {EOwnerDebutActionType::ATTACK_OWNER, 1, 2, false},   // the player against another bot
        {EOwnerDebutActionType::ATTACK_OWNER, 1, 0, true},
    };
    for (const Case& c : cases) {
        platform::Task<bool> wait = DebutPlayerActionWaitExecutor::WaitUntilPlayerActionAsync(
            c.action, true, false, PlayerType::Second, Bus(), {});
        Bus().InvokeFighterSent(_battle.At(c.from), _battle.At(c.to), 3);
        _battle.Context.Step(1);
        // Status is compared with Completed itself, so a wait that ended by fault or cancellation
        // would not pass as done.
        EXPECT_EQ(wait.Status() == platform::TaskStatus::Completed, c.done) << c.from << "->" << c.to;
        // The player's send at building 0 satisfies both action kinds. It shows that the ignored
        // send left the wait alive, and it leaves no pending wait on the shared bus for the next
        // case.
        if (!c.done) {
            Bus().InvokeFighterSent(_battle.At(1), _battle.At(0), 3);
            _battle.Context.Step(1);
            EXPECT_TRUE(wait.IsCompleted());
        }
    }
}

TEST_F(DebutStepToolkitTest, ALostBuildingWaitIgnoresANeutralisedBuildingAndReactingToNoOneFails) {
    _battle.Play({{PlayerType::Second, 10}, {PlayerType::Player, 10}});
    platform::CancellationTokenSource cancel;
    platform::Task<bool> wait = DebutPlayerActionWaitExecutor::WaitUntilPlayerActionAsync(
        EOwnerDebutActionType::LOST_BUILDING, true, true, PlayerType::Second, Bus(), cancel.Token());

    // Building 0 is the only one Second owns, and both flags are on, yet the wait stays pending: a
    // building that turns neutral was not taken by anyone.
    _battle.At(0).Neutralize();
    _battle.Context.Step(1);
    EXPECT_EQ(wait.Status(), platform::TaskStatus::Pending);
    // Nothing else on this map would end the wait. Only the fact that it ended is asserted, not
    // whether it counts as cancelled.
    cancel.Cancel();
    _battle.Context.Step(1);
    ASSERT_TRUE(wait.IsCompleted());

    platform::Task<bool> none = DebutPlayerActionWaitExecutor::WaitUntilPlayerActionAsync(
        EOwnerDebutActionType::SENT_FIGHTERS, false, false, PlayerType::Second, Bus(), {});
    // The fault can be read straight after the call, with no Step. The same two false flags are
    // fine with NONE below, which has nothing to wait for and is complete at once.
    EXPECT_TRUE(none.IsFaulted());
    platform::Task<bool> nothing = DebutPlayerActionWaitExecutor::WaitUntilPlayerActionAsync(
        EOwnerDebutActionType::NONE, false, false, PlayerType::Second, Bus(), {});
    EXPECT_TRUE(nothing.IsCompleted());
}

TEST_F(DebutStepToolkitTest, TargetSelectionFallsBackToTheMainEnemy) {
    // Second at 0 and 6, neutral at 12, Player at 18 (population 9) and 24 (population 4).
    _battle.Play({{PlayerType::Second, 10},
                  {PlayerType::Second, 7},
                  {PlayerType::Neutral, 3},
                  {PlayerType::Player, 9},
                  {PlayerType::Player, 4}});
    const auto buildings = _battle.Buildings();

    // The fourth argument is a rank by distance, counted from zero. From building 0 the neutral is
    // 12 away and the Player buildings 18 and 24, so rank 0 gives index 2 and rank 2 gives index
    // 4.
    EXPECT_EQ(BotDebutTargetSelector::FindNearestTargetIndex(buildings, PlayerType::Second, 0, 0, true, true,
                                                             false),
              2);
    EXPECT_EQ(BotDebutTargetSelector::FindNearestTargetIndex(buildings, PlayerType::Second, 0, 2, true, true,
                                                             false),
              4);
    // Rank 2 with only two candidates: none, and the main enemy stands in.
    EXPECT_EQ(BotDebutTargetSelector::FindNearestTargetIndex(buildings, PlayerType::Second, 0, 2, true, false,
                                                             true),
              -1);
    EXPECT_EQ(DebutSendCommandBuilder::ResolveTargetIndex(buildings, PlayerType::Second, 0, 2, false, false,
                                                          true, false, true),
              3);
    // Index 3 is both the nearer and the more populous of the two Player buildings, so this map
    // does not tell which of the two decides.
    EXPECT_EQ(BotDebutTargetSelector::FindMainEnemyBuildingIndex(buildings, PlayerType::Second), 3);
    // Source 9 lies outside the five buildings and gives -1, the same answer as no target.
    EXPECT_EQ(
        BotDebutTargetSelector::FindNearestTargetIndex(buildings, PlayerType::Second, 9, 0, true, true, true),
        -1);

    // Three sources asked of two owned buildings: two written, and no command.
    std::array<int, 4> buffer{};
    // The result is the number of slots written, strongest first: population 10 at index 0, then 7
    // at index 1. Readers must stop at that count, since a zero in an unused slot looks like
    // building 0.
    EXPECT_EQ(BotDebutTargetSelector::CollectStrongestOwnedBuildingIndices(buildings, PlayerType::Second, 3,
                                                                           buffer),
              2);
    EXPECT_EQ(buffer[0], 0);
    EXPECT_EQ(buffer[1], 1);
    BotCommand command;
    EXPECT_FALSE(DebutSendCommandBuilder::TryCreateSendCommand(buildings, PlayerType::Second, buffer, 3, 0,
                                                               false, false, true, true, true, command));
    // With two sources the command goes through. Rank 0 from the first source is the neutral at
    // index 2, and the command type follows from who owns that target.
    ASSERT_TRUE(DebutSendCommandBuilder::TryCreateSendCommand(buildings, PlayerType::Second, buffer, 2, 0,
                                                              false, false, true, true, true, command));
    EXPECT_EQ(command.Type, ECommandType::Attack_Neutral);
    EXPECT_EQ(command.SourcesCount, 2);
    EXPECT_EQ(command.Target, 2);
}

TEST_F(DebutStepToolkitTest, NoOtherOwnerLeavesNoMainEnemy) {
    _battle.Play({{PlayerType::Second, 10}, {PlayerType::Neutral, 3}});
    // A neutral building is no enemy, so callers must be ready for -1 even while there are still
    // buildings to capture.
    EXPECT_EQ(BotDebutTargetSelector::FindMainEnemyBuildingIndex(_battle.Buildings(), PlayerType::Second),
              -1);
}

TEST_F(DebutStepToolkitTest, DefenceWithTwoSourcesNeedsThreeBuildingsAndFeedsTheWeakest) {
    _battle.Play({{PlayerType::Second, 10},
                  {PlayerType::Second, 3},
                  {PlayerType::Neutral, 3},
                  {PlayerType::Second, 8}});
    WaitAndDefenceDebutStepActionConfig config;
    config._sourceCount = 2;
    config._abortWhenAttacked = false;
    std::vector<BotCommand> sent;
    // The callback holds a reference to sent, which is declared first and so outlives the
    // dispatcher.
    DebutDecisionDispatcher dispatcher([&](const BotCommand& command) { sent.push_back(command); }, [] {});
    const DebutStepActionContext context(PlayerType::Second, _battle.Buildings(), dispatcher,
                                         [] { return false; });

    auto action = config.CreateLogic(_battle.Context.Container());
    platform::Task<EDebutStepActionCompletion> run = action->ExecuteAsync(context, {});
    _battle.Context.Step(2);

    ASSERT_TRUE(run.IsCompleted());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Type, ECommandType::Defence);
    EXPECT_EQ(sent[0].Target, 1);
    // The weakest building, index 1 with population 3, is the target, so two sources need a third
    // building to feed. The sources come strongest first: 10 at index 0, then 8 at index 3.
    EXPECT_EQ(std::vector<int>(sent[0].Sources->begin(), sent[0].Sources->end()), (std::vector<int>{0, 3}));
}

TEST_F(DebutStepToolkitTest, AttackWithSixSourcesUsesFourAndWaitsForFourBuildings) {
    _battle.Play({{PlayerType::Second, 10},
                  {PlayerType::Second, 10},
                  {PlayerType::Second, 10},
                  {PlayerType::Neutral, 2}});
    WaitAndAttackDebutStepActionConfig config;
    config._sourceCount = 6;
    config._abortWhenAttacked = false;
    std::vector<BotCommand> sent;
    DebutDecisionDispatcher dispatcher([&](const BotCommand& command) { sent.push_back(command); }, [] {});
    const DebutStepActionContext context(PlayerType::Second, _battle.Buildings(), dispatcher,
                                         [] { return false; });
    auto action = config.CreateLogic(_battle.Context.Container());

    platform::CancellationTokenSource cancel;
    // This run needs a real token because it is expected never to finish by itself on three
    // buildings.
    platform::Task<EDebutStepActionCompletion> run = action->ExecuteAsync(context, cancel.Token());
    _battle.Context.Step(10);
    EXPECT_EQ(run.Status(), platform::TaskStatus::Pending);
    // Three buildings never make it ready; the next map has four.
    cancel.Cancel();
    _battle.Context.Step(1);
    EXPECT_NE(run.Status(), platform::TaskStatus::Pending);

    _battle.Play({{PlayerType::Second, 10},
                  {PlayerType::Second, 10},
                  {PlayerType::Second, 10},
                  {PlayerType::Second, 10},
                  {PlayerType::Neutral, 2}});
    // The first context was built from the old map's buildings, so the new map needs a new
    // context. The dispatcher, and with it the sent list, is shared by both runs.
    const DebutStepActionContext bigger(PlayerType::Second, _battle.Buildings(), dispatcher,
                                        [] { return false; });
    auto second = config.CreateLogic(_battle.Context.Container());
    platform::Task<EDebutStepActionCompletion> ready = second->ExecuteAsync(bigger, {});
    _battle.Context.Step(2);

    ASSERT_TRUE(ready.IsCompleted());
    // One command in the shared list also proves that the cancelled run sent nothing.
    ASSERT_EQ(sent.size(), 1u);
    // Six configured sources are cut to four, which is also the number of owned buildings the step
    // waits for. Index 4 is the only building Second does not own.
    EXPECT_EQ(sent[0].SourcesCount, 4);
    EXPECT_EQ(sent[0].Target, 4);
}

}  // namespace
