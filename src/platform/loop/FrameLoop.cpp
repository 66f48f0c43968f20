/*
 * Keeps a callback list per phase and runs the lists frame by frame, turning scaled clock time
 * into whole fixed steps before the other phases. Each phase goes through RunPhase, which
 * tolerates list changes while it walks: removals leave entries with id 0, additions go to the
 * end, and Compact tidies up once no phase is running.
 */
#include "platform/loop/FrameLoop.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <exception>

#include <fmt/format.h>

#include "platform/core/Log.h"

namespace platform {

FrameLoop::FrameLoop(Clock& clock, FrameLoopSettings settings) : _clock(clock), _settings(settings) {
    assert(_settings.fixedDeltaTime > 0.0 && "FrameLoop: the fixed step must be longer than 0");
    assert(_settings.maxFixedStepsPerFrame >= 1 && "FrameLoop: a frame must allow one fixed step");
    // With NDEBUG the asserts are gone; this keeps the limit usable, since the equality test in
    // RunFixedSteps would never match a negative one.
    _settings.maxFixedStepsPerFrame = std::max(1, _settings.maxFixedStepsPerFrame);
}

LoopCallbackId FrameLoop::Add(FramePhase phase, Callback callback, int order) {
    return AddEntry(phase, std::move(callback), order, false);
}

void FrameLoop::Post(FramePhase phase, Callback callback, int order) {
    AddEntry(phase, std::move(callback), order, true);
}

LoopCallbackId FrameLoop::AddEntry(FramePhase phase, Callback callback, int order, bool once) {
    LoopCallbackId id = ++_nextId;
    auto shared = std::make_shared<Callback>(std::move(callback));
    auto& entries = _phases[static_cast<int>(phase)];
    // Keep each phase sorted by order; equal orders keep insertion order.
    auto at = std::upper_bound(entries.begin(), entries.end(), order,
                               [](int value, const Entry& entry) { return value < entry.order; });
    if (_running > 0) {
        // Inserting mid-iteration would shift indices; append instead and let
        // the next Compact restore the order.
        entries.push_back({id, order, once, std::move(shared)});
        _dirty = true;
    } else {
        entries.insert(at, {id, order, once, std::move(shared)});
    }
    return id;
}

void FrameLoop::Remove(LoopCallbackId id) {
    for (auto& entries : _phases) {
        for (auto& entry : entries) {
            if (entry.id == id) {
                entry.id = 0;
                entry.callback = nullptr;
                _dirty = true;
            }
        }
    }
    if (_running == 0) {
        for (auto& entries : _phases) {
            Compact(entries);
        }
    }
}

void FrameLoop::Compact(std::vector<Entry>& entries) {
    std::erase_if(entries, [](const Entry& entry) { return entry.id == 0; });
    // Stable, so an appended entry lands behind older ones of its order: 0, 1000 and a late 0
    // become 0, 0, 1000 with the late one second.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.order < b.order; });
}

void FrameLoop::RunPhase(FramePhase phase) {
    _phase = phase;
    auto& entries = _phases[static_cast<int>(phase)];
    ++_running;
    // Fixed before the walk, so callbacks appended during it wait for the next occurrence; for
    // FixedUpdate that may be the next step of the same frame.
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (entries[i].id == 0) {
            continue;
        }
        // The copy keeps the function alive if it removes itself while running.
        std::shared_ptr<Callback> callback = entries[i].callback;
        if (entries[i].once) {
            // Cleared before the call, so a one-time callback is spent even if it throws.
            entries[i].id = 0;
            entries[i].callback = nullptr;
            _dirty = true;
        }
        try {
            (*callback)();
        } catch (const std::exception& error) {
            Log::Exception(error);
        } catch (...) {
            Log::Exception("FrameLoop->RunPhase: unknown exception in a frame callback");
        }
    }
    --_running;
    // All phases are tidied, as a callback may change another phase's list: one added to Late
    // during Update is in order before Late starts.
    if (_running == 0 && _dirty) {
        for (auto& list : _phases) {
            Compact(list);
        }
        _dirty = false;
    }
}

void FrameLoop::Step(double realSeconds) {
    _inFrame = true;
    _clock.Advance(realSeconds);
    RunFixedSteps();
    RunPhase(FramePhase::Update);
    RunPhase(FramePhase::Late);
    RunPhase(FramePhase::EndOfFrame);
    _inFrame = false;
    ReportDroppedTime();
}

float FrameLoop::FixedStepFraction() const {
    const double fraction = _fixedAccumulator / _settings.fixedDeltaTime;
    // In the middle of a catch-up more than a step can be left (0.03 of 0.02 gives 1.5, cut to 1),
    // and the slack can leave it slightly below 0.
    return static_cast<float>(std::clamp(fraction, 0.0, 1.0));
}

void FrameLoop::RunFixedSteps() {
    const double step = _settings.fixedDeltaTime;
    // A step due within rounding error of the accumulated time still runs.
    const double slack = step * 5e-6;
    _fixedAccumulator += _clock.DeltaSeconds();
    for (int steps = 0; _fixedAccumulator + slack >= step; ++steps) {
        if (steps == _settings.maxFixedStepsPerFrame) {
            // Whole steps past the limit are dropped; the partial one carries on.
            const double dropped = std::floor((_fixedAccumulator + slack) / step) * step;
            // With the defaults and nothing carried over, a 0.25 s frame runs 8 steps and has 0.09
            // left: 0.08 is dropped, 0.01 kept. The slack can push dropped just above the
            // accumulated time, hence the floor of 0.
            _fixedAccumulator = std::max(0.0, _fixedAccumulator - dropped);
            _droppedSeconds += dropped;
            _droppedUnreported += dropped;
            ++_framesOverLimitUnreported;
            break;
        }
        _fixedAccumulator -= step;
        RunPhase(FramePhase::FixedUpdate);
    }
}

void FrameLoop::ReportDroppedTime() {
    const double now = _clock.RealtimeSinceStartup();
    // Checked every frame, so a drop held back by the one-second limit is reported later, even by
    // a frame that dropped nothing.
    if (_framesOverLimitUnreported == 0 || now - _lastDropReport < 1.0) {
        return;
    }
    Log::Warning("FrameLoop", "Step",
                 fmt::format("{:.3f} s of fixed-step time dropped in {} frame(s) over the limit of {} steps "
                             "a frame ({:.3f} s dropped in all)",
                             _droppedUnreported, _framesOverLimitUnreported, _settings.maxFixedStepsPerFrame,
                             _droppedSeconds));
    _lastDropReport = now;
    _droppedUnreported = 0.0;
    _framesOverLimitUnreported = 0;
}

void FrameLoop::SetPaused(bool paused) {
    if (paused != _paused) {
        // Stored before the event, so a handler sees the new state and repeating the call from it
        // does nothing.
        _paused = paused;
        PauseChanged.Invoke(paused);
    }
}

void FrameLoop::SetFocus(bool hasFocus) {
    if (hasFocus != _focus) {
        _focus = hasFocus;
        FocusChanged.Invoke(hasFocus);
    }
}

void FrameLoop::RequestQuit() {
    if (!_quitRequested) {
        _quitRequested = true;
        Quitting.Invoke();
    }
}

}  // namespace platform
