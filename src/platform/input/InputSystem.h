// The fingers and the back button of this frame.
//
// Raw events (from SDL or an input script) are queued with Push and applied
// once per frame, first thing in Update (LoopOrder::Input), so every service
// sees the same state for the whole frame. FixedUpdate runs before Update and
// sees the previous frame's state: read input in Update.
//
// A finger changes state at most once per frame: a down and up arriving in the
// same frame show as wentDown in one frame and wentUp in the next, so a quick
// tap is never lost. A finger that went up stays listed (isDown false) for
// that one frame. Keys count only going down: each listed once for the
// frame it went down in. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/core/Event.h"
#include "platform/input/Finger.h"
#include "platform/input/InputEvent.h"
#include "platform/loop/FrameLoop.h"

namespace platform {

class InputSystem {
public:
    using OverUiQuery = std::function<bool(glm::vec2 screenPosition)>;
    static constexpr int MaxFingers = 10;

    InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // The screen in pixels; input scripts place their fractions on it.
    void SetScreenSize(glm::vec2 pixels) { _screenSize = pixels; }
    [[nodiscard]] glm::vec2 ScreenSize() const { return _screenSize; }
    // Installed by the UI: is this point over a UI element. Empty: never.
    void SetOverUiQuery(OverUiQuery query) { _overUi = std::move(query); }

    // Queues an event for the next BeginFrame; fingers outside 0..MaxFingers-1 are dropped.
    void Push(const InputEvent& event);
    // Queues an up for every finger held (focus lost, app sent to background).
    void ReleaseAll();
    // Applies the queued events as this frame's state; unscaledDt ages held fingers.
    void BeginFrame(float unscaledDt);
    // Runs BeginFrame at the start of every Update; the id removes it.
    LoopCallbackId Attach(FrameLoop& loop);

    // Fingers held this frame or released this frame, by ascending index.
    [[nodiscard]] std::span<const Finger> Fingers() const { return _fingers; }
    // False when no finger with that index is held or released this frame.
    bool TryGetFinger(int index, Finger& out) const;
    [[nodiscard]] bool WasBackPressed() const { return _backPressed; }
    // Whether the key (KeyCode, Keys.h) went down this frame.
    [[nodiscard]] bool WasKeyPressed(std::int32_t key) const;

    // Raised from BeginFrame in a frame where the back button was pressed.
    Event<> BackPressed;

private:
    Finger* Find(int index);

    glm::vec2 _screenSize{540.0f, 960.0f};
    OverUiQuery _overUi;
    std::vector<InputEvent> _queue;
    std::vector<InputEvent> _processing;
    std::vector<Finger> _fingers;
    std::vector<glm::vec2> _previous;
    std::vector<std::int32_t> _keysPressed;
    bool _backPressed = false;
};

}  // namespace platform
