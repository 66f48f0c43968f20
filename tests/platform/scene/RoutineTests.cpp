#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "platform/scene/RoutineScheduler.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneRuntime.h"

namespace platform {
namespace {

using scene_tests::LogCapture;
using Journal = std::vector<std::string>;

// Notes "update" each frame so tests can see where routine steps fall.
class Host : public Component {
public:
    explicit Host(Journal& journal) : _journal(journal) {}

protected:
    void Update() override { _journal.push_back("update"); }

private:
    Journal& _journal;
};

class RoutineTest : public scene_tests::SceneFixture {
protected:
    Host& _host = _scene.CreateObject("host").AddComponent<Host>(_journal);
};

TEST_F(RoutineTest, FirstStepRunsInsideStartRoutineAndFramesResumeAfterUpdate) {
    auto body = [&]() -> Routine {
        _journal.push_back("step 1");
        co_await WaitFrames(1);
        _journal.push_back("step 2");
        co_await WaitFrames(2);
        _journal.push_back("step 3");
    };
    _host.StartRoutine(body());
    EXPECT_EQ(_journal, (Journal{"step 1"}));
    Frame(3);
    EXPECT_EQ(_journal, (Journal{"step 1", "update", "step 2", "update", "update", "step 3"}));
}

TEST_F(RoutineTest, NonPositiveFramesDoNotWait) {
    auto body = [&]() -> Routine {
        co_await WaitFrames(0);
        co_await WaitFrames(-3);
        _journal.push_back("done");
    };
    _host.StartRoutine(body());
    EXPECT_EQ(_journal, (Journal{"done"}));
}

TEST_F(RoutineTest, SecondsFollowScaledTimeAndRealtimeIgnoresTheScale) {
    int scaledFrame = -1;
    int realFrame = -1;
    int frame = 0;
    auto scaled = [&]() -> Routine {
        co_await WaitSeconds(0.5);
        scaledFrame = frame;
    };
    auto real = [&]() -> Routine {
        co_await WaitRealtime(0.5);
        realFrame = frame;
    };
    _stepper.Clock().SetTimeScale(0.5f);
    _host.StartRoutine(scaled());
    _host.StartRoutine(real());
    for (frame = 1; frame <= 70; ++frame) {
        _stepper.Step(1, 0.025);
    }
    EXPECT_EQ(realFrame, 20);
    EXPECT_EQ(scaledFrame, 40);
}

TEST_F(RoutineTest, ZeroSecondsStillWaitsForTheNextFrame) {
    auto body = [&]() -> Routine {
        co_await WaitSeconds(0.0);
        _journal.push_back("resumed");
    };
    _host.StartRoutine(body());
    EXPECT_TRUE(_journal.empty());
    Frame();
    EXPECT_EQ(_journal, (Journal{"update", "resumed"}));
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
    open = true;
    Frame();
    EXPECT_EQ(_journal.back(), "passed second");
}

TEST_F(RoutineTest, EndOfFrameResumesAfterLateInTheSameFrame) {
    bool lateRan = false;
    _stepper.Loop().Add(FramePhase::Late, [&] { lateRan = true; });
    bool sawLate = false;
    auto body = [&]() -> Routine {
        co_await WaitFrames(1);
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
    EXPECT_TRUE(_journal.empty());
    Frame();
    EXPECT_EQ(_journal, (Journal{"update", "end of frame"}));
}

TEST_F(RoutineTest, NestedRoutineRunsAtOnceAndParentGoesOnWhenItEnds) {
    auto child = [&](int frames) -> Routine {
        _journal.push_back("child start");
        co_await WaitFrames(frames);
        _journal.push_back("child end");
    };
    auto parent = [&]() -> Routine {
        co_await child(2);
        _journal.push_back("parent after child");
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
        co_await WaitFrames(1);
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
        co_await WaitFrames(1);
        throw std::runtime_error("boom");
    };
    _host.StartRoutine(body(), [&] { completed = true; });
    Frame();
    EXPECT_FALSE(completed);
    EXPECT_TRUE(log.Contains("Routine->Resume: host: boom"));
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

class RoutineStopTest : public RoutineTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(RoutineStopTest, StoppedRoutineNeverResumesNorCompletes) {
    int steps = 0;
    bool completed = false;
    auto body = [&]() -> Routine {
        while (true) {
            ++steps;
            co_await WaitFrames(1);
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
    const int stepsAtStop = steps;
    Frame(3);
    if (GetParam() == Ending::DestroyObject || GetParam() == Ending::DestroyComponent) {
        EXPECT_EQ(steps, stepsAtStop + 1);  // destruction waits for the end of the frame
    } else {
        EXPECT_EQ(steps, stepsAtStop);
    }
    EXPECT_FALSE(completed);
}

INSTANTIATE_TEST_SUITE_P(Endings, RoutineStopTest,
                         ::testing::Values(Ending::StopRoutine, Ending::StopAll, Ending::DisableComponent,
                                           Ending::DeactivateObject, Ending::DestroyObject,
                                           Ending::DestroyComponent));

TEST_F(RoutineTest, EmptyStaleAndForeignHandlesAreIgnored) {
    Host& other = _scene.CreateObject("other").AddComponent<Host>(_journal);
    auto forever = [&]() -> Routine {
        while (true) {
            co_await WaitFrames(1);
        }
    };
    auto quick = [&]() -> Routine { co_return; };
    RoutineHandle mine = _host.StartRoutine(forever());
    RoutineHandle finished = _host.StartRoutine(quick());
    other.StopRoutine(mine);
    _host.StopRoutine({});
    _host.StopRoutine(finished);
    _host.StopRoutine(RoutineHandle{987654});
    EXPECT_EQ(_scene.Runtime().Routines().ActiveCount(), 1u);
}

TEST_F(RoutineTest, RoutineThatStopsItselfRunsOnToItsNextAwaitOnly) {
    RoutineHandle handle;
    auto body = [&]() -> Routine {
        co_await WaitFrames(1);
        _host.StopRoutine(handle);
        _journal.push_back("after stop");
        co_await WaitFrames(1);
        _journal.push_back("never");
    };
    handle = _host.StartRoutine(body());
    Frame(3);
    EXPECT_EQ(_journal, (Journal{"update", "after stop", "update", "update"}));
}

TEST_F(RoutineTest, RoutineDestroyingItsOwnObjectAtOnceIsTornDownSafely) {
    auto body = [&]() -> Routine {
        co_await WaitFrames(1);
        DestroyImmediate(_host.GetGameObject());
        _journal.push_back("still running");
        co_await WaitFrames(1);
        _journal.push_back("never");
    };
    _host.StartRoutine(body());
    Frame(3);
    EXPECT_EQ(_journal, (Journal{"update", "still running"}));
    EXPECT_EQ(_scene.Runtime().Routines().ActiveCount(), 0u);
}

TEST_F(RoutineTest, StartIsRefusedWhenTheComponentCannotRun) {
    LogCapture log;
    bool ran = false;
    auto body = [&]() -> Routine {
        ran = true;
        co_return;
    };
    _host.SetEnabled(false);
    EXPECT_TRUE(_host.StartRoutine(body()).IsEmpty());
    _host.SetEnabled(true);
    _host.GetGameObject().SetActive(false);
    EXPECT_TRUE(_host.StartRoutine(body()).IsEmpty());
    EXPECT_TRUE(_host.StartRoutine(Routine()).IsEmpty());
    EXPECT_FALSE(ran);
    EXPECT_TRUE(log.Contains("StartRoutine: host: the component is disabled"));
}

TEST_F(RoutineTest, RoutineStartedInAwakeStopsIfAwakeSwitchesTheObjectOff) {
    struct Starter : Component {
        int steps = 0;
        bool switchOff = false;
        Routine Count() {
            while (true) {
                ++steps;
                co_await WaitFrames(1);
            }
        }
        void Awake() override {
            StartRoutine(Count());
            if (switchOff) {
                GetGameObject().SetActive(false);
            }
        }
    };
    for (bool switchOff : {false, true}) {
        GameObject& object = _scene.CreateObject("o", nullptr, false);
        Starter& starter = object.AddComponent<Starter>();
        starter.switchOff = switchOff;
        object.SetActive(true);
        Frame(2);
        EXPECT_EQ(starter.steps, switchOff ? 1 : 3) << "switchOff=" << switchOff;
    }
}

TEST_F(RoutineTest, RoutinesResumeInTheOrderTheyStarted) {
    auto body = [&](std::string name) -> Routine {
        co_await WaitFrames(1);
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
    Destroy(queued);
    DestroyImmediate(gone);
    Frame();
    EXPECT_EQ(_journal, (Journal{"update", "kept"}));
}

}  // namespace
}  // namespace platform
