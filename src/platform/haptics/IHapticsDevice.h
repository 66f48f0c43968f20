// The haptics device the game's vibration wrapper drives; see Haptics.h for the module's contract.
#pragma once

#include <string_view>

namespace platform {

enum class HapticPreset {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

// Lower-case name of a preset: "selection", "light impact", ...
std::string_view HapticPresetName(HapticPreset preset);

class IHapticsDevice {
public:
    virtual ~IHapticsDevice() = default;

    // Whether the device vibrates at all (a desktop without a rumble device does not).
    [[nodiscard]] virtual bool CanVibrate() const = 0;
    // Whether the device can play preset and constant patterns.
    [[nodiscard]] virtual bool CanPlayPatterns() const = 0;
    // Plays a preset; nothing where patterns are unsupported.
    virtual void PlayPreset(HapticPreset preset) = 0;
    // A constant vibration: amplitude and frequency 0..1, duration in seconds (<= 0 plays nothing).
    virtual void PlayConstant(float amplitude, float frequency, float duration) = 0;
    // Stops whatever pattern plays.
    virtual void Stop() = 0;
    // The device's plain vibration, once.
    virtual void VibrateOnce() = 0;
};

}  // namespace platform
