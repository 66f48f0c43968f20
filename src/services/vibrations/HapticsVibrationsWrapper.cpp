/*
 * Translates vibration ids into device presets and forwards them, together with constant
 * vibrations, to the haptics device. Playing is gated on the device's pattern support, so on a
 * device without it these calls silently do nothing.
 */
#include "services/vibrations/HapticsVibrationsWrapper.h"

namespace Dravik::Vibrations {

HapticsVibrationsWrapper::HapticsVibrationsWrapper(platform::IHapticsDevice& device) : _device(device) {}

std::optional<platform::HapticPreset> HapticsVibrationsWrapper::PresetFor(EVibrationId id) {
    using platform::HapticPreset;
    switch (id) {
        case EVibrationId::SELECTION:
            return HapticPreset::Selection;
        case EVibrationId::SUCCESS:
            return HapticPreset::SoftImpact;
        case EVibrationId::WARNING:
            return HapticPreset::Warning;
        case EVibrationId::FAILURE:
            return HapticPreset::Failure;
        case EVibrationId::LIGHT_IMPACT:
            return HapticPreset::LightImpact;
        case EVibrationId::MEDIUM_IMPACT:
            return HapticPreset::MediumImpact;
        case EVibrationId::HEAVY_IMPACT:
            return HapticPreset::HeavyImpact;
        case EVibrationId::RIGID_IMPACT:
            return HapticPreset::RigidImpact;
        case EVibrationId::SOFT_IMPACT:
            return HapticPreset::SoftImpact;
        // Catches NONE and any integer cast to the enum without a case above. An id newly added to
        // the enum also lands here and stays silent until it gets its own case.
        default:
            return std::nullopt;
    }
}

bool HapticsVibrationsWrapper::IsHapticsSupported() const {
    return _device.CanPlayPatterns();
}

void HapticsVibrationsWrapper::Haptic(EVibrationId id) {
    if (!IsHapticsSupported()) {
        return;
    }
    if (std::optional<platform::HapticPreset> preset = PresetFor(id)) {
        _device.PlayPreset(*preset);
    }
}

void HapticsVibrationsWrapper::Continuous(float amplitude, float frequency, float duration) {
    if (IsHapticsSupported()) {
        _device.PlayConstant(amplitude, frequency, duration);
    }
}

void HapticsVibrationsWrapper::StopContinuous() {
    // Stopping is not gated on pattern support, unlike the two play calls, so the request reaches
    // the device in every case.
    _device.Stop();
}

}  // namespace Dravik::Vibrations
