/*
 * Puts vibration requests behind the player's switch and the device's abilities before passing
 * them on. Initialize goes through Vibrate, so the start pattern obeys the same checks as a
 * feature's request. IsHapticsSupport builds on IsSupport, whose null test guards the wrapper
 * calls in the other methods.
 */
#include "services/vibrations/VibrationsController.h"

#include "platform/haptics/Haptics.h"

namespace Dravik::Vibrations {

VibrationsController::VibrationsController(VibrationsData& data, VibrationsConfig& config,
                                           IVibrationsWrapper* wrapper, platform::IHapticsDevice* device)
    : _data(data), _config(config), _wrapper(wrapper), _device(device) {}

void VibrationsController::Initialize() {
    const EVibrationId onInit = _config.Current().PlayHapticOnInit;
    if (onInit != EVibrationId::NONE) {
        Vibrate(onInit);
    }
}

bool VibrationsController::IsEnabled() const {
    return _data.IsVibrationEnabled();
}

bool VibrationsController::IsSupport() const {
    return _wrapper != nullptr && _wrapper->IsSupported();
}

bool VibrationsController::IsHapticsSupport() const {
    return IsSupport() && _wrapper->IsHapticsSupported();
}

void VibrationsController::Vibrate(EVibrationId id) {
    if (id == EVibrationId::NONE || !IsEnabled()) {
        return;
    }
    if (IsHapticsSupport()) {
        _wrapper->Haptic(id);
    } else if (_config.Current().UseFallbackIfHapticNotSupported && _device != nullptr) {
        _device->VibrateOnce();
    }
}

bool VibrationsController::VibrateContinuous(float amplitude, float frequency, float duration) {
    // The negated comparison refuses a NaN duration as well. Unlike Vibrate, this has no plain
    // fallback.
    if (!IsEnabled() || !(duration > 0.0f) || !IsHapticsSupport()) {
        return false;
    }
    _wrapper->Continuous(amplitude, frequency, duration);
    return true;
}

void VibrationsController::StopContinuous() {
    // The switch is not consulted, so a vibration begun before it was turned off can still be
    // stopped.
    if (IsSupport()) {
        _wrapper->StopContinuous();
    }
}

void VibrationsController::SetVibrationEnabled(bool isEnabled) {
    // Stored before the event is raised, so a listener that calls IsEnabled already sees the new
    // value.
    _data.SetVibrationEnabled(isEnabled, true);
    VibrationEnabledChanged.Invoke(isEnabled);
}

}  // namespace Dravik::Vibrations
