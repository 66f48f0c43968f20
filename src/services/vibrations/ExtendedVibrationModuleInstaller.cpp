/*
 * Registers the cooldown settings and the class that uses them as single instances in the
 * container.
 */
#include "services/vibrations/ExtendedVibrationModuleInstaller.h"

#include "platform/di/Container.h"
#include "services/vibrations/ExtendedVibration.h"

namespace Dravik::Vibrations {

ExtendedVibrationModuleInstaller::ExtendedVibrationModuleInstaller(VibrationSettings vibrationSettings)
    : _vibrationSettings(vibrationSettings) {}

void ExtendedVibrationModuleInstaller::InstallBindings(platform::di::Container& container) {
    // A local copy lets the closure capture the value instead of this, so the factory stays valid
    // after the installer is gone.
    const VibrationSettings settings = _vibrationSettings;
    container.Bind<VibrationSettings>()
        .FromFactory(
            [settings](platform::di::Container&) { return std::make_unique<VibrationSettings>(settings); })
        .AsSingle();
    container.BindInterfacesAndSelfTo<ExtendedVibration>().AsSingle();
}

}  // namespace Dravik::Vibrations
