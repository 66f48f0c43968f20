/*
 * Drives routines frame by frame and checks exactly when they run, wait, resume and end. The
 * fixture gives each test a host component whose update writes to a shared journal, so the order
 * of entries proves where a routine step falls within a frame. Most tests start a coroutine on the
 * host, step the frame loop, then compare the journal or counters. Later tests run one coroutine
 * body as both a routine and a task to show that both wait alike, and then let routines await
 * tasks that succeed, fail, are canceled or outlive them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "SceneTestSupport.h"
// Both module headers together: one set of awaitables serves routines and tasks.
#include "platform/async/CancellationToken.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/async/TaskScheduler.h"
#include "platform/scene/RoutineScheduler.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneRuntime.h"

namespace platform {
namespace {

using testing_support::LogCapture;
using Journal = std::vector<std::string>;

// Notes "update" each frame so tests can see where routine steps fall.
class Host : public Component {
public:
    // Keeps a reference, so the journal must outlive the component.
    explicit Host(Journal& journal) : _journal(journal) {}

protected:
    void Update() override { _journal.push_back("update"); }

private:
    Journal& _journal;
};

class RoutineTest : public scene_tests::SceneFixture {
protected:
    // Built from the base fixture's scene and journal, which exist by then because base members
    // are constructed first. The object name "host" also appears in the warnings that later tests
    // compare.
    Host& _host = _scene.CreateObject("host").AddComponent<Host>(_journal);
};

TEST_F(RoutineTest, FirstStepRunsInsideStartRoutineAndFramesResumeAfterUpdate) {
    // The coroutine reaches its captures through the lambda object, not through copies of its own.
    // The lambda therefore has to stay a named local that lives as long as the routine can resume;
    // this holds for the capturing lambdas in the tests below too.
    auto body = [&]() -> Routine {
        _journal.push_back("step 1");
        co_await NextFrame();
        _journal.push_back("step 2");
        co_await NextFrame();
        co_await NextFrame();
        _journal.push_back("step 3");
    };
    _host.StartRoutine(body());
    EXPECT_EQ(_journal, (Journal{"step 1"}));
    Frame(3);
    // Frame 1 gives "update" then "step 2"; frame 2 gives just "update", since the second of the
    // two waits is still to come; frame 3 gives "update" then "step 3".
    EXPECT_EQ(_journal, (Journal{"step 1", "update", "step 2", "update", "update", "step 3"}));
}

TEST_F(RoutineTest, NonPositiveDelaysDoNotWait) {
    auto body = [&]() -> Routine {
        co_await Delay(0.0);
        co_await Delay(-3.0, DelayType::Unscaled);
        _journal.push_back("done");
    };
    _host.StartRoutine(body());
    // No frame has been stepped, so "done" can be there only if both waits let the body carry on
    // inside StartRoutine.
    EXPECT_EQ(_journal, (Journal{"done"}));
}

TEST_F(RoutineTest, DelaysFollowScaledTimeAndUnscaledIgnoresTheScale) {
    int scaledFrame = -1;
    int unscaledFrame = -1;
    int frame = 0;
    auto scaled = [&]() -> Routine {
        co_await Delay(0.5);
        // Reads the loop counter below through its reference, so it records the step during which
        // the routine resumed. The initial -1 would remain if it never did.
        scaledFrame = frame;
    };
    auto unscaled = [&]() -> Routine {
        co_await Delay(0.5, DelayType::Unscaled);
        unscaledFrame = frame;
    };
    // At half speed a 0.025 s step adds 0.0125 s of scaled time. The 0.5 s delay thus takes 0.5 /
    // 0.0125 = 40 steps scaled and 0.5 / 0.025 = 20 unscaled.
    _stepper.Clock().SetTimeScale(0.5f);
    _host.StartRoutine(scaled());
    _host.StartRoutine(unscaled());
    // Runs well past step 40, so a late resume shows up as a wrong number and not as a missing
    // one.
    for (frame = 1; frame <= 70; ++frame) {
        _stepper.Step(1, 0.025);
    }
    EXPECT_EQ(unscaledFrame, 20);
    EXPECT_EQ(scaledFrame, 40);
}

TEST_F(RoutineTest, WaitUntilChecksAtOnceThenOncePerFrame) {
    int checks = 0;
    bool open = true;
    auto body = [&]() -> Routine {
        co_await WaitUntil([&] {
            ++checks;
            return open;
        });
        _journal.push_back("passed first");
        // Closes the condition before the second wait makes its immediate check. That check fails,
        // so the routine suspends still inside StartRoutine, with checks at 2.
        open = false;
        co_await WaitUntil([&] {
            ++checks;
            return open;
        });
        _journal.push_back("passed second");
    };
    _host.StartRoutine(body());
    EXPECT_EQ(_journal, (Journal{"passed first"}));
    Frame(3);
    EXPECT_EQ(checks, 5);  // one at once for each wait, then one per frame
    // The predicate is polled, so opening it resumes nothing by itself; the next frame's check
    // lets the routine through.
    open = true;
    Frame();
    EXPECT_EQ(_journal.back(), "passed second");
}

TEST_F(RoutineTest, EndOfFrameResumesAfterLateInTheSameFrame) {
    bool lateRan = false;
    _stepper.Loop().Add(FramePhase::Late, [&] { lateRan = true; });
    bool sawLate = false;
    auto body = [&]() -> Routine {
        co_await NextFrame();
        // Clears the flag during frame 1, after the routine's update step. If it is true again on
        // resuming, the late phase of this same frame must have set it.
        lateRan = false;
        co_await WaitEndOfFrame();
        sawLate = lateRan;
        _journal.push_back("end of frame");
    };
    _host.StartRoutine(body());
    Frame();
    EXPECT_TRUE(sawLate);
    EXPECT_EQ(_journal, (Journal{"update", "end of frame"}));
}

TEST_F(RoutineTest, EndOfFrameAwaitedBetweenFramesWaitsForTheNextFrame) {
    auto body = [&]() -> Routine {
        co_await WaitEndOfFrame();
        _journal.push_back("end of frame");
    };
    _host.StartRoutine(body());
    // Between frames there is no current frame whose end could satisfy the wait, so the routine
    // stays suspended until the next frame has run its update and reached its end.
    EXPECT_TRUE(_journal.empty());
    Frame();
    EXPECT_EQ(_journal, (Journal{"update", "end of frame"}));
}

TEST_F(RoutineTest, NestedRoutineRunsAtOnceAndParentGoesOnWhenItEnds) {
    auto child = [&](int frames) -> Routine {
        _journal.push_back("child start");
        for (int i = 0; i < frames; ++i) {
            co_await NextFrame();
        }
        _journal.push_back("child end");
    };
    auto parent = [&]() -> Routine {
        // The child's first part runs within this await, which is why "child start" is already in
        // the journal when StartRoutine returns. When the child ends in frame 2, the parent goes
        // on in that same frame without losing another one.
        co_await child(2);
        _journal.push_back("parent after child");
        // With zero frames the child never suspends, so it starts and ends inside the await and
        // the parent finishes in frame 2 as well.
        co_await child(0);
        _journal.push_back("parent done");
    };
    bool completed = false;
    _host.StartRoutine(parent(), [&] { completed = true; });
    EXPECT_EQ(_journal, (Journal{"child start"}));
    Frame(2);
    EXPECT_EQ(_journal, (Journal{"child start", "update", "update", "child end", "parent after child",
                                 "child start", "child end", "parent done"}));
    EXPECT_TRUE(completed);
}

TEST_F(RoutineTest, NestedExceptionComesOutOfTheAwait) {
    auto child = [&]() -> Routine {
        co_await NextFrame();
        // Thrown while the scheduler is resuming the child in frame 1, long after the parent's
        // await began. The exception still has to surface at the parent's co_await, inside its try
        // block.
        throw std::runtime_error("child failed");
    };
    auto parent = [&]() -> Routine {
        try {
            co_await child();
        } catch (const std::runtime_error& error) {
            _journal.push_back(error.what());
        }
    };
    _host.StartRoutine(parent());
    Frame();
    EXPECT_EQ(_journal, (Journal{"update", "child failed"}));
}

TEST_F(RoutineTest, ThrowingRoutineIsLoggedAndDoesNotComplete) {
    LogCapture log;
    bool completed = false;
    auto body = [&]() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("boom");
    };
    _host.StartRoutine(body(), [&] { completed = true; });
    Frame();
    EXPECT_FALSE(completed);
    // The warning names the object that hosts the routine, followed by the exception's text. The
    // exception does not leave Frame, and the completion callback is skipped.
    EXPECT_TRUE(log.AnyWarningContains("Routine->Resume: host: boom"));
}

// How a running routine can be ended; none may run its completion.
enum class Ending {
    StopRoutine,
    StopAll,
    DisableComponent,
    DeactivateObject,
    DestroyObject,
    DestroyComponent
};

// Adds the way of ending as a parameter to the ordinary fixture, so a single test body covers them
// all.
class RoutineStopTest : public RoutineTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(RoutineStopTest, StoppedRoutineNeverResumesNorCompletes) {
    int steps = 0;
    bool completed = false;
    auto body = [&]() -> Routine {
        // Never finishes on its own. One step runs in StartRoutine and one in each later frame, so
        // steps shows how long the routine stayed alive.
        while (true) {
            ++steps;
            co_await NextFrame();
        }
    };
    RoutineHandle handle = _host.StartRoutine(body(), [&] { completed = true; });
    Frame();
    switch (GetParam()) {
        case Ending::StopRoutine:
            _host.StopRoutine(handle);
            break;
        case Ending::StopAll:
            _host.StopAllRoutines();
            break;
        case Ending::DisableComponent:
            _host.SetEnabled(false);
            break;
        case Ending::DeactivateObject:
            _host.GetGameObject().SetActive(false);
            break;
        case Ending::DestroyObject:
            Destroy(_host.GetGameObject());
            break;
        case Ending::DestroyComponent:
            Destroy(_host);
            break;
    }
    // Here steps is 2: one from StartRoutine and one from the first frame. The immediate endings
    // must leave it at 2. The two Destroy cases get one more step, reaching 3, because the routine
    // still runs in the frame at whose end the destruction happens.
    const int stepsAtStop = steps;
    Frame(3);
    if (GetParam() == Ending::DestroyObject || GetParam() == Ending::DestroyComponent) {
        EXPECT_EQ(steps, stepsAtStop + 1);  // destruction waits for the end of the frame
    } else {
        EXPECT_EQ(steps, stepsAtStop);
    }
    EXPECT_FALSE(completed);
}

// Runs the test once per listed value. A new Ending needs an entry here and a case in the switch,
// or it is not exercised.
INSTANTIATE_TEST_SUITE_P(Endings, RoutineStopTest,
                         ::testing::Values(Ending::StopRoutine, Ending::StopAll, Ending::DisableComponent,
                                           Ending::DeactivateObject, Ending::DestroyObject,
                                           Ending::DestroyComponent));

TEST_F(RoutineTest, EmptyStaleAndForeignHandlesAreIgnored) {
    Host& other = _scene.CreateObject("other").AddComponent<Host>(_journal);
    auto forever = [&]() -> Routine {
        while (true) {
            co_await NextFrame();
        }
    };
    auto quick = [&]() -> Routine { co_return; };
    RoutineHandle mine = _host.StartRoutine(forever());
    // This routine ends inside StartRoutine, so its handle is already stale when it is used below.
    RoutineHandle finished = _host.StartRoutine(quick());
    // The handle is valid but belongs to a routine of another component. Stopping goes by owner as
    // well as by handle, so the routine keeps running.
    other.StopRoutine(mine);
    _host.StopRoutine({});
    _host.StopRoutine(finished);
    _host.StopRoutine(RoutineHandle{987654});
    // One routine is left, the endless one. The quick one ended by itself, and none of the four
    // stop calls took effect.
    EXPECT_EQ(_scene.Runtime().Routines().ActiveCount(), 1u);
}

TEST_F(RoutineTest, RoutineThatStopsItselfRunsOnToItsNextAwaitOnly) {
    RoutineHandle handle;
    auto body = [&]() -> Routine {
        // This wait also makes the handle usable: StartRoutine has to return and the assignment
        // has to happen before the body reads it in frame 1.
        co_await NextFrame();
        // Stopping does not unwind a body that is running. The code after it executes up to the
        // next await, and that await never resumes.
        _host.StopRoutine(handle);
        _journal.push_back("after stop");
        co_await NextFrame();
        _journal.push_back("never");
    };
    handle = _host.StartRoutine(body());
    Frame(3);
    EXPECT_EQ(_journal, (Journal{"update", "after stop", "update", "update"}));
}

TEST_F(RoutineTest, RoutineDestroyingItsOwnObjectAtOnceIsTornDownSafely) {
    auto body = [&]() -> Routine {
        co_await NextFrame();
        // Destroys the object that owns the routine while the routine's own code is on the stack.
        // The coroutine must stay intact until it next suspends, since the following lines still
        // use its captures.
        DestroyImmediate(_host.GetGameObject());
        _journal.push_back("still running");
        co_await NextFrame();
        _journal.push_back("never");
    };
    _host.StartRoutine(body());
    Frame(3);
    // Three frames give a single "update", because the host component is gone after the first one.
    EXPECT_EQ(_journal, (Journal{"update", "still running"}));
    EXPECT_EQ(_scene.Runtime().Routines().ActiveCount(), 0u);
}

TEST_F(RoutineTest, StartIsRefusedWhenTheComponentCannotRun) {
    LogCapture log;
    bool ran = false;
    // Calling body() creates the coroutine without running it; the first statement executes once
    // StartRoutine accepts it. That is why ran can stay false after three refusals.
    auto body = [&]() -> Routine {
        ran = true;
        co_return;
    };
    _host.SetEnabled(false);
    EXPECT_TRUE(_host.StartRoutine(body()).IsEmpty());
    // Enabled again so that the next refusal comes from the inactive object and not from the
    // component.
    _host.SetEnabled(true);
    _host.GetGameObject().SetActive(false);
    EXPECT_TRUE(_host.StartRoutine(body()).IsEmpty());
    EXPECT_TRUE(_host.StartRoutine(Routine()).IsEmpty());
    EXPECT_FALSE(ran);
    EXPECT_TRUE(log.AnyWarningContains("StartRoutine: host: the component is disabled"));
}

TEST_F(RoutineTest, RoutineStartedInAwakeStopsIfAwakeSwitchesTheObjectOff) {
    struct Starter : Component {
        int steps = 0;
        bool switchOff = false;
        // A member coroutine works on its component through this, so it may not resume once the
        // component is gone.
        Routine Count() {
            while (true) {
                ++steps;
                co_await NextFrame();
            }
        }
        void Awake() override {
            // The routine takes its first step here, while Awake is still running, so steps is 1
            // before the object can be switched off.
            StartRoutine(Count());
            if (switchOff) {
                GetGameObject().SetActive(false);
            }
        }
    };
    for (bool switchOff : {false, true}) {
        // Created inactive so that Awake is held back until SetActive(true), which leaves time to
        // set switchOff on the component first.
        GameObject& object = _scene.CreateObject("o", nullptr, false);
        Starter& starter = object.AddComponent<Starter>();
        starter.switchOff = switchOff;
        object.SetActive(true);
        Frame(2);
        // Left on, the count is 1 from Awake plus 2 frames, giving 3. Switched off in Awake, it
        // stays at the first step.
        EXPECT_EQ(starter.steps, switchOff ? 1 : 3) << "switchOff=" << switchOff;
    }
}

TEST_F(RoutineTest, RoutinesResumeInTheOrderTheyStarted) {
    // The name is taken by value so that the coroutine keeps its own copy. A reference to the
    // caller's temporary string would dangle after the first wait.
    auto body = [&](std::string name) -> Routine {
        co_await NextFrame();
        _journal.push_back(name);
    };
    _host.StartRoutine(body("first"));
    _host.StartRoutine(body("second"));
    Frame();
    EXPECT_EQ(_journal, (Journal{"update", "first", "second"}));
}

TEST_F(RoutineTest, CallAtEndOfFrameIsSkippedForDestroyedTargets) {
    GameObject& kept = _scene.CreateObject("kept");
    GameObject& queued = _scene.CreateObject("queued");
    GameObject& gone = _scene.CreateObject("gone");
    CallAtEndOfFrame(kept, [&] { _journal.push_back("kept"); });
    CallAtEndOfFrame(queued, [&] { _journal.push_back("queued"); });
    CallAtEndOfFrame(gone, [&] { _journal.push_back("gone"); });
    // The object still exists until the end of the frame, but being marked for destruction is
    // enough to drop its callback.
    Destroy(queued);
    DestroyImmediate(gone);
    Frame();
    EXPECT_EQ(_journal, (Journal{"update", "kept"}));
}

// The same awaitable, awaited once from a routine and once from a task, ends
// its wait on the same frame and in the same phase.
enum class SharedWait {
    Scaled,
    Unscaled,
    Zero,
    Next,
    Yielded,
    Until,
    EndOfFrame,
    CanceledLater,
    CanceledBefore
};

// Records where a wait ended. A frame of -1 means that the body never reached its last line.
// Comparison covers all three fields, and the stream operator makes a failed expectation readable.
struct WaitEnd {
    std::int64_t frame = -1;
    std::string phase;
    bool canceled = false;
    friend bool operator==(const WaitEnd&, const WaitEnd&) = default;
    friend std::ostream& operator<<(std::ostream& out, const WaitEnd& end) {
        return out << "frame " << end.frame << " " << end.phase << (end.canceled ? " canceled" : "");
    }
};

struct SharedWaitCase {
    // Becomes part of the generated test name, so it must be unique in the list and use only
    // characters GoogleTest accepts there.
    const char* name;
    SharedWait wait;
    WaitEnd end;
};

// Passed by value so that the coroutine holds its own copy across waits. The loop inside is still
// a reference and must outlive the coroutine.
struct WaitContext {
    FrameLoop& loop;
    CancellationToken token;
};

// Any phase inside a frame other than the end of frame is reported as "update", the late phase
// included. The frame number is what tells a resume in the late phase of frame 2 from one in frame
// 3.
WaitEnd Now(FrameLoop& loop, bool canceled) {
    const char* phase = !loop.InFrame()                                 ? "between frames"
                        : loop.CurrentPhase() == FramePhase::EndOfFrame ? "end of frame"
                                                                        : "update";
    return {loop.GetClock().FrameCount(), phase, canceled};
}

// One body for both coroutine kinds: Coroutine is Routine or Task<>.
template <class Coroutine>
Coroutine AwaitShared(SharedWait wait, WaitContext context, WaitEnd& end) {
    const Clock& clock = context.loop.GetClock();
    bool canceled = false;
    // Cancellation arrives as an exception thrown from co_await. Catching it here lets canceled
    // and normal waits both reach the line that stores the result.
    try {
        switch (wait) {
            case SharedWait::Scaled:
                co_await Delay(0.1, DelayType::Scaled, context.token);
                break;
            case SharedWait::Unscaled:
                co_await Delay(0.1, DelayType::Unscaled, context.token);
                break;
            case SharedWait::Zero:
                co_await Delay(0.0, DelayType::Scaled, context.token);
                break;
            case SharedWait::Next:
                co_await NextFrame(context.token);
                break;
            case SharedWait::Yielded:
                co_await Yield(context.token);
                break;
            case SharedWait::Until:
                // The frame count is 0 when the wait starts, so the immediate check fails and the
                // wait ends in frame 3.
                co_await WaitUntil([&clock] { return clock.FrameCount() >= 3; }, context.token);
                break;
            case SharedWait::EndOfFrame:
                co_await WaitEndOfFrame(context.token);
                break;
            case SharedWait::CanceledLater:
            case SharedWait::CanceledBefore:
                // Twelve steps at half speed add up to 0.15 s of scaled time, so this delay cannot
                // run out during the test and cancellation alone can end it.
                co_await Delay(10.0, DelayType::Scaled, context.token);
                break;
        }
    } catch (const OperationCanceledError&) {
        canceled = true;
    }
    end = Now(context.loop, canceled);
}

class SharedWaitTest : public RoutineTest, public ::testing::WithParamInterface<SharedWaitCase> {};

TEST_P(SharedWaitTest, RoutineAndTaskEndTheWaitTogether) {
    const SharedWaitCase& c = GetParam();
    CancellationTokenSource source;
    if (c.wait == SharedWait::CanceledBefore) {
        // Canceled before the token is handed out, so the wait throws at once, between frames and
        // at frame 0.
        source.Cancel();
    }
    if (c.wait == SharedWait::CanceledLater) {
        _stepper.Loop().Add(FramePhase::Late, [&] {
            // The late phase comes after the frame's routine step, so a cancel in frame 2 is
            // noticed in the update step of frame 3.
            if (_stepper.Clock().FrameCount() == 2) {
                source.Cancel();
            }
        });
    }
    _stepper.Clock().SetTimeScale(0.5f);
    WaitContext context{_stepper.Loop(), source.Token()};
    WaitEnd routineEnd;
    WaitEnd taskEnd;

    // Both coroutines store their result through a reference, so the two WaitEnd objects are
    // declared before them and must stay alive while they wait.
    _host.StartRoutine(AwaitShared<Routine>(c.wait, context, routineEnd));
    // The task starts running in this call, just as the routine does in StartRoutine. Both
    // therefore begin waiting at frame 0, which makes their results comparable.
    Task<> task = AwaitShared<Task<>>(c.wait, context, taskEnd);
    // Twelve frames exceed the latest expected end, frame 8 for the scaled delay.
    for (int frame = 0; frame < 12; ++frame) {
        _stepper.Step(1, 0.025);
    }

    EXPECT_EQ(routineEnd, c.end);
    EXPECT_EQ(taskEnd, c.end);
}

// Time scale 0.5 and frames of 0.025 s: 0.1 s is 8 frames scaled, 4 unscaled.
INSTANTIATE_TEST_SUITE_P(
    Awaitables, SharedWaitTest,
    ::testing::Values(
        SharedWaitCase{"DelayScaled", SharedWait::Scaled, {8, "update"}},
        SharedWaitCase{"DelayUnscaled", SharedWait::Unscaled, {4, "update"}},
        SharedWaitCase{"DelayZero", SharedWait::Zero, {0, "between frames"}},
        SharedWaitCase{"NextFrame", SharedWait::Next, {1, "update"}},
        SharedWaitCase{"Yield", SharedWait::Yielded, {1, "update"}},
        SharedWaitCase{"WaitUntil", SharedWait::Until, {3, "update"}},
        SharedWaitCase{"WaitEndOfFrame", SharedWait::EndOfFrame, {1, "end of frame"}},
        SharedWaitCase{"CanceledInLateOfFrame2", SharedWait::CanceledLater, {3, "update", true}},
        SharedWaitCase{"CanceledBefore", SharedWait::CanceledBefore, {0, "between frames", true}}),
    [](const ::testing::TestParamInfo<SharedWaitCase>& info) { return std::string(info.param.name); });

enum class TaskEnding { Value, Failure, Cancellation };

TEST_F(RoutineTest, AwaitedTaskGivesTheRoutineItsValueFailureOrCancellation) {
    struct Case {
        TaskEnding ending;
        std::string seen;
    };
    const Case cases[] = {{TaskEnding::Value, "value 7"},
                          {TaskEnding::Failure, "failed: boom"},
                          {TaskEnding::Cancellation, "canceled"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seen);
        TaskCompletionSource<int> source;
        std::string seen;
        std::int64_t resumedFrame = -1;
        auto body = [&]() -> Routine {
            try {
                seen = "value " + std::to_string(co_await source.Task());
            } catch (const OperationCanceledError&) {
                seen = "canceled";
            } catch (const std::runtime_error& error) {
                seen = std::string("failed: ") + error.what();
            }
            resumedFrame = _stepper.Clock().FrameCount();
        };
        _host.StartRoutine(body());
        Frame();
        // With the task still pending after a whole frame, the routine must not have resumed.
        EXPECT_TRUE(seen.empty());

        // Ended before the frame's routine step: the routine resumes in that step.
        _stepper.Loop().Post(FramePhase::Update, [&] {
            switch (c.ending) {
                case TaskEnding::Value:
                    source.TrySetResult(7);
                    break;
                case TaskEnding::Failure:
                    source.TrySetException(std::make_exception_ptr(std::runtime_error("boom")));
                    break;
                case TaskEnding::Cancellation:
                    source.TrySetCanceled();
                    break;
            }
        });
        // Between frames the counter holds the number of the last frame, so the one about to run
        // is one higher.
        const std::int64_t endFrame = _stepper.Clock().FrameCount() + 1;
        Frame();

        EXPECT_EQ(seen, c.seen);
        EXPECT_EQ(resumedFrame, endFrame);
    }
}

TEST_F(RoutineTest, UncaughtTaskFailureIsLoggedWhileCancellationEndsTheRoutineQuietly) {
    LogCapture log;
    TaskCompletionSource<> failing;
    TaskCompletionSource<> canceled;
    bool completed = false;
    // The task is a by-value parameter, so it lives in the routine's own frame for as long as the
    // routine awaits it.
    auto body = [&](Task<> task) -> Routine { co_await task; };
    _host.StartRoutine(body(failing.Task()), [&] { completed = true; });
    _host.StartRoutine(body(canceled.Task()), [&] { completed = true; });

    failing.TrySetException(std::make_exception_ptr(std::runtime_error("boom")));
    canceled.TrySetCanceled();
    Frame();

    EXPECT_FALSE(completed);
    // Compares the whole list, so a warning from the canceled routine would fail the test as well.
    EXPECT_EQ(log.Warnings(), (std::vector<std::string>{"Routine->Resume: host: boom"}));
    // Both routines are gone although neither completion ran.
    EXPECT_EQ(_scene.Runtime().Routines().ActiveCount(), 0u);
}

TEST_F(RoutineTest, AFinishedTaskIsAwaitedWithoutWaiting) {
    TaskCompletionSource<int> source;
    source.TrySetResult(3);
    int seen = 0;
    auto body = [&]() -> Routine { seen = co_await source.Task(); };

    _host.StartRoutine(body());

    EXPECT_EQ(seen, 3);
}

TEST_F(RoutineTest, StoppedRoutineLeavesTheTaskItAwaitedRunning) {
    // Captures nothing and takes the counter as a parameter, so the task depends only on taskSteps
    // staying alive.
    auto later = [](int& steps) -> Task<int> {
        co_await NextFrame();
        ++steps;
        co_await NextFrame();
        ++steps;
        co_return 5;
    };
    int taskSteps = 0;
    bool resumed = false;
    Task<int> task = later(taskSteps);
    auto body = [&]() -> Routine {
        co_await task;
        resumed = true;
    };
    RoutineHandle handle = _host.StartRoutine(body());
    Frame();

    _host.StopRoutine(handle);
    // The first of these frames brings taskSteps from 1 to 2 and finishes the task. The second
    // gives the stopped routine another chance to resume wrongly.
    Frame(2);

    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(taskSteps, 2);
    EXPECT_FALSE(resumed);
}

}  // namespace
}  // namespace platform
