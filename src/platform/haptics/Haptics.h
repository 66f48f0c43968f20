// Haptics: short preset patterns, a constant vibration with amplitude, frequency and duration, a
// stop, a capability report and the device's plain vibration.
//
// IHapticsDevice is what the game's vibration wrapper drives. SdlHapticsDevice sits on SDL's haptic
// API and opens the first haptic device it finds (a rumble game controller on a desktop); without
// one it reports no patterns and its plain vibration does nothing. RecordingHapticsDevice keeps what
// was asked of it, for headless runs and tests, and reports patterns as its owner sets.
//
// The runner owns the device for the app's life; references stay valid until the app is destroyed.
// Main thread only.
#pragma once

#include <string_view>
#include <vector>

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

// What a recording device was asked to do, in order.
struct HapticsRecord {
    enum class Kind { Preset, Constant, Stop, Plain };
    Kind kind = Kind::Plain;
    HapticPreset preset = HapticPreset::Selection;
    float amplitude = 0.0f;
    float frequency = 0.0f;
    float duration = 0.0f;
};

class RecordingHapticsDevice final : public IHapticsDevice {
public:
    explicit RecordingHapticsDevice(bool canPlayPatterns = false) : _canPlayPatterns(canPlayPatterns) {}

    [[nodiscard]] bool CanPlayPatterns() const override { return _canPlayPatterns; }
    void PlayPreset(HapticPreset preset) override;
    void PlayConstant(float amplitude, float frequency, float duration) override;
    void Stop() override;
    void VibrateOnce() override;

    void SetCanPlayPatterns(bool value) { _canPlayPatterns = value; }
    [[nodiscard]] const std::vector<HapticsRecord>& Records() const { return _records; }
    void ClearRecords() { _records.clear(); }

private:
    bool _canPlayPatterns = false;
    std::vector<HapticsRecord> _records;
};

class SdlHapticsDevice final : public IHapticsDevice {
public:
    // Opens the first haptic device SDL reports (initialising SDL's haptic subsystem); logs and
    // degrades to no patterns when there is none.
    SdlHapticsDevice();
    ~SdlHapticsDevice() override;
    SdlHapticsDevice(const SdlHapticsDevice&) = delete;
    SdlHapticsDevice& operator=(const SdlHapticsDevice&) = delete;

    [[nodiscard]] bool CanPlayPatterns() const override;
    void PlayPreset(HapticPreset preset) override;
    void PlayConstant(float amplitude, float frequency, float duration) override;
    void Stop() override;
    void VibrateOnce() override;

private:
    void* _haptic = nullptr;  // SDL_Haptic*, kept opaque so SDL stays out of this header
    bool _subsystemStarted = false;
    bool _hasRumble = false;
    bool _hasConstant = false;
    int _constantEffect = -1;
};

}  // namespace platform
