#include "platform/loop/FrameLoop.h"

#include <algorithm>
#include <exception>

#include "platform/core/Log.h"

namespace platform {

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
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.order < b.order; });
}

void FrameLoop::RunPhase(FramePhase phase) {
    _phase = phase;
    auto& entries = _phases[static_cast<int>(phase)];
    ++_running;
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (entries[i].id == 0) {
            continue;
        }
        std::shared_ptr<Callback> callback = entries[i].callback;
        if (entries[i].once) {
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
    _fixedAccumulator += _clock.DeltaSeconds();
    int steps = 0;
    while (_fixedAccumulator + 1e-7 >= Clock::FixedDeltaTime) {
        if (steps == MaxFixedStepsPerFrame) {
            _fixedAccumulator = 0.0;
            break;
        }
        _fixedAccumulator -= Clock::FixedDeltaTime;
        RunPhase(FramePhase::FixedUpdate);
        ++steps;
    }
    RunPhase(FramePhase::Update);
    RunPhase(FramePhase::Late);
    RunPhase(FramePhase::EndOfFrame);
    _inFrame = false;
}

void FrameLoop::SetPaused(bool paused) {
    if (paused != _paused) {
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
