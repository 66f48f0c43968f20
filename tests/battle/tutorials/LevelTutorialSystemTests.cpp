// The level tutorial on a row of real buildings: its start after a frame and its delay, the input
// predicates of a step, steps finished by the send and ended by the capture, the hand's pause while
// the first source is selected, a send that falls short of its target opening the step again, and a
// battle stopped before the tutorial ends.
#include "battle/tutorials/LevelTutorialSystem.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "battle/buildings/Building.h"
#include "battle/state/GameplayStateController.h"
#include "battle/support/InputBattle.h"
#include "battle/waves/FightersWaveSpawner.h"

namespace brevok::Gameplays {
namespace {

using app::PlayerType;
using battle_testing::InputBattle;

// b1, b2 own; b3, b4 neutral; b5 the bot's. Step 1: send from b1 to b3 (hand); step 2: take b4 freely.
LevelTutorialTemplate TwoSteps(float delay = 0.5f) {
    LevelTutorialTemplate tutorial;
    tutorial.TutorialId = "t1";
    tutorial.DelayBeforeStart = delay;
    LevelTutorialTemplate::Step& first = tutorial.TutorialSteps.emplace_back();
    first.IsNecessaryToUseSources = true;
    first.Source = {"b1"};
    first.IsNecessaryToUseTarget = true;
    first.Target = "b3";
    first.IsShowHandTutorial = true;
    first.IsShowTeacher = true;
    // Neither of the two necessity flags is set here, so the target decides only when the step
    // ends and does not limit the input.
    LevelTutorialTemplate::Step& second = tutorial.TutorialSteps.emplace_back();
    second.Target = "b4";
    second.IsShowTeacher = true;
    return tutorial;
}

// Holds one battle per test and the shortcuts for driving it. Indexes are zero-based while the
// building names start at 1, so At(0) is b1 and At(4) is b5. Play has to run before System or At
// is used, as both reach into the running battle.
class LevelTutorialSystemTest : public ::testing::Test {
protected:
    void Play(const std::optional<LevelTutorialTemplate>& tutorial = TwoSteps()) {
        rig.Battle.Play({{PlayerType::Player, 30},
                         {PlayerType::Player, 30},
                         {PlayerType::Neutral, 1},
                         {PlayerType::Neutral, 1},
                         {PlayerType::Second, 5}},
                        6.0f, tutorial);
    }
    LevelTutorialSystem& System() { return rig.Battle.Context.Resolve<LevelTutorialSystem>(); }
    Building& At(int index) { return rig.Battle.At(index); }
    std::vector<std::string>& PopupCalls() { return rig.Devices.popups.popup.calls; }
    // Counts 60 frames to the second and adds one, so a wait is passed rather than just met: 0.5 s
    // gives 31 frames and 1 s gives 61.
    void StepSeconds(float seconds) { rig.Step(static_cast<int>(seconds * 60.0f) + 1); }
    // Performs a whole drag from one building to another. Frames run after the press and after the
    // move, so the battle handles each of them before the release arrives. A refused send does not
    // fail here; callers check IsSending or the step afterwards.
    void Send(int from, int to) {
        rig.Down(rig.At(from));
        rig.Step(1);
        rig.Move(rig.At(to));
        rig.Step(2);
        rig.Up(rig.At(to));
        // The send lands on the battle step after the release.
        rig.Step(3);
    }

