/*
 * Exercises the scripted opening a bot plays before its normal decision loop, from choosing a
 * weighted preset to running, pausing, aborting and cancelling its steps. Some tests drive the
 * controller directly with Initialize followed by RunStepsAsync, one goes through the runtime
 * session, and the last ones run a complete bot logic. Time passes only when a test steps the
 * battle context, so waits are measured in frames. Presets and profiles are linked by raw
 * pointers, so each test declares them before the objects that use them and keeps them alive
 * throughout.
 */
#include "bots/debuts/BotDebutController.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "battle/waves/FightersWaveSpawner.h"
#include "bots/configs/BaseBotPreset.h"
#include "bots/configs/BotBehaviourConfig.h"
#include "bots/debuts/BotDebutConfigs.h"
#include "bots/debuts/BotDebutRuntimeSession.h"
#include "bots/debuts/DebutDecisionDispatcher.h"
#include "bots/debuts/DebutStepActionContext.h"
#include "bots/debuts/steps/WaitAndSendDebutSteps.h"
#include "bots/debuts/steps/WaitForPlayerActionDebutStep.h"
#include "bots/debuts/steps/WaitSecondsDebutStep.h"
#include "bots/random/BotsRandom.h"
#include "bots/support/TestBotLogic.h"

namespace {

using app::PlayerType;
using namespace brevok::Bots;

// Length of one simulated frame in seconds; 60 steps make one second of battle time.
constexpr double Frame = 1.0 / 60.0;

// The result owns its steps, while profiles keep only a raw pointer to it, so the caller has to
// hold on to the returned pointer.
std::unique_ptr<BotDebutPresetConfig> Preset(std::vector<std::unique_ptr<BaseDebutStepActionConfig>> steps,
                                             bool enabled = true) {
    auto preset = std::make_unique<BotDebutPresetConfig>();
    preset->Id = "debut";
    preset->_isEnabled = enabled;
    preset->_steps = std::move(steps);
    return preset;
}

std::unique_ptr<BaseDebutStepActionConfig> Wait(float seconds, bool abortWhenAttacked = true) {
    auto step = std::make_unique<WaitSecondsDebutStepActionConfig>();
    // The wait is a range; equal ends remove the random part and give an exact duration.
    step->_waitSeconds = {seconds, seconds};
    step->_abortWhenAttacked = abortWhenAttacked;
    return step;
}

// A vector of unique pointers cannot be built from a braced list, since initializer-list elements
// are copied and these can only be moved.
std::vector<std::unique_ptr<BaseDebutStepActionConfig>> One(std::unique_ptr<BaseDebutStepActionConfig> step) {
    std::vector<std::unique_ptr<BaseDebutStepActionConfig>> steps;
    steps.push_back(std::move(step));
    return steps;
}

class BotDebutControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The order fixes the ids used below: 0 is the bot's building, 1 the neutral one and 2 the
        // player's.
        _battle.Play(
            {{PlayerType::Second, 20, 1.0f, 40}, {PlayerType::Neutral, 6}, {PlayerType::Player, 10}});
    }

    BotDebutController MakeController() {
        return BotDebutController(_battle.Context.Resolve<BotsRandom>(), _battle.Context.Container());
    }
    // Tests the condition before each frame and once more after the last, so success on the final
    // step still counts. The default limit is 2000 frames, about 33 seconds of battle time, and
    // turns a hang into a failed assertion.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 2000) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            _battle.Context.Step(1, Frame);
        }
        return done();
    }

    bots_testing::BotsBattle _battle;
};

TEST_F(BotDebutControllerTest, WeightsPickTheirPresetsByTheSharedDraw) {
    auto first = Preset({});
    auto second = Preset({});
    BotDebutProfileConfig profile;
    // The weights add up to 4, so a draw from 0 to 3 picks the first preset on 0 and the second on
    // 1, 2 or 3.
    profile._entries = {{first.get(), 1}, {second.get(), 3}};
    auto& random = _battle.Context.Resolve<BotsRandom>();
    BotDebutController controller(random, _battle.Context.Container());

    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        random.Regenerate(seed);
        // A second generator with the same seed predicts the draw. This works only while
        // SelectPreset takes this very draw, with the same bounds, as its first one after the
        // reseed.
        BotsRandom replay(seed);
        const int draw = replay.NextInt(0, 4);
        EXPECT_EQ(controller.SelectPreset(&profile), draw == 0 ? first.get() : second.get()) << draw;
    }
    BotDebutProfileConfig nonPositive;
    nonPositive._entries = {{first.get(), 0}, {second.get(), -2}};
    // When no entry has a positive weight there is nothing to draw from, and the first entry is
    // returned.
    EXPECT_EQ(controller.SelectPreset(&nonPositive), first.get());
    EXPECT_EQ(controller.SelectPreset(nullptr), nullptr);
}

