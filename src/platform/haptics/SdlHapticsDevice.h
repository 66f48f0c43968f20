// The haptics device on SDL's haptic API; see Haptics.h.
#pragma once

#include "platform/haptics/IHapticsDevice.h"

namespace platform {

class SdlHapticsDevice final : public IHapticsDevice {
public:
    // Opens the first haptic device SDL reports (initialising SDL's haptic subsystem); logs and
    // degrades to no patterns when there is none.
    SdlHapticsDevice();
    ~SdlHapticsDevice() override;
    SdlHapticsDevice(const SdlHapticsDevice&) = delete;
    SdlHapticsDevice& operator=(const SdlHapticsDevice&) = delete;

    [[nodiscard]] bool CanVibrate() const override { return _hasRumble || _hasConstant; }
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