    InputBattle rig;
};

TEST_F(LevelTutorialSystemTest, ALevelWithoutATutorialNeverRestrictsTheInput) {
    Play(std::nullopt);
    StepSeconds(1.0f);

    EXPECT_FALSE(System().IsActivated());
    EXPECT_TRUE(rig.LevelActions().empty());
    // The same drag from b1 to b4 is refused during the first step of the tutorial, so its success
    // here shows that no restriction applies.
    Send(0, 3);
    EXPECT_TRUE(rig.Battle.Context.Resolve<FightersWaveSpawner>().IsSending(At(0)));
}

TEST_F(LevelTutorialSystemTest, TheTutorialStartsAFrameAfterTheBattleAndItsFirstStepAfterTheDelay) {
    for (float delay : {0.0f, 0.5f}) {
        // Each delay gets a battle of its own instead of the fixture's, so the action log and the
        // popup counter start from nothing both times.
        InputBattle local;
        local.Battle.Play({{PlayerType::Player, 30},
                           {PlayerType::Player, 30},
                           {PlayerType::Neutral, 1},
                           {PlayerType::Neutral, 1},
                           {PlayerType::Second, 5}},
                          6.0f, TwoSteps(delay));
        LevelTutorialSystem& system = local.Battle.Context.Resolve<LevelTutorialSystem>();
        // The tutorial counts as activated before any frame has run, and so already blocks
        // selection, although no action has been logged yet.
        EXPECT_TRUE(system.IsActivated());
        EXPECT_FALSE(system.CouldBeSelected(local.Battle.At(0)))
            << "nothing is selectable before the first step";
        EXPECT_TRUE(local.LevelActions().empty());

        local.Step(1);
        const std::vector<std::string> afterAFrame =
            delay == 0.0f ? std::vector<std::string>{"tutorial_start", "1_start"}
                          : std::vector<std::string>{"tutorial_start"};
        EXPECT_EQ(local.LevelActions(), afterAFrame) << "a zero wait starts the first step in the same frame";
        // The wait scales with the delay: 2 more frames for 0 and 32 for 0.5 s, enough for the
        // first step to start in both cases.
        local.Step(static_cast<int>(delay * 60.0f) + 2);

        EXPECT_EQ(local.LevelActions(), (std::vector<std::string>{"tutorial_start", "1_start"}))
            << "delay " << delay;
        EXPECT_EQ(local.Devices.popups.spawned, 1);
        EXPECT_EQ(local.Devices.popups.popup.calls, (std::vector<std::string>{"Activate", "ActivateStep"}));
        EXPECT_TRUE(system.CouldBeSelected(local.Battle.At(0)));
    }
}

TEST_F(LevelTutorialSystemTest, AStepAllowsOnlyItsSourcesAndItsTarget) {
    Play();
    // One second outlasts the default delay of 0.5 s, so the first step is open from here on.
    StepSeconds(1.0f);
    struct Case {
        int building;
        bool selectable;
        bool firstSource;
        bool source;
        bool target;
    };
    // b1 is the source and b3 the target, and both are selectable, because a drag has to be able
    // to reach its target as well. b2 is refused in spite of being the player's own.
    for (const Case& c : {Case{0, true, true, true, false}, Case{1, false, false, false, false},
                          Case{2, true, false, false, true}, Case{3, false, false, false, false},
                          Case{4, false, false, false, false}}) {
        EXPECT_EQ(System().CouldBeSelected(At(c.building)), c.selectable) << "b" << c.building + 1;
        EXPECT_EQ(System().CouldBeSource(At(c.building), true), c.firstSource) << "b" << c.building + 1;
        EXPECT_EQ(System().CouldBeSource(At(c.building), false), c.source) << "b" << c.building + 1;
        EXPECT_EQ(System().CouldBeTarget(At(c.building)), c.target) << "b" << c.building + 1;
    }
    Building* exact[] = {&At(0)};
    Building* more[] = {&At(0), &At(1)};
    // The overload for a group wants exactly the step's sources: b1 alone passes, while b1 with b2
    // fails even though b1 is among them.
    EXPECT_TRUE(System().CouldBeSource(std::span<Building* const>(exact)));
    EXPECT_FALSE(System().CouldBeSource(std::span<Building* const>(more)));
}

TEST_F(LevelTutorialSystemTest, TheInputFollowsTheStepAndTheSendFinishesIt) {
    Play();
    StepSeconds(1.0f);
    FightersWaveSpawner& sender = rig.Battle.Context.Resolve<FightersWaveSpawner>();

    // The two wrong drags come first, while the step is still open; after the right one nothing is
    // selectable, so their refusal would prove nothing about sources or targets.
    Send(1, 2);
    EXPECT_FALSE(sender.IsSending(At(1))) << "b2 is not the step's source";
    Send(0, 3);
    EXPECT_FALSE(sender.IsSending(At(0))) << "b4 is not the step's target";
    EXPECT_FALSE(System().IsCurrentStepFinished());

    Send(0, 2);
    EXPECT_TRUE(sender.IsSending(At(0)));
    // Finished is not the same as over: the send finishes the step, but the next one opens only
    // when the target is captured.
    EXPECT_TRUE(System().IsCurrentStepFinished());
    EXPECT_EQ(PopupCalls().back(), "FinishStep") << "the teacher stays";
    EXPECT_EQ(rig.LevelActions().back(), "1_finish");
    EXPECT_FALSE(System().CouldBeSelected(At(0))) << "nothing is selectable until the target is taken";
}

TEST_F(LevelTutorialSystemTest, OnlyThePlayersCaptureOfTheTargetEndsAStepAndTheLastEndsTheTutorial) {
    Play();
    StepSeconds(1.0f);

    // Ownership is changed directly, without fighters, so the capture is tested apart from any
    // send.
    At(2).ChangeOwnerByOccupy(PlayerType::Second);
    EXPECT_EQ(System().CurrentStepIndex(), 0) << "a bot's capture is ignored";
    // No send has finished this step, so the capture does both jobs: it logs "1_finish" and opens
    // step 2 within the same call, without a frame in between.
    At(2).ChangeOwnerByOccupy(PlayerType::Player);
    EXPECT_EQ(System().CurrentStepIndex(), 1)
        << "captured before the send: finished and the next step at once";
    EXPECT_TRUE(System().CouldBeSelected(At(1))) << "the second step restricts nothing";
    EXPECT_TRUE(System().CouldBeSource(At(1), true));

    At(3).ChangeOwnerByOccupy(PlayerType::Player);

    // No frame has run since the capture of b4, so the tutorial ends inside the owner change
    // itself.
    EXPECT_FALSE(System().IsActivated());
    EXPECT_EQ(rig.LevelActions(), (std::vector<std::string>{"tutorial_start", "1_start", "1_finish",
                                                            "2_start", "2_finish", "tutorial_finish"}));
    EXPECT_EQ(PopupCalls().back(), "Finish animated");
}

TEST_F(LevelTutorialSystemTest, SelectingTheFirstSourcePausesTheHandAndDeselectingResumesIt) {
    Play();
    StepSeconds(1.0f);
    // Drops the calls that opened the step, so the comparisons below begin with the press.
    PopupCalls().clear();

    rig.Down(rig.At(0));
    rig.Step(1);
    EXPECT_EQ(PopupCalls(), std::vector<std::string>{"PauseStep"});
    // The release happens at an offset from b1 and not on another building, so the source is
    // deselected without a send and the hand resumes instead of finishing.
    rig.Up(rig.At(0, {0.0f, 3.0f}));
    rig.Step(1);
    EXPECT_EQ(PopupCalls(), (std::vector<std::string>{"PauseStep", "ResumeStep"}));
}

// b1 own beside the neutral b2, then b3 neutral and b4 the bot's. Step 1: send from b1 to b2 (hand);
// step 2: take b3 freely.
LevelTutorialTemplate SendThenTake() {
    // Only the targets differ from the usual two steps; the source b1, the flags and the delay are
    // kept.
    LevelTutorialTemplate tutorial = TwoSteps();
    tutorial.TutorialSteps[0].Target = "b2";
    tutorial.TutorialSteps[1].Target = "b3";
    return tutorial;
}

// Adds a shorter row in which the first target stands right beside the source, so a send can be
// followed until its fighters have arrived. The population given to PlayAgainst decides the
// outcome: against the player's 30, a target of 50 holds and one of 10 falls.
class LevelTutorialShortSendTest : public LevelTutorialSystemTest {
protected:
    void PlayAgainst(int targetPopulation) {
        rig.Battle.Play({{PlayerType::Player, 30},
                         {PlayerType::Neutral, targetPopulation},
                         {PlayerType::Neutral, 1},
                         {PlayerType::Second, 5}},
                        6.0f, SendThenTake());
        // Gets past the delay of 0.5 s, so tests can send at once.
        StepSeconds(1.0f);
    }
    // Steps until the first step is open again or the step moves on, at most seconds.
    void StepUntilTheSendIsOver(float seconds) {
        // The bound keeps a send that never resolves from hanging the test; 20 s means at most
        // 1200 frames. Running out is not reported here, so callers have to check the step
        // themselves.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            // Call this only after a send has finished the step. Before that the step is still
            // open and the loop would return at once, without stepping a frame.
            if (!System().IsCurrentStepFinished() || System().CurrentStepIndex() != 0) {
                return;
            }
            rig.Step(1);
        }
    }
    int Count(const std::vector<std::string>& calls, const std::string& call) {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
};

TEST_F(LevelTutorialShortSendTest, ASendThatFallsShortOpensTheStepAgainUntilASendTakesTheTarget) {
    // 50 in the target against 30 in the source: one send weakens b2 but cannot take it.
    PlayAgainst(50);
    Send(0, 1);
    ASSERT_TRUE(System().IsCurrentStepFinished());
    // Half a second is too short for the send to resolve, so the step must stay finished and
    // closed to input; opening it on the first frames after the send would be too early.
    StepSeconds(0.5f);
    EXPECT_TRUE(System().IsCurrentStepFinished()) << "the fighters are still on their way";
    EXPECT_FALSE(System().CouldBeSelected(At(0)));

    StepUntilTheSendIsOver(20.0f);
    // These are assertions that stop the test, because the second send below makes sense only with
    // step 1 open again.
    ASSERT_EQ(System().CurrentStepIndex(), 0);
    ASSERT_FALSE(System().IsCurrentStepFinished()) << "the send is over and b2 is still neutral";
    EXPECT_EQ(At(1).Owner(), PlayerType::Neutral);
    EXPECT_TRUE(System().CouldBeSelected(At(0)));
    EXPECT_TRUE(System().CouldBeTarget(At(1)));
    EXPECT_EQ(PopupCalls().back(), "ActivateStep") << "the hand shows the move again";
    EXPECT_EQ(Count(PopupCalls(), "ActivateStep"), 2);

    // The base has grown enough to take what is left of b2.
    At(0).GetPopulation().Add(40 - At(0).CurrentPopulation());
    Send(0, 1);
    EXPECT_TRUE(System().IsCurrentStepFinished());
    StepUntilTheSendIsOver(20.0f);

    EXPECT_EQ(At(1).Owner(), PlayerType::Player);
    EXPECT_EQ(System().CurrentStepIndex(), 1);
    // Opening the step again is invisible to analytics: two sends still give a single "1_start"
    // and a single "1_finish".
    EXPECT_EQ(rig.LevelActions(),
              (std::vector<std::string>{"tutorial_start", "1_start", "1_finish", "2_start"}))
        << "the step starts and finishes once in analytics";
    EXPECT_EQ(Count(PopupCalls(), "FinishStep"), 2) << "each send hides the hand";
    // Three activations: step 1 at its start, step 1 again after the short send, then step 2.
    EXPECT_EQ(Count(PopupCalls(), "ActivateStep"), 3);
}

TEST_F(LevelTutorialShortSendTest, ASendThatTakesTheTargetMovesOnWithoutOpeningTheStepAgain) {
    PlayAgainst(10);
    Send(0, 1);
    StepUntilTheSendIsOver(20.0f);
    // Runs on for another second after the capture, so a late reopening of step 1 would show up in
    // the counts below.
    StepSeconds(1.0f);

    EXPECT_EQ(At(1).Owner(), PlayerType::Player);
    EXPECT_EQ(System().CurrentStepIndex(), 1);
    // The finished state belongs to the current step, so it is false again once step 2 has opened.
    EXPECT_FALSE(System().IsCurrentStepFinished());
    EXPECT_EQ(Count(PopupCalls(), "ActivateStep"), 2) << "step 1 once, then step 2";
    EXPECT_EQ(rig.LevelActions(),
              (std::vector<std::string>{"tutorial_start", "1_start", "1_finish", "2_start"}));
}

TEST_F(LevelTutorialSystemTest, LeavingDuringTheDelayEndsTheTutorialWithoutThePopupOrItsFinish) {
    Play();
    // Two frames are enough to log "tutorial_start" but far less than the delay of 0.5 s, so the
    // battle is left with no step open.
    rig.Step(2);

    rig.Battle.Context.Resolve<GameplayStateController>().StopGame(StopType::Leave);
    // Steps well past the delay, so a start still pending after the stop would spawn the popup and
    // be caught.
    StepSeconds(1.0f);

    EXPECT_FALSE(System().IsActivated());
    EXPECT_EQ(rig.Devices.popups.spawned, 0);
    // Leaving adds nothing to the log: neither a step nor "tutorial_finish" appears.
    EXPECT_EQ(rig.LevelActions(), std::vector<std::string>{"tutorial_start"});
}

TEST(LevelTutorialTemplateTest, ATutorialThatBreaksTheRulesIsDropped) {
    // The names a level would offer; a tutorial that mentions others, such as b9 as a source or b7
    // among the hidden buildings, must not load.
    const std::set<std::string> names{"b1", "b2"};
    struct Case {
        const char* name;
        const char* json;
        bool loads;
    };
    const Case cases[] = {
        {"valid",
         R"({"tutorialId": "t", "tutorialSteps": [{"source": ["b1"], "target": "b2", "isShowHandTutorial": true}]})",
         true},
        {"no steps", R"({"tutorialId": "t", "tutorialSteps": []})", false},
        {"no target", R"({"tutorialSteps": [{"source": ["b1"]}]})", false},
        {"hand without source", R"({"tutorialSteps": [{"target": "b2", "isShowHandTutorial": true}]})",
         false},
        {"unknown building", R"({"tutorialSteps": [{"source": ["b9"], "target": "b2"}]})", false},
        {"unknown hidden building",
         R"({"buildingsToHideBeforeTutorial": ["b7"], "tutorialSteps": [{"target": "b2"}]})", false},
    };
    for (const Case& c : cases) {
        // A fresh template for each case, so nothing loaded by one case can carry over into the
        // next.
        LevelTutorialTemplate out;
        EXPECT_EQ(LevelTutorialTemplate::Load(nlohmann::json::parse(c.json), "test", "tutorial", names, out),
                  c.loads)
            << c.name;
    }
}

}  // namespace
}  // namespace brevok::Gameplays
