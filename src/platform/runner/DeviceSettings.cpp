/*
 * Stores the touch-as-mouse choice and passes it to SDL as a hint string.
 */
#include "platform/runner/DeviceSettings.h"

#include <SDL2/SDL.h>

namespace platform {

void DeviceSettings::SetSimulateMouseWithTouches(bool simulate) {
    _simulateMouseWithTouches = simulate;
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, simulate ? "1" : "0");
}

}  // namespace platform
