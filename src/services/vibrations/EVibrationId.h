// The short haptic patterns features ask for by id.
#pragma once

namespace Dravik::Vibrations {

enum class EVibrationId : int {
    NONE = 0,
    SELECTION = 10,
    SUCCESS = 21,
    WARNING = 22,
    FAILURE = 23,
    LIGHT_IMPACT = 31,
    MEDIUM_IMPACT = 32,
    HEAVY_IMPACT = 33,
    RIGID_IMPACT = 34,
    SOFT_IMPACT = 35,
};

}  // namespace Dravik::Vibrations