TEST_F(BotDebutControllerTest, NoPresetADisabledOneOrNoStepsCompleteAtOnce) {
    auto disabled = Preset(One(Wait(1.0f)), false);
    auto empty = Preset({});
    BotDebutProfileConfig disabledProfile;
    disabledProfile._entries = {{disabled.get(), 1}};
    BotDebutProfileConfig emptyProfile;
    emptyProfile._entries = {{empty.get(), 1}};
    BotDebutController controller(_battle.Context.Resolve<BotsRandom>(), _battle.Context.Container());

    controller.Initialize(nullptr);
    EXPECT_EQ(controller.LifecycleState(), EDebutLifecycleState::COMPLETED);
    controller.Initialize(&disabledProfile);
    EXPECT_EQ(controller.LifecycleState(), EDebutLifecycleState::COMPLETED);
    EXPECT_TRUE(controller.ShouldUseSimulation());

    controller.Initialize(&emptyProfile);
    // An enabled preset without steps does start, unlike a missing or disabled one, and completes
    // only when its steps are run.
    EXPECT_EQ(controller.LifecycleState(), EDebutLifecycleState::RUNNING);
    DebutDecisionDispatcher dispatcher([](const BotCommand&) {}, [] {});
    const DebutStepActionContext context(PlayerType::Second, _battle.Buildings(), dispatcher,
                                         [] { return false; });
    platform::Task<EDebutRunResult> run = controller.RunStepsAsync(context, {});
    // No frame has been stepped, so the empty run has to finish within the call itself.
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_EQ(controller.LifecycleState(), EDebutLifecycleState::COMPLETED);
}

TEST_F(BotDebutControllerTest, TheOwnersDeathOrTheBattlesStopCancelsOnlyARunningDebut) {
    auto preset = Preset(One(Wait(5.0f)));
    BotDebutProfileConfig profile;
    profile._entries = {{preset.get(), 1}};
    BotDebutRuntimeSession session(
        _battle.Context.Resolve<BotsRandom>(), _battle.Context.Resolve<brevok::Gameplays::ForcesBalance>(),
        _battle.Context.Resolve<brevok::Gameplays::GameplayStateController>(), _battle.Context.Container());
    session.SetLevelInfo(PlayerType::Second, _battle.Buildings(), &profile);
    session.Start();
    auto& forces = _battle.Context.Resolve<brevok::Gameplays::ForcesBalance>();

    // Another player's death must leave the debut alone; the session reacts to its own owner only.
    forces.PlayerDied.Invoke(PlayerType::Third);
    EXPECT_EQ(session.Controller().LifecycleState(), EDebutLifecycleState::RUNNING);
    // A paused debut counts as running here, so the owner's death still cancels it.
    session.Pause();
    forces.PlayerDied.Invoke(PlayerType::Second);
    EXPECT_EQ(session.Controller().LifecycleState(), EDebutLifecycleState::CANCELED);

    // A cancelled debut can be started again, which gives the stop event a running one to cancel.
    session.Start();
    _battle.Context.Resolve<brevok::Gameplays::GameplayStateController>().GameStopped.Invoke(
        brevok::Gameplays::StopType::Leave);
    EXPECT_EQ(session.Controller().LifecycleState(), EDebutLifecycleState::CANCELED);
    // Stop resets even a cancelled debut to its initial state, and the death signalled afterwards
    // must not move it from there.
    session.Stop();
    EXPECT_EQ(session.Controller().LifecycleState(), EDebutLifecycleState::NOT_STARTED);
    forces.PlayerDied.Invoke(PlayerType::Second);
    EXPECT_EQ(session.Controller().LifecycleState(), EDebutLifecycleState::NOT_STARTED);
}

