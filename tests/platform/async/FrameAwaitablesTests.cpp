/*
 * Steps frames by hand to pin down in which frame an awaitable resumes, and how cancellation and
 * exceptions end it. The small coroutines run up to their first wait when called, then continue
 * from inside Step, at the frame's tick or, for WaitEndOfFrame, after Late. What they return or
 * write to a journal lets the tests compare exact frames and order instead of times. The clock,
 * loop and journal are passed by reference and have to outlive the waits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "AsyncTest.h"

namespace platform::testing_async {
namespace {

Task<> WaitDelay(double seconds, DelayType type, CancellationToken token = {}) {
    co_await Delay(seconds, type, token);
}

// Turns cancellation into a value, so the task completes normally and ValueOf can read how the
// wait ended.
Task<std::string> DelayOutcome(double seconds, CancellationToken token) {
    try {
        co_await Delay(seconds, DelayType::Scaled, token);
        co_return "done";
    } catch (const OperationCanceledError&) {
        co_return "canceled";
    }
}

enum class Awaitable { Delay, NextFrame, Yield, WaitUntil };

// Lets the canceled error through, so a canceled token ends the task itself as canceled.
Task<std::int64_t> FrameAfter(Awaitable kind, const Clock& clock, CancellationToken token = {}) {
    switch (kind) {
        case Awaitable::Delay:
            co_await Delay(1.0, DelayType::Scaled, token);
            break;
        case Awaitable::NextFrame:
            co_await NextFrame(token);
            break;
        case Awaitable::Yield:
            co_await Yield(token);
            break;
        case Awaitable::WaitUntil:
            // The predicate stays false, so this wait can end by cancellation only.
            co_await WaitUntil([] { return false; }, token);
            break;
    }
    co_return clock.FrameCount();
}

Task<std::int64_t> TwiceFrameAfter(Awaitable kind, const Clock& clock) {
    co_await FrameAfter(kind, clock);
    co_return co_await FrameAfter(kind, clock);
}

Task<> WaitFor(std::function<bool()> predicate) {
    co_await WaitUntil(std::move(predicate));
}

class FrameAwaitablesTest : public AsyncTest {};

TEST_F(FrameAwaitablesTest, ZeroNegativeAndNaNDelaysEndWithoutAFrame) {
    // NaN fails both seconds <= 0 and seconds > 0, so the delay has to count it as no wait
    // explicitly or by the way its test is written.
    const double seconds[] = {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()};
    for (DelayType type : {DelayType::Scaled, DelayType::Unscaled}) {
        for (double s : seconds) {
            SCOPED_TRACE(s);
            Task<> task = WaitDelay(s, type);

            EXPECT_TRUE(task.IsCompleted());
            EXPECT_EQ(_stepper.Clock().FrameCount(), 0);
        }
    }
}

TEST_F(FrameAwaitablesTest, DelaysCountOnTheirOwnClock) {
    struct Case {
        DelayType type;
        float timeScale;
        double seconds;
        int frames;  // -1: still waiting after 200 frames
    };
    // The frame count follows from seconds / (scale / 60): 0.5 at full speed takes 30, at half
    // speed 60, and unscaled time ignores the scale. At scale 0 scaled time stands still, hence
    // -1. A wait shorter than a frame still takes one.
    const Case cases[] = {
        {DelayType::Scaled, 1.0f, 0.5, 30},   {DelayType::Scaled, 0.5f, 0.5, 60},
        {DelayType::Unscaled, 0.5f, 0.5, 30}, {DelayType::Scaled, 0.0f, 0.5, -1},
        {DelayType::Unscaled, 0.0f, 0.5, 30}, {DelayType::Scaled, 1.0f, 1.0 / 60.0, 1},
        {DelayType::Scaled, 1.0f, 0.001, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.type) << " scale " << c.timeScale
                                        << " seconds " << c.seconds);
        // A new stepper per case, so no clock reading or time scale carries over from the one
        // before.
        testing_support::FrameStepper stepper;
        stepper.Clock().SetTimeScale(c.timeScale);
        Task<> task = WaitDelay(c.seconds, c.type);

        int frames = 0;
        while (!task.IsCompleted() && frames < 200) {
            stepper.Step(1, 1.0 / 60.0);
            ++frames;
        }

        EXPECT_EQ(task.IsCompleted() ? frames : -1, c.frames);
    }
}

TEST_F(FrameAwaitablesTest, ACanceledDelayEndsWithTheCanceledErrorAtTheNextFrame) {
    CancellationTokenSource source;
    Task<std::string> task = DelayOutcome(10.0, source.Token());
    _stepper.Step();

    source.Cancel();
    EXPECT_EQ(task.Status(), TaskStatus::Pending) << "nothing resumes inside Cancel";
    _stepper.Step();

    EXPECT_EQ(ValueOf(task), "canceled");
}

TEST_F(FrameAwaitablesTest, ADelayCanceledDuringTheTickEndsInTheFollowingOne) {
    CancellationTokenSource source;
    Task<std::string> task = DelayOutcome(10.0, source.Token());
    // Posted at LoopOrder::Default in Update, the cancel comes too late for frame 1 to act on it,
    // so the task ends in frame 2.
    _stepper.Loop().Post(
        FramePhase::Update, [&] { source.Cancel(); }, LoopOrder::Default);

    _stepper.Step();
    EXPECT_EQ(task.Status(), TaskStatus::Pending);
    _stepper.Step();

    EXPECT_EQ(ValueOf(task), "canceled");
}

TEST_F(FrameAwaitablesTest, AnAlreadyCanceledTokenEndsEveryAwaitableAtOnce) {
    CancellationTokenSource source;
    source.Cancel();
    for (Awaitable kind : {Awaitable::Delay, Awaitable::NextFrame, Awaitable::Yield, Awaitable::WaitUntil}) {
        SCOPED_TRACE(static_cast<int>(kind));

        // No Step follows: with a canceled token the wait ends during this call.
        Task<std::int64_t> task = FrameAfter(kind, _stepper.Clock(), source.Token());

        EXPECT_TRUE(task.IsCanceled());
    }
}

TEST_F(FrameAwaitablesTest, NextFrameWaitsAFrameWhileYieldTakesTheComingTick) {
    struct Case {
        Awaitable kind;
        std::int64_t resumedInFrame;
    };
    // Both are awaited from FixedUpdate of frame 1, before that frame's tick.
    const Case cases[] = {{Awaitable::NextFrame, 2}, {Awaitable::Yield, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        testing_support::FrameStepper stepper;
        Task<std::int64_t> task;
        // Starts the wait from inside the frame, where the two kinds differ; awaited between
        // frames, both would resume in frame 1.
        stepper.Loop().Post(FramePhase::FixedUpdate, [&] { task = FrameAfter(c.kind, stepper.Clock()); });

        stepper.Step(3, 0.02);

        EXPECT_EQ(ValueOf(task), c.resumedInFrame);
    }
}

TEST_F(FrameAwaitablesTest, NextFrameAndYieldAwaitedInsideTheTickResumeInTheNextFrame) {
    for (Awaitable kind : {Awaitable::NextFrame, Awaitable::Yield}) {
        SCOPED_TRACE(static_cast<int>(kind));
        testing_support::FrameStepper stepper;
        // The first wait starts between frames and ends in frame 1's tick,
        // where the second one starts.
        Task<std::int64_t> task = TwiceFrameAfter(kind, stepper.Clock());

        stepper.Step(1);
        // If the second Yield could still join the running tick, the task would be complete here
        // with the value 1.
        EXPECT_EQ(task.Status(), TaskStatus::Pending);
        stepper.Step(1);

        EXPECT_EQ(ValueOf(task), 2);
    }
}

TEST_F(FrameAwaitablesTest, WaitUntilChecksAtOnceThenOncePerTick) {
    int checks = 0;
    Task<> ready = WaitFor([&] {
        ++checks;
        return true;
    });
    EXPECT_TRUE(ready.IsCompleted());
    EXPECT_EQ(checks, 1);

    bool open = false;
    checks = 0;
    Task<> waiting = WaitFor([&] {
        ++checks;
        return open;
    });
    _stepper.Step(3);
    EXPECT_EQ(waiting.Status(), TaskStatus::Pending);
    // One check at the await and one in each of the three ticks: 1 + 3 = 4.
    EXPECT_EQ(checks, 4);
    open = true;
    _stepper.Step();

    EXPECT_TRUE(waiting.IsCompleted());
    EXPECT_EQ(checks, 5);
}

TEST_F(FrameAwaitablesTest, AThrowingPredicateFaultsTheWaitingTask) {
    int calls = 0;
    Task<> task = WaitFor([&]() -> bool {
        // The first call happens at the await and returns false; the second comes in the first
        // tick, so the exception is raised while the task is suspended and must still end up in
        // it.
        if (++calls == 2) {
            throw std::runtime_error("bad predicate");
        }
        return false;
    });

    _stepper.Step();

    EXPECT_TRUE(task.IsFaulted());
    task.Forget();
    EXPECT_EQ(CountLogged(LogLevel::Exception), 1);
}

Task<> AwaitEndOfFrame(std::vector<std::string>& journal, const FrameLoop& loop) {
    co_await WaitEndOfFrame();
    journal.push_back(loop.CurrentPhase() == FramePhase::EndOfFrame ? "end of frame" : "elsewhere");
}

// Takes the task by value, so the coroutine holds its own handle for as long as it waits.
Task<> AfterTask(Task<> task, std::vector<std::string>& journal, std::string note) {
    co_await task;
    journal.push_back(std::move(note));
}

TEST_F(FrameAwaitablesTest, EndOfFrameResumesAfterLateWithItsChainWhileOtherContinuationsWaitForTheTick) {
    std::vector<std::string> journal;
    TaskCompletionSource<> setInLate;
    // Add keeps the callback for later frames, so it runs again in the second step. TrySetResult
    // allows for that by refusing a second result instead of throwing.
    _stepper.Loop().Add(FramePhase::Late, [&] {
        journal.push_back("late");
        setInLate.TrySetResult();
    });
    Task<> waiting = AwaitEndOfFrame(journal, _stepper.Loop());
    Task<> chained = AfterTask(waiting, journal, "chained");
    Task<> other = AfterTask(setInLate.Task(), journal, "continuation");

    _stepper.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"late", "end of frame", "chained"}));
    _stepper.Step();

    // In the second frame the tick comes before Late, so the continuation is written ahead of the
    // second "late".
    EXPECT_EQ(journal[3], "continuation");
}

}  // namespace
}  // namespace platform::testing_async
