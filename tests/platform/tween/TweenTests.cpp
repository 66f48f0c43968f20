/*
 * Steps a frame loop by hand and compares animated values, callback counts and handle state with
 * figures worked out beforehand. The fixture joins a stepper, a manager attached to its loop and
 * one float that FloatTo animates through lambdas. A test builds a tween, lets time pass with Run
 * and then looks at the float. Calls such as From, Complete and Rewind write the value at once, so
 * those tests check it without running a frame. Tests that need a clock of their own, or a manager
 * that dies early, build a local stepper and manager.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/tween/Tween.h"
#include "support/FrameStepper.h"

namespace platform {
namespace {

// Frames of 1/8 s: every time in these tests is exact in binary.
constexpr double Dt = 0.125;

class TweenTest : public ::testing::Test {
protected:
    // The lambdas capture the fixture, so tweens made here share _value. A test that runs two of
    // them at once can rely on callbacks and counts, but not on whose write to _value came last.
    Tween FloatTo(float end, float duration) {
        return _tweens.To([this] { return _value; }, [this](float v) { _value = v; }, end, duration);
    }
    // Turns seconds into whole frames, so Run(0.5) is 4 frames. A time that is no multiple of Dt
    // would be rounded and the expected values would no longer fit.
    void Run(double seconds) { _stepper.Step(static_cast<int>(std::lround(seconds / Dt)), Dt); }

    testing_support::FrameStepper _stepper;
    // Must stay below _stepper: members are built in declaration order, and the manager needs the
    // loop to exist. Destruction runs the other way, so the manager goes first.
    TweenManager _tweens{_stepper.Loop()};
    float _value = 0.0f;
};

TEST_F(TweenTest, MovesFromTheStartValueToTheEndOverItsDuration) {
    _value = 2.0f;
    Tween tween = FloatTo(6.0f, 1.0f).SetEase(Ease::Linear);
    // Making the tween writes nothing; the first write comes with a frame.
    EXPECT_FLOAT_EQ(_value, 2.0f);
    Run(0.5);
    EXPECT_FLOAT_EQ(_value, 4.0f);
    Run(0.5);
    EXPECT_FLOAT_EQ(_value, 6.0f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    FloatTo(1.0f, 1.0f);
    Run(0.5);
    // Out-quad at half time is 1 - (1 - 0.5)^2 = 0.75, where linear would give 0.5.
    EXPECT_FLOAT_EQ(_value, 0.75f);
}

// Subtract the 0.5 s delay to check a sample. At 1.75 s the tween is 1.25 s in, a quarter into its
// second loop: restart gives 0.25, yoyo runs backwards and gives 0.75. Three yoyo loops end at 1,
// two end back at 0, and the value stays there at 3.0 s.
TEST_F(TweenTest, DelayAndLoopsGiveKnownValuesAtGivenTimes) {
    struct Sample {
        double time;
        float value;
    };
    struct LoopCase {
        const char* name;
        LoopType type;
        int loops;
        std::vector<Sample> samples;
    };
    // 0 -> 1 over 1 s, linear, after a 0.5 s delay.
    const std::array<LoopCase, 3> cases{{
        {"restart",
         LoopType::Restart,
         3,
         {{0.25, 0.0f}, {1.25, 0.75f}, {1.75, 0.25f}, {2.75, 0.25f}, {3.5, 1.0f}}},
        {"yoyo", LoopType::Yoyo, 3, {{0.25, 0.0f}, {1.25, 0.75f}, {1.75, 0.75f}, {2.25, 0.25f}, {3.5, 1.0f}}},
        {"yoyo even", LoopType::Yoyo, 2, {{1.75, 0.75f}, {2.5, 0.0f}, {3.0, 0.0f}}},
    }};
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new stepper and manager for each case start its clock at zero, so sample times count
        // from the tween's creation.
        testing_support::FrameStepper stepper;
        TweenManager tweens(stepper.Loop());
        float value = 0.0f;
        int completions = 0;
        tweens.To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
            .SetEase(Ease::Linear)
            .SetDelay(0.5f)
            .SetLoops(c.loops, c.type)
            .OnComplete([&] { ++completions; });
        double now = 0.0;
        for (const Sample& sample : c.samples) {
            // Steps only the gap since the previous sample, so samples must be listed in rising
            // time order.
            stepper.Step(static_cast<int>(std::lround((sample.time - now) / Dt)), Dt);
            now = sample.time;
            EXPECT_FLOAT_EQ(value, sample.value) << "at " << sample.time;
        }
        // Completion belongs to the whole tween, not to each of its loops.
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, CallbacksFireInOrderWithTheRightCounts) {
    std::vector<std::string> calls;
    int updates = 0;
    FloatTo(1.0f, 0.5f)
        .SetDelay(0.25f)
        .OnStart([&] { calls.push_back("start"); })
        .OnUpdate([&] { ++updates; })
        .OnComplete([&] { calls.push_back("complete"); })
        .OnKill([&] { calls.push_back("kill"); });
    Run(0.125);
    EXPECT_TRUE(calls.empty());
    Run(0.125);  // the delay is over: the tween starts at its start value
    EXPECT_EQ(calls, std::vector<std::string>{"start"});
    Run(1.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete", "kill"}));
    // Updates come at 0.25, 0.375, 0.5, 0.625 and 0.75 s. The frame that ends the delay counts as
    // one, although the value is still at its start there.
    EXPECT_EQ(updates, 5);
}

TEST_F(TweenTest, SettingACallbackReplacesTheOldOne) {
    int first = 0;
    int second = 0;
    FloatTo(1.0f, 0.25f).OnComplete([&] { ++first; }).OnComplete([&] { ++second; });
    Run(0.5);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

// The shape an awaiting helper uses: completion or kill, whichever comes first, decides.
TEST_F(TweenTest, CompletionThenAutoKillAndKillBeforeCompletionAreDistinguishable) {
    struct Outcome {
        std::string first;
        // Keeps the first result and drops later ones, so the order of completion and kill decides
        // what is stored.
        void Set(const char* what) {
            if (first.empty()) {
                first = what;
            }
        }
    };
    Outcome finished;
    Outcome killed;
    // Auto-kill makes OnKill follow OnComplete on a tween that ran to its end, so a kill alone
    // doesn't mean it was cut short.
    FloatTo(1.0f, 0.25f).OnComplete([&] { finished.Set("completed"); }).OnKill([&] {
        finished.Set("cancelled");
    });
    Tween early = FloatTo(1.0f, 1.0f);
    early.OnComplete([&] { killed.Set("completed"); }).OnKill([&] { killed.Set("cancelled"); });
    Run(0.125);
    early.Kill();
    Run(0.5);
    EXPECT_EQ(finished.first, "completed");
    EXPECT_EQ(killed.first, "cancelled");
}

TEST_F(TweenTest, ACallbackMayReplaceOrKillItsOwnTween) {
    int replaced = 0;
    Tween tween = FloatTo(1.0f, 0.25f).SetAutoKill(false);
    // The callback holds its own copy of the handle, and mutable is needed to call the setters on
    // it. Inside, it replaces the very function that is running and then kills its tween; the
    // replacement must not be called for the same completion.
    tween.OnComplete([&, tween]() mutable {
        tween.OnComplete([&] { ++replaced; });
        tween.Kill();
    });
    Run(0.5);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(replaced, 0);

    int updates = 0;
    Tween self = FloatTo(5.0f, 1.0f);
    self.OnUpdate([&, self]() mutable {
        ++updates;
        self.Kill();
    });
    Run(0.5);
    // Four frames pass, but the kill inside the first update stops the rest.
    EXPECT_EQ(updates, 1);
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndTheTweenGoesOn) {
    Log::SetQuiet(true);
    int exceptions = 0;
    // Exceptions reach listeners even while the log is quiet. The listener refers to a local, so
    // it is removed before the test returns.
    int listener = Log::AddListener([&](LogLevel level, std::string_view, std::string_view) {
        exceptions += level == LogLevel::Exception ? 1 : 0;
    });
    bool completed = false;
    FloatTo(1.0f, 0.5f).OnUpdate([] { throw std::runtime_error("Test->OnUpdate: boom"); }).OnComplete([&] {
        completed = true;
    });
    Run(1.0);
    Log::RemoveListener(listener);
    Log::SetQuiet(false);
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(_value, 1.0f);
    // Without a delay the 0.5 s tween updates on 4 frames, and each throw is logged on its own.
    EXPECT_EQ(exceptions, 4);
}

// Unlike a throwing callback, a throwing setter ends the tween: one call, then OnKill, and no
// retry on the remaining three frames.
TEST_F(TweenTest, AThrowingSetterKillsTheTween) {
    Log::SetQuiet(true);
    int calls = 0;
    bool killed = false;
    Tween tween = _tweens
                      .To([] { return 0.0f; },
                          [&](float) {
                              ++calls;
                              throw std::runtime_error("Test->Setter: target gone");
                          },
                          1.0f, 1.0f)
                      .OnKill([&] { killed = true; });
    Run(0.5);
    Log::SetQuiet(false);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(killed);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
    _value = 2.0f;
    FloatTo(3.0f, 0.5f).SetRelative();
    _value = 4.0f;  // the start is read when the tween starts, not when it is made
    Run(1.0);
    // 4 + 3 = 7. Had the start been read at creation, it would be 2 + 3 = 5.
    EXPECT_FLOAT_EQ(_value, 7.0f);
}

// Without an argument, From swaps the ends: the value jumps to 10 and runs back to the 5 it had.
// With an argument the given value becomes the start and the end stays 10.
TEST_F(TweenTest, FromJumpsAtOnceAndTweensBack) {
    _value = 5.0f;
    FloatTo(10.0f, 0.5f).SetEase(Ease::Linear).From();
    EXPECT_FLOAT_EQ(_value, 10.0f);
    Run(0.25);
    EXPECT_FLOAT_EQ(_value, 7.5f);
    Run(0.25);
    EXPECT_FLOAT_EQ(_value, 5.0f);

    FloatTo(10.0f, 0.5f).SetEase(Ease::Linear).From(0.0f);
    EXPECT_FLOAT_EQ(_value, 0.0f);
    Run(0.5);
    EXPECT_FLOAT_EQ(_value, 10.0f);
}

TEST_F(TweenTest, FromWithTheWrongTypeOrAfterTheStartIsIgnored) {
    Log::SetQuiet(true);
    _value = 1.0f;
    Tween tween = FloatTo(3.0f, 1.0f).SetEase(Ease::Linear);
    tween.From(glm::vec2(9.0f, 9.0f));
    EXPECT_FLOAT_EQ(_value, 1.0f);
    Run(0.5);
    tween.From(0.0f);
    Log::SetQuiet(false);
    // Halfway from 1 to 3 is 2, so neither the vector nor the late From(0) changed the start.
    EXPECT_FLOAT_EQ(_value, 2.0f);
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    float unscaled = 0.0f;
    FloatTo(1.0f, 1.0f).SetEase(Ease::Linear);
    _tweens.To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    // With scaled time stopped, only the tween switched by SetUpdate(true) moves.
    _stepper.Clock().SetTimeScale(0.0f);
    Run(0.5);
    EXPECT_FLOAT_EQ(_value, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
}

TEST_F(TweenTest, PausePlayRewindAndRestart) {
    int starts = 0;
    // Without auto-kill the handle stays active after completion, which the later Restart needs.
    Tween tween = FloatTo(1.0f, 1.0f).SetEase(Ease::Linear).SetAutoKill(false).OnStart([&] { ++starts; });
    Run(0.25);
    tween.Pause();
    Run(0.5);
    EXPECT_FLOAT_EQ(_value, 0.25f);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    Run(0.25);
    EXPECT_FLOAT_EQ(_value, 0.5f);

    tween.Rewind();
    EXPECT_FLOAT_EQ(_value, 0.0f);
    // Rewind also leaves the tween paused, so these frames change nothing until Restart.
    Run(0.5);
    EXPECT_FLOAT_EQ(_value, 0.0f);

    tween.Restart();
    Run(1.5);
    EXPECT_FLOAT_EQ(_value, 1.0f);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_TRUE(tween.IsActive());
    // One start from the first run and one from Restart; Pause, Play and Rewind add none.
    EXPECT_EQ(starts, 2);

    tween.Restart();
    Run(0.5);
    EXPECT_FLOAT_EQ(_value, 0.5f);
    EXPECT_EQ(starts, 3);
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndFiresCallbacksOnce) {
    int completions = 0;
    int kills = 0;
    Tween tween =
        FloatTo(4.0f, 1.0f).SetDelay(1.0f).OnComplete([&] { ++completions; }).OnKill([&] { ++kills; });
    // Completes while the 1 s delay is still pending. Auto-kill follows, so the second Complete
    // and Kill(true) find a dead tween and fire nothing.
    tween.Complete();
    EXPECT_FLOAT_EQ(_value, 4.0f);
    tween.Complete();
    tween.Kill(true);
    Run(1.0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenTest, CompletingAnEndlessTweenEndsItsCurrentLoop) {
    FloatTo(1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart);
    float yoyo = 0.0f;
    Tween back = _tweens.To([&] { return yoyo; }, [&](float v) { yoyo = v; }, 1.0f, 1.0f)
                     .SetEase(Ease::Linear)
                     .SetLoops(-1, LoopType::Yoyo);
    // After 101 full loops each tween is 0.25 s into the next. The restart one stands at 0.25; the
    // yoyo one has an odd number of loops behind it, runs backwards and stands at 0.75.
    Run(101.25);
    EXPECT_FLOAT_EQ(_value, 0.25f);
    EXPECT_FLOAT_EQ(yoyo, 0.75f);
    bool completed = false;
    back.OnComplete([&] { completed = true; }).Complete();
    EXPECT_TRUE(completed);
    // The current yoyo loop runs back, so its end is 0, not the tween's end value.
    EXPECT_FLOAT_EQ(yoyo, 0.0f);
    EXPECT_FALSE(back.IsActive());
    // Only the restart tween is left to count, and the true argument completes it, which takes
    // _value to 1.
    EXPECT_EQ(_tweens.KillAll(true), 1);
    EXPECT_FLOAT_EQ(_value, 1.0f);
}

TEST_F(TweenTest, KillWithoutCompletingLeavesTheValueWhereItIs) {
    bool completed = false;
    Tween tween = FloatTo(1.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { completed = true; });
    Run(0.5);
    tween.Kill();
    Run(1.0);
    EXPECT_FLOAT_EQ(_value, 0.5f);
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, DeadAndEmptyHandlesAreSafeAndDoNothing) {
    Tween empty;
    Tween dead = FloatTo(1.0f, 1.0f);
    dead.Kill();
    Run(0.125);  // the slot is free again
    // This tween may take the slot that dead once held. If a stale handle still reached it,
    // Kill(true) below would end it and leave _value at 1 instead of 0.5.
    Tween reused = FloatTo(1.0f, 1.0f).SetEase(Ease::Linear);
    for (Tween* handle : {&empty, &dead}) {
        handle->SetEase(Ease::InBack).SetDelay(1.0f).SetLoops(3).SetRelative().From().SetUpdate(true);
        handle->SetId("x").SetTarget(this).SetAutoKill(false).OnComplete([] {}).OnKill([] {});
        handle->Pause();
        handle->Play();
        handle->Restart();
        handle->Rewind();
        handle->Complete();
        handle->Kill(true);
        EXPECT_FALSE(handle->IsActive());
        EXPECT_FALSE(handle->IsPlaying());
        EXPECT_FALSE(handle->IsComplete());
        EXPECT_FLOAT_EQ(handle->Duration(), 0.0f);
        EXPECT_FLOAT_EQ(handle->Elapsed(), 0.0f);
    }
    EXPECT_FALSE(dead == reused);
    Run(0.5);
    EXPECT_TRUE(reused.IsActive());
    EXPECT_FLOAT_EQ(_value, 0.5f);
}

// The manager goes away at the end of the block with the tween still active. OnKill runs neither
// then nor on the later calls through the orphaned handle.
TEST_F(TweenTest, HandlesOutliveTheirManager) {
    Tween orphan;
    int callbacks = 0;
    {
        testing_support::FrameStepper stepper;
        TweenManager tweens(stepper.Loop());
        orphan = tweens.To([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f).OnKill([&] { ++callbacks; });
        EXPECT_TRUE(orphan.IsActive());
    }
    orphan.Kill(true);
    orphan.Restart();
    EXPECT_FALSE(orphan.IsActive());
    EXPECT_EQ(callbacks, 0);
}

TEST_F(TweenTest, CustomEaseFunctionAndCurve) {
    FloatTo(8.0f, 1.0f).SetEase([](float t) { return t * t * t; });
    float curved = 0.0f;
    // The Step key holds the previous value until its own time: 0 at half time, then 1 * 2 = 2 at
    // the end.
    Curve step({{0.0f, 0.0f}, {1.0f, 1.0f, KeyInterpolation::Step}});
    _tweens.To([&] { return curved; }, [&](float v) { curved = v; }, 2.0f, 1.0f).SetEase(step);
    Run(0.5);
    EXPECT_FLOAT_EQ(_value, 1.0f);
    EXPECT_FLOAT_EQ(curved, 0.0f);
    Run(0.5);
    EXPECT_FLOAT_EQ(curved, 2.0f);
}

TEST_F(TweenTest, ZeroDurationTweenCompletesOnItsFirstFrame) {
    bool completed = false;
    FloatTo(3.0f, 0.0f).OnComplete([&] { completed = true; });
    Run(0.125);
    EXPECT_FLOAT_EQ(_value, 3.0f);
    EXPECT_TRUE(completed);
}

TEST_F(TweenTest, TweenMadeInACallbackFirstMovesNextFrame) {
    float second = 0.0f;
    FloatTo(1.0f, 0.125f).OnComplete([&] {
        _tweens.To([&] { return second; }, [&](float v) { second = v; }, 1.0f, 0.25f).SetEase(Ease::Linear);
    });
    Run(0.125);
    EXPECT_FLOAT_EQ(second, 0.0f);
    Run(0.125);
    // One 0.125 s frame of a 0.25 s tween gives 0.5, so the frame that created it added no time.
    EXPECT_FLOAT_EQ(second, 0.5f);
}

}  // namespace
}  // namespace platform