TEST_F(BotDebutControllerTest, WaitSecondsOfThreeWithOneSecondPausedEndsAfterFour) {
    auto preset = Preset(One(Wait(3.0f)));
    BotDebutProfileConfig profile;
    profile._entries = {{preset.get(), 1}};
    BotDebutController controller = MakeController();
    controller.Initialize(&profile);
    bool paused = false;
    DebutDecisionDispatcher dispatcher([](const BotCommand&) {}, [] {});
    // The predicate captures `paused` by reference, so the running step sees the flag change
    // between frames. This pauses the step's own clock, whereas the controller's Pause holds back
    // the next step.
    const DebutStepActionContext context(PlayerType::Second, _battle.Buildings(), dispatcher,
                                         [&] { return paused; });
    const double start = _battle.Context.Clock().Time();

    platform::Task<EDebutRunResult> run = controller.RunStepsAsync(context, {});
    // One second counts, the next is paused, and the remaining two run afterwards: 1 + 1 + 2 = 4
    // seconds on the battle clock.
    _battle.Context.Step(60, Frame);
    paused = true;
    _battle.Context.Step(60, Frame);
    paused = false;
    ASSERT_TRUE(StepUntil([&] { return run.Status() != platform::TaskStatus::Pending; }));

    // The margin of three frames, 0.05 seconds, allows for the frames on which the step notices
    // the pause, the resume and the end.
    EXPECT_NEAR(_battle.Context.Clock().Time() - start, 4.0, 3 * Frame);
    EXPECT_EQ(controller.LifecycleState(), EDebutLifecycleState::COMPLETED);
}

TEST_F(BotDebutControllerTest, PausingBetweenStepsHoldsTheNextStepUntilResume) {
    std::vector<std::unique_ptr<BaseDebutStepActionConfig>> steps;
    steps.push_back(Wait(0.5f));
    steps.push_back(Wait(0.5f));
    auto preset = Preset(std::move(steps));
    BotDebutProfileConfig profile;
    profile._entries = {{preset.get(), 1}};
    BotDebutController controller = MakeController();
    controller.Initialize(&profile);
    DebutDecisionDispatcher dispatcher([](const BotCommand&) {}, [] {});
    // The context never reports a pause, so only the controller's own pause is at work in this
    // test.
    const DebutStepActionContext context(PlayerType::Second, _battle.Buildings(), dispatcher,
                                         [] { return false; });

    platform::Task<EDebutRunResult> run = controller.RunStepsAsync(context, {});
    controller.Pause();
    // 45 frames are 0.75 seconds, enough to finish the first step of 0.5 seconds. The index
    // already points to the second step although that step has not begun.
    _battle.Context.Step(45, Frame);
    // The running step is not interrupted; the next one waits for the resume.
    EXPECT_EQ(controller.CurrentStepIndex(), 1);
    // Two more seconds are four times the second step's length, so it would have finished by now
    // if the pause did not hold it.
    _battle.Context.Step(120, Frame);
    EXPECT_EQ(controller.CurrentStepIndex(), 1);
    EXPECT_EQ(run.Status(), platform::TaskStatus::Pending);

    controller.Resume();
    ASSERT_TRUE(StepUntil([&] { return run.Status() != platform::TaskStatus::Pending; }));
    EXPECT_EQ(controller.LifecycleState(), EDebutLifecycleState::COMPLETED);
}

