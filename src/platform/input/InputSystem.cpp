/*
 * Collects input events in a queue and turns them into per-frame finger, key and back state. Push
 * and ReleaseAll only add to the queue; BeginFrame, run at each Update once attached, applies it,
 * so the state stays put between frames. A finger changes between up and down at most once a
 * frame, so a quick tap is seen as down in one frame and up in the next; what does not fit stays
 * queued.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>

namespace platform {

InputSystem::InputSystem() {
    _fingers.reserve(MaxFingers);
    _previous.reserve(MaxFingers);
}

void InputSystem::Push(const InputEvent& event) {
    const bool fingerless = event.kind == InputEventKind::Back || event.kind == InputEventKind::Key;
    // BeginFrame and ReleaseAll use the finger as an array index unchecked and rely on this test.
    // Back and Key events carry no finger, so theirs is ignored.
    if (!fingerless && (event.finger < 0 || event.finger >= MaxFingers)) {
        return;
    }
    _queue.push_back(event);
}

void InputSystem::ReleaseAll() {
    // Queued downs count too: a press that has not shown yet must not stick.
    bool held[MaxFingers] = {};
    glm::vec2 at[MaxFingers] = {};
    for (const Finger& finger : _fingers) {
        if (finger.isDown) {
            held[finger.index] = true;
            at[finger.index] = finger.screenPosition;
        }
    }
    // Later events override earlier ones: a held finger with Up and Down queued ends as held and
    // gets one more Up at the last position. A Move for a finger that is not down adds an Up too,
    // which BeginFrame ignores.
    for (const InputEvent& event : _queue) {
        if (event.kind == InputEventKind::Back || event.kind == InputEventKind::Key) {
            continue;
        }
        held[event.finger] = event.kind != InputEventKind::Up;
        at[event.finger] = event.position;
    }
    for (int index = 0; index < MaxFingers; ++index) {
        if (held[index]) {
            _queue.push_back({InputEventKind::Up, index, at[index]});
        }
    }
}

Finger* InputSystem::Find(int index) {
    for (Finger& finger : _fingers) {
        if (finger.index == index) {
            return &finger;
        }
    }
    return nullptr;
}

bool InputSystem::TryGetFinger(int index, Finger& out) const {
    for (const Finger& finger : _fingers) {
        if (finger.index == index) {
            out = finger;
            return true;
        }
    }
    return false;
}

void InputSystem::BeginFrame(float unscaledDt) {
    // A lifted finger stays listed for the one frame in which wentUp is true.
    std::erase_if(_fingers, [](const Finger& finger) { return finger.wentUp; });
    _previous.clear();
    for (Finger& finger : _fingers) {
        finger.wentDown = false;
        finger.screenDelta = glm::vec2(0.0f);
        finger.age += unscaledDt;
        // Entry i here matches _fingers[i]: new fingers are only appended, and sorting waits until
        // the deltas are taken.
        _previous.push_back(finger.screenPosition);
    }
    const std::size_t carried = _fingers.size();
    _backPressed = false;
    _keysPressed.clear();

    // Events for a finger that already changed state this frame wait for the
    // next one, and so does everything after them for that finger.
    bool changed[MaxFingers] = {};
    bool blocked[MaxFingers] = {};
    bool backBlocked = false;
    _processing.clear();
    // Swapped out so that events put off below can go into _queue while this list is walked; they
    // stand ahead of what is pushed later.
    std::swap(_processing, _queue);
    for (const InputEvent& event : _processing) {
        if (event.kind == InputEventKind::Back) {
            if (_backPressed || backBlocked) {
                backBlocked = true;
                _queue.push_back(event);
            } else {
                _backPressed = true;
            }
            continue;
        }
        if (event.kind == InputEventKind::Key) {
            // A key repeated within a frame counts once and, unlike Back, is not put off.
            if (std::find(_keysPressed.begin(), _keysPressed.end(), event.key) == _keysPressed.end()) {
                _keysPressed.push_back(event.key);
            }
            continue;
        }
        const int index = event.finger;
        if (blocked[index]) {
            _queue.push_back(event);
            continue;
        }
        Finger* finger = Find(index);
        const bool held = finger != nullptr && finger->isDown;
        switch (event.kind) {
            case InputEventKind::Down:
                if (held) {
                    finger->screenPosition = event.position;
                } else if (changed[index]) {
                    // Down, Up, Down queued for one finger take three frames: the Up is put off in
                    // the first and blocks the last Down; the second frame applies the Up and puts
                    // the Down off again.
                    blocked[index] = true;
                    _queue.push_back(event);
                } else {
                    Finger added;
                    added.index = index;
                    added.screenPosition = event.position;
                    added.startScreenPosition = event.position;
                    added.isDown = true;
                    added.wentDown = true;
                    _fingers.push_back(added);
                    changed[index] = true;
                }
                break;
            case InputEventKind::Move:
                if (held) {
                    finger->screenPosition = event.position;
                }
                break;
            case InputEventKind::Up:
                if (held && changed[index]) {
                    blocked[index] = true;
                    _queue.push_back(event);
                } else if (held) {
                    finger->screenPosition = event.position;
                    finger->isDown = false;
                    finger->wentUp = true;
                    changed[index] = true;
                }
                break;
            case InputEventKind::Back:
            case InputEventKind::Key:
                break;
        }
    }

    for (std::size_t i = 0; i < _fingers.size(); ++i) {
        Finger& finger = _fingers[i];
        if (i < carried) {
            finger.screenDelta = finger.screenPosition - _previous[i];
            finger.moved = finger.screenDelta != glm::vec2(0.0f);
        } else {
            finger.moved = finger.screenPosition != finger.startScreenPosition;
        }
        // Asked after all events, so a finger that went down and moved in one frame is judged by
        // where it ended.
        finger.isOverUI = _overUi ? _overUi(finger.screenPosition) : false;
        if (finger.wentDown) {
            finger.startedOverUI = finger.isOverUI;
        }
    }
    std::sort(_fingers.begin(), _fingers.end(),
              [](const Finger& a, const Finger& b) { return a.index < b.index; });
    if (_backPressed) {
        // Invoked last so handlers see the finished state of the frame.
        BackPressed.Invoke();
    }
}

bool InputSystem::WasKeyPressed(std::int32_t key) const {
    return std::find(_keysPressed.begin(), _keysPressed.end(), key) != _keysPressed.end();
}

LoopCallbackId InputSystem::Attach(FrameLoop& loop) {
    return loop.Add(
        FramePhase::Update, [this, &loop] { BeginFrame(loop.GetClock().UnscaledDeltaTime()); },
        LoopOrder::Input);
}

}  // namespace platform
