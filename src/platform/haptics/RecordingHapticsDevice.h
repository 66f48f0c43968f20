// A haptics device that keeps what was asked of it, for headless runs and tests; it reports
// patterns as its owner sets.
#pragma once

#include <vector>

#include "platform/haptics/IHapticsDevice.h"

namespace platform {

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

    [[nodiscard]] bool CanVibrate() const override { return _canVibrate; }
    [[nodiscard]] bool CanPlayPatterns() const override { return _canPlayPatterns; }
    void PlayPreset(HapticPreset preset) override;
    void PlayConstant(float amplitude, float frequency, float duration) override;
    void Stop() override;
    void VibrateOnce() override;

    void SetCanPlayPatterns(bool value) { _canPlayPatterns = value; }
    void SetCanVibrate(bool value) { _canVibrate = value; }
    [[nodiscard]] const std::vector<HapticsRecord>& Records() const { return _records; }
    void ClearRecords() { _records.clear(); }

private:
    bool _canPlayPatterns = false;
    bool _canVibrate = true;
    std::vector<HapticsRecord> _records;
};

}  // namespace platform
