/*
 * Starts, polls, resumes and tears down routines, with one step in Update and one at the end of
 * the frame. When a coroutine waits, Suspend records the leaf and the kind of wait in its
 * RoutineState; a later step sees that the wait is over and calls Resume, which runs the leaf
 * until it suspends again or the root ends. Ended states stay in _routines until Compact runs at
 * the start of an Update step.
 */
#include "platform/scene/RoutineScheduler.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <cassert>
#include <exception>

#include <fmt/core.h>

#include "platform/async/OperationCanceledError.h"
#include "platform/core/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneRuntime.h"

namespace platform::detail {
namespace {

void LogRoutineError(const RoutineState& state, std::string_view what) {
    std::string owner = state.owner != nullptr ? state.owner->GetGameObject().Path() : "?";
    Log::Write(LogLevel::Exception, Log::Format("Routine", "Resume", fmt::format("{}: {}", owner, what)));
}

// Rethrows to learn the type, since an exception_ptr can't be inspected directly. error must not
// be null; Resume checks that first.
bool IsCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledError&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

RoutineScheduler::RoutineScheduler(FrameLoop& loop, SceneRuntime& runtime) : _loop(loop), _runtime(runtime) {
    _updateId = _loop.Add(
        FramePhase::Update, [this] { StepUpdate(); }, LoopOrder::Routines);
    _endOfFrameId = _loop.Add(
        FramePhase::EndOfFrame, [this] { StepEndOfFrame(); }, LoopOrder::EndOfFrame);
}

RoutineScheduler::~RoutineScheduler() {
    _loop.Remove(_updateId);
    _loop.Remove(_endOfFrameId);
    for (auto& state : _routines) {
        if (state->root) {
            state->root.destroy();
            state->root = nullptr;
        }
    }
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine, std::function<void()> onCompleted) {
    SceneRuntime::Scope scope(_runtime);
    auto state = std::make_unique<RoutineState>();
    state->id = ++_nextId;
    state->owner = &owner;
    state->scheduler = this;
    state->root = routine.Release();
    state->root.promise().state = state.get();
    state->leaf = state->root;
    state->onCompleted = std::move(onCompleted);
    RoutineState& started = *state;
    _routines.push_back(std::move(state));
    // Listed with both scheduler and owner before the first step, so that step can already stop or
    // end the routine.
    owner._routines.push_back(&started);
    Resume(started);
    return RoutineHandle{started.id};
}

RoutineState& RoutineScheduler::SuspendedState(Routine::Handle leaf, RoutineWait wait) {
    RoutineState* state = leaf.promise().state;
    assert(state != nullptr && "routine awaitables work only inside a started routine");
    state->leaf = leaf;
    state->wait = wait;
    return *state;
}

void RoutineScheduler::Suspend(Routine::Handle leaf, FrameWaiter& waiter) {
    RoutineState& state =
        SuspendedState(leaf, waiter.AtEndOfFrame() ? RoutineWait::EndOfFrame : RoutineWait::Frame);
    waiter.Begin(leaf, state.scheduler->_loop.GetClock());
    state.waiter = &waiter;
    // Only these waits need the list that StepEndOfFrame takes; StepUpdate finds Frame and Task
    // waits by scanning _routines.
    if (state.wait == RoutineWait::EndOfFrame) {
        state.scheduler->_endOfFrame.push_back(&state);
    }
}

void RoutineScheduler::Suspend(Routine::Handle leaf, const TaskStateBase& task) {
    SuspendedState(leaf, RoutineWait::Task).task = &task;
}

void RoutineScheduler::Resume(RoutineState& state) {
    SceneRuntime::Scope scope(_runtime);
    // Cleared before resume(), because the coroutine records its next wait through Suspend before
    // control comes back here.
    state.wait = RoutineWait::None;
    state.waiter = nullptr;
    state.task = nullptr;
    state.running = true;
    state.leaf.resume();
    state.running = false;
    // Stop leaves a running frame alone, so the teardown it put off happens here.
    if (state.stopped) {
        Discard(state);
        return;
    }
    if (!state.root.done()) {
        return;
    }
    std::exception_ptr error = state.root.promise().error;
    // With finished set, a Stop called from a destructor in the frame returns at once.
    state.finished = true;
    std::erase(state.owner->_routines, &state);
    auto onCompleted = std::move(state.onCompleted);
    Discard(state);
    if (error) {
        if (!IsCancellation(error)) {
            LogRoutineError(state, DescribeException(error));
        }
        return;
    }
    if (onCompleted) {
        try {
            onCompleted();
        } catch (const std::exception& exception) {
            LogRoutineError(state, fmt::format("completion callback threw: {}", exception.what()));
        } catch (...) {
            LogRoutineError(state, "completion callback threw");
        }
    }
}

// Drops the callback and unlinks the routine from its owner at once, but destroys the frame only
// if it isn't running; otherwise Resume does that afterwards. A second call, or one after the
// routine has ended, does nothing.
void RoutineScheduler::Stop(RoutineState& state) {
    if (state.stopped || state.finished) {
        return;
    }
    state.stopped = true;
    state.onCompleted = nullptr;
    std::erase(state.owner->_routines, &state);
    if (!state.running) {
        Discard(state);
    }
}

// Destroying the root frame also destroys the Routine objects held in it, and with them their
// nested frames. The RoutineState itself stays, so callers can still read it.
void RoutineScheduler::Discard(RoutineState& state) {
    if (state.root) {
        state.root.destroy();
        state.root = nullptr;
    }
    state.waiter = nullptr;
    state.task = nullptr;
}

void RoutineScheduler::StepUpdate() {
    SceneRuntime::Scope scope(_runtime);
    Compact();
    const Clock& clock = _loop.GetClock();
    // Fixed before the loop: a routine started by a resumed one is appended, has run its first
    // step inside Start and isn't polled until the next Update. With 3 routines at the start, a
    // new one at index 3 is left out.
    const std::size_t count = _routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineState& state = *_routines[i];
        if (!state.root || state.running || state.stopped || state.finished) {
            continue;
        }
        bool ready = false;
        switch (state.wait) {
            case RoutineWait::Frame:
                // A throwing predicate is kept by the waiter and comes out of the co_await.
                ready = state.waiter->Poll(clock);
                break;
            case RoutineWait::Task:
                ready = state.task->IsDone();
                break;
            case RoutineWait::EndOfFrame:
            case RoutineWait::None:
                break;
        }
        if (ready && !state.stopped) {
            Resume(state);
        }
    }
}

void RoutineScheduler::StepEndOfFrame() {
    SceneRuntime::Scope scope(_runtime);
    // Two buffers swapped each frame keep their capacity: no allocation per frame.
    _endOfFrameDue.swap(_endOfFrame);
    for (RoutineState* state : _endOfFrameDue) {
        // An entry may have been stopped since it was queued, for example by a routine resumed
        // earlier in this loop. One that waits for the end of the frame again goes into
        // _endOfFrame, so it isn't resumed twice here.
        if (state->root && !state->stopped && !state->finished && state->wait == RoutineWait::EndOfFrame) {
            state->waiter->Poll(_loop.GetClock());
            Resume(*state);
        }
    }
    _endOfFrameDue.clear();
}

void RoutineScheduler::Compact() {
    auto dead = [](const RoutineState* state) { return !state->root && !state->running; };
    // The raw pointer lists go first: the test reads each state, and erasing from _routines frees
    // it.
    std::erase_if(_endOfFrame, dead);
    std::erase_if(_endOfFrameDue, dead);
    std::erase_if(_routines, [&](const std::unique_ptr<RoutineState>& state) { return dead(state.get()); });
}

std::size_t RoutineScheduler::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(_routines.begin(), _routines.end(), [](const auto& state) {
        return state->root && !state->stopped && !state->finished;
    }));
}

}  // namespace platform::detail
