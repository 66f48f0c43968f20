// A haptics back end for the vibration service: whether it can vibrate at all, whether it can
// play haptic patterns, a pattern by id, and a continuous vibration with a stop.
#pragma once

#include "services/vibrations/EVibrationId.h"

namespace Dravik::Vibrations {

class IVibrationsWrapper {
public:
    virtual ~IVibrationsWrapper() = default;

    [[nodiscard]] virtual bool IsSupported() const = 0;
    [[nodiscard]] virtual bool IsHapticsSupported() const = 0;
    // Plays the pattern for id; ids without a pattern play nothing.
    virtual void Haptic(EVibrationId id) = 0;
    // A constant vibration; amplitude and frequency 0..1, duration in seconds.
    virtual void Continuous(float amplitude, float frequency, float duration) = 0;
    virtual void StopContinuous() = 0;
};

}  // namespace Dravik::Vibrations
