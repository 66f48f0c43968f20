// Turns SDL events into input events: the left mouse button as finger 0,
// touch fingers as the lowest free index in arrival order, Escape and the
// Android back key as the back button.
//
// Mouse positions come in window points and touch positions as fractions of
// the window; both become pixels of the game's screen inside the window (the
// design viewport: bottom-left origin, y up), which on high-DPI screens
// differ from points. A press on the bars beside or above the screen is no
// finger; a held finger that slides onto them reports positions outside the
// screen. Mouse events SDL makes up from touches are ignored so one touch is
// not two fingers. A touch that arrives while the mouse holds finger 0 takes
// the next index.
#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "platform/input/DesignViewport.h"
#include "platform/input/InputSystem.h"

union SDL_Event;

namespace platform {

class SdlInputTranslator {
public:
    // Pushes what event means into input; false for events that are not input.
    bool Translate(const SDL_Event& event, InputSystem& input, glm::vec2 pixelsPerPoint,
                   const DesignViewport& viewport);
    // Forgets held buttons and touches (after InputSystem::ReleaseAll).
    void Reset();

private:
    static constexpr int Free = -1;

    int SlotOf(std::int64_t touchId) const;

    bool _mouseDown = false;
    // SDL touch finger id held at each finger index, or Free.
    std::int64_t _touchIds[InputSystem::MaxFingers] = {};
    bool _touchUsed[InputSystem::MaxFingers] = {};
};

}  // namespace platform
