/*
 * Adds a toggle and a rate-limited light impact on top of the vibration controller.
 */
#include "services/vibrations/ExtendedVibration.h"

namespace Dravik::Vibrations {

ExtendedVibration::ExtendedVibration(VibrationSettings& vibrationSettings,
                                     VibrationsController& vibrationsController, platform::Clock& clock)
    : _vibrationSettings(vibrationSettings), _vibrationsController(vibrationsController), _clock(clock) {}

void ExtendedVibration::Switch() {
    _vibrationsController.SetVibrationEnabled(!_vibrationsController.IsEnabled());
}

void ExtendedVibration::VibratePeekTimeout() {
    const double now = _clock.Time();
    // Dropped calls leave the timestamp alone, so steady hits still get through: with a cooldown
    // of 0.1 and an impact at 5.0, a hit at 5.05 is dropped and one at 5.12 plays.
    if (now - _lastPeekTimestamp < _vibrationSettings.PeekCooldown()) {
        return;
    }
    _vibrationsController.Vibrate(EVibrationId::LIGHT_IMPACT);
    _lastPeekTimestamp = now;
}

}  // namespace Dravik::Vibrations
