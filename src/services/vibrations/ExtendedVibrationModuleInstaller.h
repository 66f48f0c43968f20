// The vibrations module that adds the switch and the light impact with a cooldown: binds the
// settings from their asset and ExtendedVibration, one instance each.
#pragma once

#include "services/vibrations/BaseVibrationsModuleInstaller.h"
#include "services/vibrations/VibrationSettings.h"

namespace Dravik::Vibrations {

class ExtendedVibrationModuleInstaller final : public BaseVibrationsModuleInstaller {
public:
    explicit ExtendedVibrationModuleInstaller(VibrationSettings vibrationSettings);

    void InstallBindings(platform::di::Container& container) override;

private:
    VibrationSettings _vibrationSettings;
};

}  // namespace Dravik::Vibrations
