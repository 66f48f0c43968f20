// The vibration service's back end on the platform haptics device: supported where the device
// vibrates at all (a device without haptic patterns still has the plain vibration path of the
// controller), patterns where the device can play them. Owned by the container (HapticsVibrationsInstaller); the device must
// outlive it. Main thread only.
#pragma once

#include <optional>

#include "platform/di/Inject.h"
#include "platform/haptics/Haptics.h"
#include "services/vibrations/IVibrationsWrapper.h"

namespace Dravik::Vibrations {

class HapticsVibrationsWrapper final : public IVibrationsWrapper {
public:
    using Interfaces = platform::di::Interfaces<IVibrationsWrapper>;
    using Inject = platform::di::Inject<platform::IHapticsDevice&>;
    explicit HapticsVibrationsWrapper(platform::IHapticsDevice& device);

    // The device's preset for id; none for NONE and ids without one (SUCCESS plays the soft impact).
    [[nodiscard]] static std::optional<platform::HapticPreset> PresetFor(EVibrationId id);

    [[nodiscard]] bool IsSupported() const override { return _device.CanVibrate(); }
    [[nodiscard]] bool IsHapticsSupported() const override;
    void Haptic(EVibrationId id) override;
    void Continuous(float amplitude, float frequency, float duration) override;
    void StopContinuous() override;

private:
    platform::IHapticsDevice& _device;
};

}  // namespace Dravik::Vibrations
