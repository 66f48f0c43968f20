// Plays an input script into an InputSystem through the same queue real
// input uses, just before the system applies it each frame.
//
// A step is due in the first frame whose number (Clock::FrameCount, 1 for the
// first frame) or unscaled time reaches its trigger; due steps play in the
// order they became due, those of one frame in file order. Steps wait in two
// cursors sorted by trigger, so a frame costs what it plays, however long the
// script. Positions scale to the input system's screen size at that moment;
// world positions go through the world-to-screen conversion instead.
//
// A named step (press, release, tap) waits, holding back every step after
// it, until the target finder reports its element ready; then it presses or
// releases at the element's centre. A devtool step waits the same way until
// the presser has pressed its panel button (no input event is pushed). A tap
// presses in that frame and releases in the next; the steps after a named
// step play from the frame after it (after a tap, after its release). A named
// step still waiting after its time-out fails the player: Failed() and
// Failure() say so and the loop is asked to quit. The player must outlive the
// loop it is attached to; the finder and presser must outlive the player or be
// cleared.
//
// A focus step (focus-out, focus-in) sets the attached loop's focus in the frame it plays, as the
// runner does for a window's focus events; losing focus releases the fingers held. A background or
// foreground step pauses or resumes the loop, as the runner does when the app is sent to the
// background (or its window minimised) and brought back; going away releases the fingers held too.
// Fed without a loop, neither changes anything.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/InputScript.h"
#include "platform/input/InputSystem.h"
#include "platform/input/InputTarget.h"
#include "platform/loop/FrameLoop.h"

namespace platform {

class InputScriptPlayer {
public:
    InputScriptPlayer(const InputScript& script, InputSystem& input);
    InputScriptPlayer(const InputScriptPlayer&) = delete;
    InputScriptPlayer& operator=(const InputScriptPlayer&) = delete;

    // Where named steps look for their elements; without one they wait until their time-out.
    void SetTargetFinder(const IInputTargetFinder* finder) { _finder = finder; }
    // Who presses the developer panel's buttons; without one, devtool steps wait until their time-out.
    void SetDevToolPresser(IDevToolButtonPresser* presser) { _devTools = presser; }
    // Places world positions on the screen (the camera's conversion) when a step is played; without
    // one a world position is played as screen pixels.
    void SetWorldToScreen(std::function<glm::vec2(glm::vec2)> worldToScreen) {
        _worldToScreen = std::move(worldToScreen);
    }

    // Pushes every step due at frame and unscaledTime that is not held back.
    void Feed(std::int64_t frame, double unscaledTime);
    // Feeds at every Update just before the input system (LoopOrder::Input - 1);
    // a failure asks the loop to quit. Focus steps act on this loop.
    LoopCallbackId Attach(FrameLoop& loop);

    [[nodiscard]] bool Finished() const { return _remaining == 0 && !_pendingRelease; }
    [[nodiscard]] bool Failed() const { return !_failure.empty(); }
    // "input script line N: ..." once failed, else empty.
    [[nodiscard]] const std::string& Failure() const { return _failure; }
    // True while a named step waits for its element.
    [[nodiscard]] bool IsWaiting() const { return _waiting; }
    // For the end of a run: fails the player when a named step is still waiting.
    void FailIfWaiting();

private:
    struct PendingRelease {
        int finger = 0;
        glm::vec2 position{0.0f};
    };

    void TakeDueSteps(std::int64_t frame, double unscaledTime);
    // False when the step holds back the rest of this frame.
    bool PlayNamed(const InputScriptStep& step, double unscaledTime);
    void PlayFocus(bool hasFocus);
    void PlayPause(bool paused);
    [[nodiscard]] static std::string Describe(const InputScriptStep& step);
    [[nodiscard]] std::string Reason() const;

    std::vector<InputScriptStep> _steps;
    std::vector<std::uint32_t> _byFrame;
    std::vector<std::uint32_t> _byTime;
    std::size_t _nextByFrame = 0;
    std::size_t _nextByTime = 0;
    std::deque<std::uint32_t> _due;
    std::vector<std::uint32_t> _newlyDue;
    std::size_t _remaining = 0;
    InputSystem& _input;
    FrameLoop* _loop = nullptr;
    const IInputTargetFinder* _finder = nullptr;
    IDevToolButtonPresser* _devTools = nullptr;
    std::function<glm::vec2(glm::vec2)> _worldToScreen;
    std::optional<PendingRelease> _pendingRelease;
    bool _waiting = false;
    double _waitStart = 0.0;
    InputTargetLookup _lastLookup;
    std::string _failure;
};

}  // namespace platform
