/*
 * Holds the script's steps and feeds them into the input queue frame by frame. The constructor
 * sorts step indices into two lists; Feed moves the ones now due into one queue and plays from its
 * front. Plain, focus and pause steps are played in a row, while a named step ends the frame's
 * work, whether it played or still waits. A failure is stored as text, and from then on Feed does
 * nothing.
 */
#include "platform/input/InputScriptPlayer.h"

#include <algorithm>

#include <fmt/core.h>

namespace platform {
namespace {

// Sums of small steps drift; a step at 2.5 s must not slip a frame at 1/60 s.
constexpr double TimeTolerance = 1e-6;

const char* ActionName(InputScriptStep::Target target) {
    switch (target) {
        case InputScriptStep::Target::Press:
            return "press";
        case InputScriptStep::Target::Release:
            return "release";
        case InputScriptStep::Target::DevTool:
            return "devtool";
        default:
            return "tap";
    }
}

const char* StatusText(InputTargetLookup::Status status) {
    switch (status) {
        case InputTargetLookup::Status::Ready:
            return "ready";
        case InputTargetLookup::Status::Missing:
            return "not found";
        case InputTargetLookup::Status::Hidden:
            return "not shown";
        case InputTargetLookup::Status::NotInteractable:
            return "not interactable";
        case InputTargetLookup::Status::Covered:
            return "covered";
    }
    return "unknown";
}

}  // namespace

// The steps are copied, so script may go away; input is kept by reference and must outlive the
// player. _steps is declared before _remaining, so its size is known when _remaining is set.
InputScriptPlayer::InputScriptPlayer(const InputScript& script, InputSystem& input)
    : _steps(script.Steps()), _remaining(_steps.size()), _input(input) {
    // Frame 30, time 2.5 and frame 10 as steps 0, 1 and 2 give _byFrame {0, 2}, sorted to {2, 0},
    // and _byTime {1}.
    for (std::uint32_t i = 0; i < _steps.size(); ++i) {
        (_steps[i].trigger == InputScriptStep::Trigger::Frame ? _byFrame : _byTime).push_back(i);
    }
    // Ties by index, so steps with one trigger keep their file order.
    std::sort(_byFrame.begin(), _byFrame.end(), [this](std::uint32_t a, std::uint32_t b) {
        return _steps[a].frame != _steps[b].frame ? _steps[a].frame < _steps[b].frame : a < b;
    });
    std::sort(_byTime.begin(), _byTime.end(), [this](std::uint32_t a, std::uint32_t b) {
        return _steps[a].time != _steps[b].time ? _steps[a].time < _steps[b].time : a < b;
    });
}

// The cursors only move forward, so a step becomes due once. Comparing with <= also picks up steps
// whose frame or time was jumped over.
void InputScriptPlayer::TakeDueSteps(std::int64_t frame, double unscaledTime) {
    _newlyDue.clear();
    while (_nextByFrame < _byFrame.size() && _steps[_byFrame[_nextByFrame]].frame <= frame) {
        _newlyDue.push_back(_byFrame[_nextByFrame++]);
    }
    while (_nextByTime < _byTime.size() &&
           _steps[_byTime[_nextByTime]].time <= unscaledTime + TimeTolerance) {
        _newlyDue.push_back(_byTime[_nextByTime++]);
    }
    // Steps that fall due in one frame play in file order; indices are file order.
    if (_newlyDue.size() > 1) {
        std::sort(_newlyDue.begin(), _newlyDue.end());
    }
    _due.insert(_due.end(), _newlyDue.begin(), _newlyDue.end());
}

void InputScriptPlayer::Feed(std::int64_t frame, double unscaledTime) {
    if (Failed()) {
        return;
    }
    TakeDueSteps(frame, unscaledTime);
    // The second half of a tap. Returning here leaves the frame with this one event, so the steps
    // after the tap start a frame later.
    if (_pendingRelease) {
        _input.Push(InputEvent{InputEventKind::Up, _pendingRelease->finger, _pendingRelease->position});
        _pendingRelease.reset();
        return;
    }
    while (!_due.empty()) {
        const InputScriptStep& step = _steps[_due.front()];
        if (step.target != InputScriptStep::Target::None) {
            if (PlayNamed(step, unscaledTime)) {
                _due.pop_front();
                --_remaining;
            }
            return;
        }
        if (step.focus != InputScriptStep::Focus::None) {
            PlayFocus(step.focus == InputScriptStep::Focus::In);
            _due.pop_front();
            --_remaining;
            continue;
        }
        if (step.pause != InputScriptStep::Pause::None) {
            PlayPause(step.pause == InputScriptStep::Pause::Background);
            _due.pop_front();
            --_remaining;
            continue;
        }
        // Converted in a copy, and only now, so the current screen size or camera applies: 0.5
        // 0.25 on a 1920 by 1080 screen becomes 960, 270.
        InputEvent event = step.event;
        if (!step.world) {
            event.position *= _input.ScreenSize();
        } else if (_worldToScreen) {
            event.position = _worldToScreen(event.position);
        }
        _input.Push(event);
        _due.pop_front();
        --_remaining;
    }
}

bool InputScriptPlayer::PlayNamed(const InputScriptStep& step, double unscaledTime) {
    // The wait starts when the step is first tried, not at its trigger, so time spent behind
    // another waiting step does not count against the time-out.
    if (!_waiting) {
        _waiting = true;
        _waitStart = unscaledTime;
    }
    // Press is tried again each frame until it reports Ready, which means the button has been
    // pressed and no event is left to push.
    if (step.target == InputScriptStep::Target::DevTool) {
        _lastLookup = _devTools != nullptr ? _devTools->Press(step.devTab, step.devPage, step.devLabel)
                                           : InputTargetLookup{InputTargetLookup::Status::Missing,
                                                               {},
                                                               "no developer panel (run with --dev-panel)"};
    } else if (_finder != nullptr) {
        _lastLookup = _finder->Find(step.path);
    } else {
        _lastLookup = InputTargetLookup{InputTargetLookup::Status::Missing, {}, "no UI to search"};
    }
    if (_lastLookup.status != InputTargetLookup::Status::Ready) {
        // Tested after the lookup, so an element that turns up late is still used. With a start at
        // 2 s and a time-out of 5 s, the frame at 7 s still waits; the first one clearly past it
        // fails.
        if (unscaledTime - _waitStart > step.timeout + TimeTolerance) {
            _failure = fmt::format("input script line {}: {}: not shown and interactable within {} s ({})",
                                   step.line, Describe(step), step.timeout, Reason());
            _waiting = false;
        }
        return false;
    }
    _waiting = false;
    if (step.target == InputScriptStep::Target::DevTool) {
        return true;
    }
    const int finger = step.event.finger;
    const glm::vec2 at = _lastLookup.screenPosition;
    if (step.target == InputScriptStep::Target::Release) {
        _input.Push(InputEvent{InputEventKind::Up, finger, at});
    } else {
        _input.Push(InputEvent{InputEventKind::Down, finger, at});
        if (step.target == InputScriptStep::Target::Tap) {
            // The position is kept so that the release lands where the press did, even when the
            // element has moved or gone by then.
            _pendingRelease = PendingRelease{finger, at};
        }
    }
    return true;
}

std::string InputScriptPlayer::Describe(const InputScriptStep& step) {
    return fmt::format("{} '{}'", ActionName(step.target), step.path);
}

std::string InputScriptPlayer::Reason() const {
    std::string text = StatusText(_lastLookup.status);
    if (!_lastLookup.detail.empty()) {
        text +=
            (_lastLookup.status == InputTargetLookup::Status::Covered ? " by " : ": ") + _lastLookup.detail;
    }
    return text;
}

void InputScriptPlayer::FailIfWaiting() {
    if (!_waiting || Failed() || _due.empty()) {
        return;
    }
    // Nothing is popped while a step waits, so the front of the queue is the waiting one.
    const InputScriptStep& step = _steps[_due.front()];
    _failure = fmt::format(
        "input script line {}: {}: the run ended while it waited to be shown and interactable ({})",
        step.line, Describe(step), Reason());
    _waiting = false;
}

// Without a loop Feed still counts the step as played. The releases are queued before the focus
// changes.
void InputScriptPlayer::PlayFocus(bool hasFocus) {
    if (_loop == nullptr) {
        return;
    }
    if (!hasFocus) {
        // As with a window losing focus: the fingers held are let go.
        _input.ReleaseAll();
    }
    _loop->SetFocus(hasFocus);
}

void InputScriptPlayer::PlayPause(bool paused) {
    if (_loop == nullptr) {
        return;
    }
    if (paused) {
        // As when the app is sent to the background: the fingers held are let go.
        _input.ReleaseAll();
    }
    _loop->SetPaused(paused);
}

LoopCallbackId InputScriptPlayer::Attach(FrameLoop& loop) {
    _loop = &loop;
    return loop.Add(
        FramePhase::Update,
        [this, &loop] {
            // Compared across the call so that the quit is requested once, in the frame the
            // failure appears.
            const bool failedBefore = Failed();
            Feed(loop.GetClock().FrameCount(), loop.GetClock().UnscaledTime());
            if (!failedBefore && Failed()) {
                loop.RequestQuit();
            }
        },
        LoopOrder::Input - 1);
}

}  // namespace platform
