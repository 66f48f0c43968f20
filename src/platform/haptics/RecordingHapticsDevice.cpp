/*
 * Appends a record per accepted call; the pattern setting gates presets and constants, while stops
 * and plain vibrations are recorded regardless.
 */
#include "platform/haptics/RecordingHapticsDevice.h"

namespace platform {

void RecordingHapticsDevice::PlayPreset(HapticPreset preset) {
    if (_canPlayPatterns) {
        _records.push_back({HapticsRecord::Kind::Preset, preset});
    }
}

void RecordingHapticsDevice::PlayConstant(float amplitude, float frequency, float duration) {
    // Values are kept as given, without clamping. A zero, negative or NaN duration leaves no
    // record.
    if (_canPlayPatterns && duration > 0.0f) {
        _records.push_back(
            {HapticsRecord::Kind::Constant, HapticPreset::Selection, amplitude, frequency, duration});
    }
}

void RecordingHapticsDevice::Stop() {
    _records.push_back({HapticsRecord::Kind::Stop});
}

void RecordingHapticsDevice::VibrateOnce() {
    _records.push_back({HapticsRecord::Kind::Plain});
}

}  // namespace platform
