/*
 * Checks how sequences place tweens, pauses, callbacks and other sequences on one timeline and
 * play them. A test builds a sequence through the manager, then steps a simulated frame loop by
 * exact amounts and reads the tweened floats and the recorded callback names. Building has to be
 * finished before the first frame, because a sequence that has started takes no more parts. Once a
 * tween is appended, the sequence controls it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/tween/Tween.h"
#include "support/FrameStepper.h"

namespace platform {
namespace {

// A power of two, so adding up frames gives exact times, and moments such as 0.25 or 0.5 fall
// exactly on a frame.
constexpr double Dt = 0.125;

class SequenceTest : public ::testing::Test {
protected:
    // A linear tween of one of the fixture's values; untouched values stay at -1.
    Tween Move(float& value, float end, float duration) {
        // Holds the value by reference, so the variable must live as long as the tween is stepped.
        // The linear ease keeps expected values proportional to time.
        return _tweens.To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    void Run(double seconds, double dt = Dt) {
        // Rounds to the nearest frame count, so that a division such as 1.0 / 0.1 cannot lose a
        // frame to truncation. Run(0.5) makes 4 frames.
        _stepper.Step(static_cast<int>(std::lround(seconds / dt)), dt);
    }
    // Returns a callback that records the text, so that both the order and the number of calls can
    // be checked.
    auto Note(const char* what) {
        return [this, what] { _calls.push_back(what); };
    }

    testing_support::FrameStepper _stepper;
    // Built from the stepper's loop, so the stepper must be declared first; it is then also
    // destroyed last.
    TweenManager _tweens{_stepper.Loop()};
    float _a = 0.0f;
    float _b = -1.0f;
    float _c = -1.0f;
    std::vector<std::string> _calls;
};

TEST_F(SequenceTest, AppendPlaysOneAfterAnother) {
    _b = 0.0f;
    Sequence sequence = _tweens.NewSequence();
    sequence.Append(Move(_a, 1.0f, 1.0f)).Append(Move(_b, 2.0f, 0.5f));
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.5f);
    Run(0.5);
    EXPECT_FLOAT_EQ(_a, 0.5f);
    EXPECT_FLOAT_EQ(_b, 0.0f);
    Run(0.75);
    EXPECT_FLOAT_EQ(_a, 1.0f);
    // 1.25 seconds have passed, so the second tween is 0.25 into its 0.5 and halfway to 2.
    EXPECT_FLOAT_EQ(_b, 1.0f);
    Run(0.25);
    EXPECT_FLOAT_EQ(_b, 2.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, JoinInsertAndIntervalPlaceTweensOnTheTimeline) {
    _b = 0.0f;
    _c = 0.0f;
    float d = 0.0f;
    Sequence sequence = _tweens.NewSequence();
    // Resulting timeline: _a from 0 to 1, _b joined to it from 0 to 0.5, the pause from 1 to 1.5,
    // _c from 1.5 to 2, and d from 0.25 to 0.75 without moving the end.
    sequence.Append(Move(_a, 1.0f, 1.0f))
        .Join(Move(_b, 1.0f, 0.5f))
        .AppendInterval(0.5f)
        .Append(Move(_c, 1.0f, 0.5f))
        .Insert(0.25f, Move(d, 1.0f, 0.5f));
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.0f);
    Run(0.5);
    EXPECT_FLOAT_EQ(_a, 0.5f);
    EXPECT_FLOAT_EQ(_b, 1.0f);
    EXPECT_FLOAT_EQ(d, 0.5f);
    Run(1.0);  // 1.5: the interval is over, the last tween begins
    EXPECT_FLOAT_EQ(_c, 0.0f);
    Run(0.25);
    EXPECT_FLOAT_EQ(_c, 0.5f);
}

TEST_F(SequenceTest, CallbacksFireOnceAtTheirTimeEvenWhenAFrameSkipsPastThem) {
    float seen = -1.0f;
    Sequence sequence = _tweens.NewSequence();
    sequence.InsertCallback(0.0f, Note("at 0"))
        .Append(Move(_a, 1.0f, 0.25f).OnStart(Note("tween start")).OnComplete(Note("tween end")))
        .InsertCallback(0.0625f, Note("at 1/16"))
        .InsertCallback(0.125f, [&] { seen = _a; })
        .InsertCallback(0.1875f, Note("at 3/16"))
        .AppendCallback(Note("at the end"))
        .OnComplete(Note("sequence end"));
    // One long frame crosses everything.
    _stepper.Step(1, 0.3125);
    // The sequence is already over; further frames show that no callback fires twice.
    Run(1.0);
    // The tween's own start comes before the callback at 0, even though that callback was inserted
    // first.
    EXPECT_EQ(_calls, (std::vector<std::string>{"tween start", "at 0", "at 1/16", "at 3/16", "tween end",
                                                "at the end", "sequence end"}));
    // A callback sees the timeline as it stands at its own time.
    EXPECT_FLOAT_EQ(seen, 0.5f);
}

TEST_F(SequenceTest, CallbacksFireAtTheFrameThatReachesThem) {
    Sequence sequence = _tweens.NewSequence();
    sequence.AppendInterval(1.0f).InsertCallback(0.25f, Note("quarter")).InsertCallback(0.5f, Note("half"));
    Run(0.125);
    EXPECT_TRUE(_calls.empty());
    // The frame that lands exactly on 0.25 has to fire the callback, not the one after it.
    Run(0.125);
    EXPECT_EQ(_calls, std::vector<std::string>{"quarter"});
    Run(0.25);
    EXPECT_EQ(_calls, (std::vector<std::string>{"quarter", "half"}));
}

TEST_F(SequenceTest, ChainedTweensOfOnePropertyStartWhereThePreviousEnded) {
    Sequence sequence = _tweens.NewSequence();
    sequence.Append(Move(_a, 1.0f, 0.5f)).Append(Move(_a, 0.5f, 0.5f));
    Run(0.75);
    // The second tween reads its start value when its turn comes: halfway from 1 to 0.5 is 0.75.
    // Had it read _a while being built, it would run from 0 and give 0.25.
    EXPECT_FLOAT_EQ(_a, 0.75f);
    Run(0.25);
    EXPECT_FLOAT_EQ(_a, 0.5f);
}

TEST_F(SequenceTest, ReusablePausedSequenceReplaysOnRestart) {
    int completions = 0;
    Sequence sequence = _tweens.NewSequence();
    sequence.Append(Move(_a, 1.0f, 0.5f)).Append(Move(_a, 0.5f, 0.5f)).AppendCallback(Note("done"));
    // Without auto-kill the sequence outlives its completion and can be restarted. Paused, it must
    // not move during the next second.
    sequence.SetAutoKill(false).OnComplete([&] { ++completions; }).Pause();
    Run(1.0);
    EXPECT_FLOAT_EQ(_a, 0.0f);
    for (int run = 1; run <= 2; ++run) {
        sequence.Restart();
        EXPECT_FLOAT_EQ(_a, 0.0f);  // the first tween's start value is back
        Run(0.25);
        EXPECT_FLOAT_EQ(_a, 0.5f);
        // Longer than the 0.75 seconds left, so the sequence completes and then rests at its end
        // value.
        Run(1.0);
        EXPECT_FLOAT_EQ(_a, 0.5f);
        EXPECT_EQ(completions, run);
        EXPECT_EQ(_calls.size(), static_cast<std::size_t>(run));
        EXPECT_TRUE(sequence.IsActive());
    }
}

TEST_F(SequenceTest, LoopsReplayCallbacksEachPass) {
    Sequence restart = _tweens.NewSequence();
    restart.Append(Move(_a, 1.0f, 0.5f))
        .InsertCallback(0.25f, Note("restart"))
        .SetLoops(3, LoopType::Restart);
    Sequence yoyo = _tweens.NewSequence();
    _b = 0.0f;
    yoyo.Append(Move(_b, 1.0f, 0.5f)).InsertCallback(0.125f, Note("yoyo")).SetLoops(2, LoopType::Yoyo);
    Run(0.625);
    // At 0.625 both are 0.125 into their second pass. The restarted one has climbed to 0.25 again,
    // while the yoyo is on its way back from 1 and stands at 0.75.
    EXPECT_FLOAT_EQ(_a, 0.25f);
    EXPECT_FLOAT_EQ(_b, 0.75f);
    Run(2.0);
    EXPECT_EQ(std::count(_calls.begin(), _calls.end(), "restart"), 3);
    // The backward pass crosses the callback as well, so two passes give two calls.
    EXPECT_EQ(std::count(_calls.begin(), _calls.end(), "yoyo"), 2);
    EXPECT_FLOAT_EQ(_a, 1.0f);
    EXPECT_FLOAT_EQ(_b, 0.0f);
}

TEST_F(SequenceTest, EndlessSequencesKeepCountingPassesOverLongRuns) {
    int restarts = 0;
    int starts = 0;
    Sequence restart = _tweens.NewSequence();
    restart.AppendInterval(0.25f).InsertCallback(0.0f, [&] { ++starts; }).InsertCallback(0.125f, [&] {
        ++restarts;
    });
    restart.SetLoops(-1, LoopType::Restart);
    int yoyos = 0;
    Sequence yoyo = _tweens.NewSequence();
    yoyo.AppendInterval(0.25f).InsertCallback(0.0625f, [&] { ++yoyos; }).SetLoops(-1, LoopType::Yoyo);
    Run(100.0);
    // 100 seconds hold 400 passes of 0.25. The last frame lands exactly on the start of pass 401,
    // which fires the callback at 0 once more but has not reached the others.
    EXPECT_EQ(starts, 401);
    EXPECT_EQ(restarts, 400);
    EXPECT_EQ(yoyos, 400);
}

TEST_F(SequenceTest, NestedSequencesKeepTheirOffsets) {
    _b = 0.0f;
    Sequence inner = _tweens.NewSequence();
    inner.AppendInterval(0.25f).Append(Move(_b, 1.0f, 0.5f));
    Sequence outer = _tweens.NewSequence();
    outer.Append(Move(_a, 1.0f, 0.5f)).Append(inner).SetDelay(0.25f);
    // Including the delay: 0.25 + 0.5 for _a + 0.75 for the inner sequence.
    EXPECT_FLOAT_EQ(outer.Duration(true), 1.5f);
    Run(1.0);
    EXPECT_FLOAT_EQ(_a, 1.0f);
    // The outer timeline stands at 0.75 and the inner one at 0.25, just where its pause ends.
    EXPECT_FLOAT_EQ(_b, 0.0f);
    Run(0.25);
    EXPECT_FLOAT_EQ(_b, 0.5f);
    Run(0.25);
    EXPECT_FLOAT_EQ(_b, 1.0f);
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, KillingTheSequenceKillsItsTweensAndTheirsCannotBeControlled) {
    int childKills = 0;
    Tween child = Move(_a, 1.0f, 1.0f).OnKill([&] { ++childKills; });
    Sequence sequence = _tweens.NewSequence();
    sequence.Append(child).OnKill(Note("sequence killed"));
    Run(0.25);
    // The child belongs to the sequence now, so these three calls must do nothing; _a still
    // reaches 0.5 on time.
    child.Kill();
    child.Complete();
    child.Pause();
    Run(0.25);
    EXPECT_TRUE(child.IsActive());
    EXPECT_TRUE(child.IsPlaying());
    EXPECT_FLOAT_EQ(_a, 0.5f);
    sequence.Kill();
    EXPECT_FALSE(child.IsActive());
    // Only the sequence's own kill reaches the child's callback, and it does so once.
    EXPECT_EQ(childKills, 1);
    EXPECT_EQ(_calls, std::vector<std::string>{"sequence killed"});
}

TEST_F(SequenceTest, CompletingTheSequenceRunsTheRestOfItsTimeline) {
    _b = 0.0f;
    Sequence sequence = _tweens.NewSequence();
    sequence.Append(Move(_a, 1.0f, 1.0f)).AppendCallback(Note("middle")).Append(Move(_b, 2.0f, 1.0f));
    Run(0.25);
    sequence.Complete();
    EXPECT_FLOAT_EQ(_a, 1.0f);
    EXPECT_FLOAT_EQ(_b, 2.0f);
    // Completing does not jump over the callback that lay between the two tweens.
    EXPECT_EQ(_calls, std::vector<std::string>{"middle"});
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, BuildingAfterTheStartOrWithAPlayingTweenIsIgnored) {
    Log::SetQuiet(true);
    Tween playing = Move(_b, 1.0f, 1.0f);
    Sequence sequence = _tweens.NewSequence();
    sequence.Append(Move(_a, 1.0f, 0.5f));
    Run(0.125);
    // The sequence has already started, so neither the tween nor the callback is added, and its
    // duration stays 0.5.
    sequence.Append(Move(_c, 1.0f, 5.0f)).AppendCallback(Note("late"));
    Sequence other = _tweens.NewSequence();
    // Three refusals: a tween that is already playing, a sequence that has started, and the
    // sequence itself. The duration of other therefore stays 0.
    other.Append(playing).Append(sequence).Append(other);
    Log::SetQuiet(false);
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.5f);
    EXPECT_FLOAT_EQ(other.Duration(), 0.0f);
    Run(1.0);
    // The refused tween keeps playing on its own and reaches its end.
    EXPECT_FLOAT_EQ(_b, 1.0f);
    EXPECT_TRUE(_calls.empty());
}

TEST_F(SequenceTest, EmptySequenceCompletesOnItsFirstFrame) {
    Sequence sequence = _tweens.NewSequence();
    sequence.OnComplete(Note("complete"));
    // With a duration of zero there is nothing to wait for, yet completion is still reported by a
    // frame.
    Run(0.125);
    EXPECT_EQ(_calls, std::vector<std::string>{"complete"});
}

}  // namespace
}  // namespace platform
