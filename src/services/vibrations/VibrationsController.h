// The one haptics service of the game: features ask it for a short pattern by id or a continuous
// vibration, and the settings screen switches vibration on and off. It owns no device: patterns go
// to the bound IVibrationsWrapper (optional); the plain vibration fallback goes to the haptics
// device's plain vibration. The switch lives in VibrationsData.
//
// Owned by the container (VibrationsAssetInstaller). Main thread only.
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/haptics/HapticsFwd.h"
#include "services/vibrations/EVibrationId.h"
#include "services/vibrations/IVibrationsWrapper.h"
#include "services/vibrations/VibrationsConfig.h"
#include "services/vibrations/VibrationsData.h"

namespace Dravik::Vibrations {

class VibrationsController final : public platform::di::IInitializable {
public:
    using Inject = platform::di::Inject<VibrationsData&, VibrationsConfig&, IVibrationsWrapper*,
                                        platform::IHapticsDevice*>;
    // wrapper may be null (no haptics back end bound); device, the plain vibration's, may be null too.
    VibrationsController(VibrationsData& data, VibrationsConfig& config, IVibrationsWrapper* wrapper,
                         platform::IHapticsDevice* device);
    VibrationsController(const VibrationsController&) = delete;
    VibrationsController& operator=(const VibrationsController&) = delete;

    // Plays the config's start pattern (unless NONE), under the usual rules.
    void Initialize() override;

    // The player's switch.
    [[nodiscard]] bool IsEnabled() const;
    // A wrapper is bound and reports itself supported.
    [[nodiscard]] bool IsSupport() const;
    // IsSupport and the wrapper can play haptic patterns.
    [[nodiscard]] bool IsHapticsSupport() const;

    // Nothing for NONE or with the switch off; the pattern where haptics are supported, else the
    // plain vibration once when the config allows the fallback.
    void Vibrate(EVibrationId id);
    // False and nothing when the switch is off, duration <= 0 or haptics are unsupported.
    bool VibrateContinuous(float amplitude, float frequency, float duration);
    // Stops a continuous vibration when supported, whatever the switch.
    void StopContinuous();
    // Stores the switch and saves at once, then raises VibrationEnabledChanged (also when unchanged).
    void SetVibrationEnabled(bool isEnabled);

    platform::Event<bool> VibrationEnabledChanged;

private:
    VibrationsData& _data;
    VibrationsConfig& _config;
    IVibrationsWrapper* _wrapper = nullptr;
    platform::IHapticsDevice* _device = nullptr;
};

}  // namespace Dravik::Vibrations