TEST_F(BotDebutControllerTest, AnAttackAbortsTheStepAndHandsTheBotToItsDecisionLoop) {
    std::vector<std::unique_ptr<BaseDebutStepActionConfig>> steps;
    // Far longer than the whole test steps, so the debut cannot end by its wait running out.
    steps.push_back(Wait(30.0f));
    auto preset = Preset(std::move(steps));
    BotDebutProfileConfig profile;
    profile._entries = {{preset.get(), 1}};
    BaseBotPreset botPreset;
    botPreset._debutProfile = &profile;
    BotBehaviourConfig behaviour;
    bots_testing::TestBotLogic logic(_battle);
    logic.Setup(behaviour, botPreset);
    logic.SetLevelInfo(PlayerType::Second, _battle.CurrentStage());
    logic.Run();
    _battle.Context.Step(30, Frame);
    ASSERT_EQ(logic.DebutController().LifecycleState(), EDebutLifecycleState::RUNNING);

    // The player sends towards the bot's building.
    _battle.Context.Resolve<brevok::Gameplays::FightersWaveSpawner>().SpawnAndSend(_battle.At(2),
                                                                                   _battle.At(0), false);
    _battle.Context.Step(2, Frame);

    // An abort caused by an attack ends as COMPLETED, not CANCELED. The difference matters:
    // completion hands the bot to its decision loop, while cancellation leaves it idle.
    EXPECT_EQ(logic.DebutController().LifecycleState(), EDebutLifecycleState::COMPLETED);
    EXPECT_TRUE(logic.DebutController().ShouldUseSimulation());
    // The loop's first decision has to start within 200 frames, about 3.3 seconds, well before the
    // 30-second wait would be over.
    ASSERT_TRUE(StepUntil([&] { return !logic.Started.empty(); }, 200));
    EXPECT_TRUE(logic.IsReadyToReact());
}

TEST_F(BotDebutControllerTest, AStoppedBotsDebutIsCancelledAndItsLoopNeverStarts) {
    auto preset = Preset(One(Wait(1.0f)));
    BotDebutProfileConfig profile;
    profile._entries = {{preset.get(), 1}};
    BaseBotPreset botPreset;
    botPreset._debutProfile = &profile;
    BotBehaviourConfig behaviour;
    bots_testing::TestBotLogic logic(_battle);
    logic.Setup(behaviour, botPreset);
    logic.SetLevelInfo(PlayerType::Second, _battle.CurrentStage());
    logic.Run();
    _battle.Context.Step(10, Frame);

    _battle.Context.Resolve<brevok::Gameplays::GameplayStateController>().GameStopped.Invoke(
        brevok::Gameplays::StopType::Lose);
    // Five seconds pass, well beyond the one-second wait, so a step that survived the stop would
    // have finished and started the loop by now.
    _battle.Context.Step(300, Frame);

    EXPECT_EQ(logic.DebutController().LifecycleState(), EDebutLifecycleState::CANCELED);
    EXPECT_TRUE(logic.Started.empty());
    EXPECT_FALSE(logic.IsReadyToReact());
}

TEST_F(BotDebutControllerTest, ADebutSendGoesThroughTheLogicAndPushesTheNextDecisionBack) {
    auto attack = std::make_unique<WaitAndAttackDebutStepActionConfig>();
    // One sender is enough, and neutral buildings count as targets, which makes id 1 available
    // besides the player's id 2.
    attack->_sourceCount = 1;
    attack->_includeNeutral = true;
    std::vector<std::unique_ptr<BaseDebutStepActionConfig>> steps;
    steps.push_back(std::move(attack));
    auto preset = Preset(std::move(steps));
    BotDebutProfileConfig profile;
    profile._entries = {{preset.get(), 1}};
    BaseBotPreset botPreset;
    botPreset._debutProfile = &profile;
    BotBehaviourConfig behaviour;
    bots_testing::TestBotLogic logic(_battle);
    // The decision interval, chosen long enough to tell a postponed first decision from an
    // immediate one.
    logic.Period = 2.0f;
    logic.Setup(behaviour, botPreset);
    logic.SetLevelInfo(PlayerType::Second, _battle.CurrentStage());
    // Taken before Run, so the measured delay includes the frames in which the debut sends.
    const double start = _battle.Context.Clock().Time();

    logic.Run();
    _battle.Context.Step(2, Frame);

    // Exactly one command after two frames shows that the debut's send passes through the bot
    // logic, and that the decision loop has not added one of its own.
    ASSERT_EQ(logic.Commands.size(), 1u);
    EXPECT_EQ(logic.Commands[0].Type, ECommandType::Attack_Neutral);
    EXPECT_EQ(logic.Commands[0].Target, 1);
    ASSERT_TRUE(StepUntil([&] { return !logic.Started.empty(); }, 400));
    // The send restarts the decision interval, so the first regular decision comes a full period
    // of 2 seconds later and not straight after the debut ends.
    EXPECT_NEAR(logic.Started[0] - start, 2.0, 3 * Frame);
}

}  // namespace
