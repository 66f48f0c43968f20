// Plays an input script into an InputSystem through the same queue real
// input uses, just before the system applies it each frame.
//
// A step fires in the first frame whose number (Clock::FrameCount, 1 for the
// first frame) or unscaled time reaches its trigger; steps due in the same
// frame go in file order. Positions scale to the input system's screen size
// at that moment. The player must outlive the loop it is attached to.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/input/InputScript.h"
#include "platform/input/InputSystem.h"
#include "platform/loop/FrameLoop.h"

namespace platform {

class InputScriptPlayer {
public:
    InputScriptPlayer(const InputScript& script, InputSystem& input);
    InputScriptPlayer(const InputScriptPlayer&) = delete;
    InputScriptPlayer& operator=(const InputScriptPlayer&) = delete;

    // Pushes every step not yet played that is due at frame and unscaledTime.
    void Feed(std::int64_t frame, double unscaledTime);
    // Feeds at every Update just before the input system (LoopOrder::Input - 1).
    LoopCallbackId Attach(FrameLoop& loop);
    [[nodiscard]] bool Finished() const { return _remaining == 0; }

private:
    std::vector<InputScriptStep> _steps;
    std::vector<bool> _played;
    std::size_t _remaining = 0;
    InputSystem& _input;
};

}  // namespace platform
