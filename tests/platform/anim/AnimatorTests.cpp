/*
 * Runs an Animator step by step on a small three-state definition and checks the state it is in,
 * the value it writes and the events it fires. The clips are straight ramps from 0 to 1, so the
 * bound value tells how far the current clip has played. One Update may cross several transitions:
 * the time left over after a state ends goes to the next one, and events fire in the order of that
 * time. The fixture compiles the definition again for each variant, since a change to the
 * definition does not reach an animator already built.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/Anim.h"
#include "platform/core/Log.h"
#include "support/FrameStepper.h"

namespace platform {
namespace {

// Parameters are addressed by the hash of their name, while states are addressed by the name
// itself.
const std::uint32_t Show = Animator::Hash("Show");
const std::uint32_t Open = Animator::Hash("Open");

// The value is the time divided by the length, so 0.25 s into a 0.5 s clip reads 0.5.
AnimationClip RampClip(const char* name, float length, bool loop,
                       std::vector<AnimationEventKey> events = {}) {
    AnimationClip clip;
    clip.name = name;
    clip.length = length;
    clip.loop = loop;
    clip.tracks.push_back({"value", Curve::Tween(0.0f, 1.0f, length)});
    clip.events = std::move(events);
    return clip;
}

// Without an exit time the transition depends on its conditions alone.
AnimatorTransition Transition(const char* from, const char* to, std::vector<TransitionCondition> conditions,
                              std::optional<float> exitTime = std::nullopt) {
    return {from, to, std::move(conditions), exitTime};
}

// Idle loops a 1 s ramp with events; Show pops for 0.5 s and returns at its end; the Open bool
// holds the Opened state from anywhere.
AnimatorDefinition Definition() {
    // Some tests change this definition by position, removing the first or third transition or
    // editing the second parameter, so the order of these lists matters to them.
    AnimatorDefinition definition;
    definition.parameters = {{"Show", AnimatorParameterType::Trigger, false},
                             {"Open", AnimatorParameterType::Bool, false}};
    // The pop events sit exactly on the clip's start and end, the two places where an event is
    // most easily lost or fired twice.
    definition.clips = {RampClip("idle", 1.0f, true, {{0.25f, "quarter"}, {0.75f, "three quarters"}}),
                        RampClip("pop", 0.5f, false, {{0.0f, "pop start"}, {0.5f, "pop end"}}),
                        RampClip("opened", 2.0f, false)};
    definition.states = {{"Idle", "idle", 1.0f}, {"Pop", "pop", 1.0f}, {"Opened", "opened", 1.0f}};
    definition.defaultState = "Idle";
    // An exit time counts in lengths of the clip, so 1.0 is the end of Pop at 0.5 s. The star as
    // source stands for any state.
    definition.transitions = {Transition("Idle", "Pop", {{"Show"}}), Transition("Pop", "Idle", {}, 1.0f),
                              Transition("*", "Opened", {{"Open", true}}),
                              Transition("Opened", "Idle", {{"Open", false}})};
    return definition;
}

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override { Build(Definition()); }

    void Build(const AnimatorDefinition& definition) {
        // Drops the subscriptions to the old animator before it is replaced. The recorded events
        // and the last value are not reset, so a test that rebuilds after an update must allow for
        // them.
        _events.Clear();
        _animator = std::make_unique<Animator>(AnimatorController::Compile(definition, "test"));
        _animator->BindProperty("value", [this](float v) { _value = v; });
        _events.Add(_animator->AnimationEvent, [this](std::string_view name) { _fired.emplace_back(name); });
    }

    std::unique_ptr<Animator> _animator;
    // Starts outside the ramp's range of 0 to 1, so a value that was never written can be told
    // from a real one.
    float _value = -1.0f;
    std::vector<std::string> _fired;
    // Declared last and so destroyed first, while the animator it is subscribed to still exists.
    SubscriptionBag _events;
};

TEST_F(AnimatorTest, PlaysTheDefaultStateIntoBoundProperties) {
    EXPECT_TRUE(_animator->IsInState("Idle"));
    _animator->Update(0.5f);
    EXPECT_FLOAT_EQ(_value, 0.5f);
    // The total is 1.25 s on a 1 s loop, so the value starts over at 0.25 while the normalized
    // time goes on counting whole passes.
    _animator->Update(0.75f);
    EXPECT_FLOAT_EQ(_value, 0.25f);  // looped
    EXPECT_FLOAT_EQ(_animator->NormalizedTime(), 1.25f);
    // No clip animates this property, so there is nothing to bind and the call says so.
    EXPECT_FALSE(_animator->BindProperty("unused", [](float) {}));
}

TEST_F(AnimatorTest, TriggerStartsATransitionAndIsConsumed) {
    _animator->Update(0.1f);
    _animator->SetTrigger(Show);
    // The transition is taken before time is spent, so all 0.25 s goes to Pop, half of its length.
    // The 0.1 s already played in Idle does not carry over.
    _animator->Update(0.25f);
    EXPECT_TRUE(_animator->IsInState("Pop"));
    EXPECT_FLOAT_EQ(_value, 0.5f);
    _animator->Update(0.5f);  // Pop ends at 0.5 and hands 0.25 s to Idle
    EXPECT_TRUE(_animator->IsInState("Idle"));
    EXPECT_FLOAT_EQ(_value, 0.25f);
    _animator->Update(0.5f);
    EXPECT_TRUE(_animator->IsInState("Idle"));
}

TEST_F(AnimatorTest, ATriggerWaitsUntilAStateConsumesItOrItIsReset) {
    _animator->SetBool(Open, true);
    _animator->Update(0.1f);
    // No transition out of Opened asks for this trigger, so it stays set.
    _animator->SetTrigger(Show);
    _animator->Update(0.1f);
    EXPECT_TRUE(_animator->IsInState("Opened"));
    _animator->SetBool(Open, false);
    // Two transitions happen in this one update: Open being false leads from Opened to Idle, and
    // the waiting trigger leads straight on from there to Pop.
    _animator->Update(0.1f);
    EXPECT_TRUE(_animator->IsInState("Pop"));  // the old trigger fired once Idle could use it

    _animator->Play("Idle");
    _animator->SetTrigger(Show);
    _animator->ResetTrigger(Show);
    _animator->Update(0.1f);
    EXPECT_TRUE(_animator->IsInState("Idle"));
}

TEST_F(AnimatorTest, BoolHoldsAnAnyStateTransitionWithoutRestartingIt) {
    _animator->SetBool(Open, true);
    EXPECT_TRUE(_animator->GetBool(Open));
    _animator->Update(0.5f);
    EXPECT_TRUE(_animator->IsInState("Opened"));
    // The condition of the any-state transition still holds here, with its target already the
    // current state.
    _animator->Update(0.5f);
    EXPECT_FLOAT_EQ(_value, 0.5f);  // 1 s into the 2 s clip: not restarted each frame
    _animator->SetBool(Open, false);
    // Idle is entered at the start of the step and gets all of it, so it reads 0.25.
    _animator->Update(0.25f);
    EXPECT_TRUE(_animator->IsInState("Idle"));
    EXPECT_FLOAT_EQ(_value, 0.25f);
}

TEST_F(AnimatorTest, AnyStateTriggerIntoTheCurrentStateRestartsIt) {
    AnimatorDefinition definition = Definition();
    // Show now leads from any state into Idle. The original transition from Idle to Pop, first in
    // the list, is removed so that it cannot take the trigger instead.
    definition.transitions.push_back(Transition("*", "Idle", {{"Show"}}));
    definition.transitions.erase(definition.transitions.begin());
    Build(definition);
    _animator->Update(0.5f);
    _animator->SetTrigger(Show);
    // Without the restart the value would be 0.625. The next step reaches 0.25, which shows that
    // the trigger was used up and did not restart Idle again.
    _animator->Update(0.125f);
    EXPECT_FLOAT_EQ(_value, 0.125f);
    _animator->Update(0.125f);
    EXPECT_FLOAT_EQ(_value, 0.25f);
}

TEST_F(AnimatorTest, ExitTimeOnALoopingStateWaitsForThePassToReachIt) {
    AnimatorDefinition definition = Definition();
    // Needs both its condition and its exit time: Open must be false when playback crosses the
    // half of a pass.
    definition.transitions.push_back(Transition("Idle", "Pop", {{"Open", false}}, 0.5f));
    definition.parameters[1].defaultValue = true;  // Open starts true: the transition is held back
    definition.transitions.erase(definition.transitions.begin() + 2);  // no any-state Opened
    Build(definition);
    // Crosses the halfway point while Open is still true, so that chance is missed and the
    // transition has to wait for the next pass.
    _animator->Update(0.75f);
    _animator->SetBool(Open, false);
    _animator->Update(0.5f);  // 1.25: past this pass's halfway point, before the next
    EXPECT_TRUE(_animator->IsInState("Idle"));
    _animator->Update(0.5f);  // 1.75: crossed 1.5, then 0.25 s of Pop
    EXPECT_TRUE(_animator->IsInState("Pop"));
    EXPECT_FLOAT_EQ(_value, 0.5f);
}

TEST_F(AnimatorTest, EventsFireOncePerLoopPassEvenWithALargeStep) {
    // Three full passes give two events each, and the last half pass reaches the quarter at 3.25
    // s, which makes seven.
    _animator->Update(3.5f);
    EXPECT_EQ(_fired, (std::vector<std::string>{"quarter", "three quarters", "quarter", "three quarters",
                                                "quarter", "three quarters", "quarter"}));
    _fired.clear();
    // A step of no length fires nothing. The next one lands exactly on 3.75 s and does fire, so an
    // event at the end of a step belongs to that step.
    _animator->Update(0.0f);
    _animator->Update(0.25f);
    EXPECT_EQ(_fired, std::vector<std::string>{"three quarters"});
}

TEST_F(AnimatorTest, EventsFollowTheTimeAcrossTransitionsInOneUpdate) {
    _animator->SetTrigger(Show);
    _animator->Update(0.8f);  // Pop from 0 to 0.5, then 0.3 s of Idle
    // The end event of Pop fires although the state is left at that very moment, and before the
    // events of Idle.
    EXPECT_EQ(_fired, (std::vector<std::string>{"pop start", "pop end", "quarter"}));
    EXPECT_FLOAT_EQ(_value, 0.3f);
}

TEST_F(AnimatorTest, AnEventHandlerThatDisablesTheAnimatorStopsTheUpdate) {
    // Added after the fixture's recorder, which still gets to note the event that switches the
    // animator off.
    _events.Add(_animator->AnimationEvent, [this](std::string_view name) {
        if (name == "quarter") {
            _animator->SetEnabled(false);
        }
    });
    // Two passes would fire four events. The first handler call ends the update, so the other
    // three do not follow.
    _animator->Update(2.0f);
    EXPECT_EQ(_fired, std::vector<std::string>{"quarter"});
    _fired.clear();
    _animator->Update(1.0f);
    EXPECT_TRUE(_fired.empty());
}

TEST_F(AnimatorTest, DisabledIsFrozenAndEnablingStartsOver) {
    _animator->SetTrigger(Show);
    _animator->Update(0.25f);
    _animator->SetEnabled(false);
    // Puts the marker back, so that any write by the disabled animator would show.
    _value = -1.0f;
    _animator->Update(1.0f);
    EXPECT_FLOAT_EQ(_value, -1.0f);
    EXPECT_TRUE(_animator->IsInState("Pop"));
    EXPECT_TRUE(_fired.size() == 1);
    // Set while disabled, and lost again: enabling returns both the state and the parameters to
    // their defaults. Had Open survived, the last update would play Opened and read 0.25 instead
    // of 0.5.
    _animator->SetBool(Open, true);
    _animator->SetEnabled(true);
    EXPECT_TRUE(_animator->IsInState("Idle"));
    EXPECT_FALSE(_animator->GetBool(Open));
    _animator->Update(0.5f);
    EXPECT_FLOAT_EQ(_value, 0.5f);
}

TEST_F(AnimatorTest, PlayJumpsToAStateAtANormalizedTime) {
    _animator->SetBool(Open, true);  // keeps Opened from returning to Idle
    // A quarter of the 2 s clip is 0.5 s. The update adds another 0.5 s, which makes 1 s and a
    // value of 0.5.
    EXPECT_TRUE(_animator->Play("Opened", 0.25f));
    EXPECT_EQ(_animator->CurrentStateName(), "Opened");
    _animator->Update(0.5f);
    EXPECT_FLOAT_EQ(_value, 0.5f);
    EXPECT_FLOAT_EQ(_animator->NormalizedTime(), 0.5f);
    // The failed Play logs, and the quiet setting is global, so it is switched back right after
    // the call. The failure leaves the current state as it was.
    Log::SetQuiet(true);
    EXPECT_FALSE(_animator->Play("Missing"));
    Log::SetQuiet(false);
    EXPECT_TRUE(_animator->IsInState("Opened"));
}

TEST_F(AnimatorTest, SpeedsMultiply) {
    AnimatorDefinition definition = Definition();
    definition.states[0].speed = 0.5f;
    Build(definition);
    _animator->SetSpeed(3.0f);
    // The step is scaled by both speeds: 0.25 x 0.5 x 3 = 0.375.
    _animator->Update(0.25f);
    EXPECT_FLOAT_EQ(_value, 0.375f);
    // A negative speed holds the animation still, so the value does not run backwards.
    _animator->SetSpeed(-1.0f);
    _animator->Update(1.0f);
    EXPECT_FLOAT_EQ(_value, 0.375f);
}

TEST_F(AnimatorTest, UnknownOrMismatchedParametersAreIgnored) {
    Log::SetQuiet(true);
    int warnings = 0;
    // The listener is still called while the log is quiet. It captures a local by reference, so it
    // has to be removed before the test ends.
    int listener = Log::AddListener([&](LogLevel level, std::string_view, std::string_view) {
        warnings += level == LogLevel::Warning ? 1 : 0;
    });
    // An unknown name, a bool used as a trigger and a trigger used as a bool. Each gives one
    // warning and sets nothing, so Idle is not left.
    _animator->SetTrigger(Animator::Hash("Nope"));
    _animator->SetTrigger(Open);
    _animator->SetBool(Show, true);
    Log::RemoveListener(listener);
    Log::SetQuiet(false);
    _animator->Update(0.1f);
    EXPECT_TRUE(_animator->IsInState("Idle"));
    EXPECT_EQ(warnings, 3);
}

TEST_F(AnimatorTest, EndlessSwitchingIsCutOffEachUpdate) {
    AnimatorDefinition definition;
    definition.states = {{"A", "", 1.0f}, {"B", "", 1.0f}};
    // Both transitions are due the moment their state is entered and use up no time, so an update
    // without a limit would never return.
    definition.transitions = {Transition("A", "B", {}, 0.0f), Transition("B", "A", {}, 0.0f)};
    Build(definition);
    Log::SetQuiet(true);
    _animator->Update(0.1f);
    _animator->Update(0.1f);
    Log::SetQuiet(false);
    // Which of the two states the cut-off lands on is left open. What counts is that both updates
    // returned and that a state is current.
    EXPECT_FALSE(_animator->CurrentStateName().empty());
}

TEST_F(AnimatorTest, AttachedAnimatorFollowsTheFrameLoop) {
    testing_support::FrameStepper stepper;
    _animator->Attach(stepper.Loop());
    stepper.Step(4, 0.125);
    EXPECT_FLOAT_EQ(_value, 0.5f);
    // The loop still steps, but scaled time stands still, so the animator does not move.
    stepper.Clock().SetTimeScale(0.0f);
    stepper.Step(2, 0.125);
    EXPECT_FLOAT_EQ(_value, 0.5f);
    // Attaching again with true makes it follow unscaled time, so it moves although the scale is
    // still 0. Two frames add 0.25, not 0.5, so the first attachment no longer counts.
    _animator->Attach(stepper.Loop(), true);
    stepper.Step(2, 0.125);
    EXPECT_FLOAT_EQ(_value, 0.75f);
    // The stepper is a local and is destroyed before the fixture's animator, so the animator is
    // let go of its loop here.
    _animator->Detach();
    stepper.Step(2, 0.125);
    EXPECT_FLOAT_EQ(_value, 0.75f);
}

TEST_F(AnimatorTest, NullControllerAnimatesNothing) {
    // Without a controller there are no states: updating does nothing, the current name is empty
    // and Play finds nothing to start.
    Animator empty(nullptr);
    empty.Update(1.0f);
    EXPECT_TRUE(empty.CurrentStateName().empty());
    Log::SetQuiet(true);
    EXPECT_FALSE(empty.Play("Idle"));
    Log::SetQuiet(false);
}

}  // namespace
}  // namespace platform
