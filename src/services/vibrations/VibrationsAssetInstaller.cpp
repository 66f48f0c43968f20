/*
 * Registers the vibration service's stored data, configuration and controller, then lets the
 * listed modules add their own bindings to the same container. The modules are owned by this
 * installer and run in vector order after the core bindings.
 */
#include "services/vibrations/VibrationsAssetInstaller.h"

#include "platform/di/Container.h"
#include "platform/haptics/Haptics.h"
#include "services/vibrations/VibrationsController.h"
#include "services/vibrations/VibrationsData.h"

namespace Dravik::Vibrations {

VibrationsAssetInstaller::VibrationsAssetInstaller(
    VibrationsConfig config, std::vector<std::unique_ptr<BaseVibrationsModuleInstaller>> modules)
    : _config(config), _modules(std::move(modules)) {}

void VibrationsAssetInstaller::InstallBindings(platform::di::Container& container) {
    // This value and the configuration below are copied into locals so that the factories do not
    // hold a pointer to the installer.
    const bool enabledByDefault = _config._androidData.IsVibrationEnabledByDefault;
    container.Bind<VibrationsData>()
        .FromFactory([enabledByDefault](platform::di::Container& c) {
            return std::make_unique<VibrationsData>(c.Resolve<platform::ISettingsStore>(), enabledByDefault);
        })
        .AsSingle();
    const VibrationsConfig config = _config;
    container.Bind<VibrationsConfig>()
        .FromFactory(
            [config](platform::di::Container&) { return std::make_unique<VibrationsConfig>(config); })
        .AsSingle();
    container.BindInterfacesAndSelfTo<VibrationsController>().AsSingle().NonLazy();
    // Entries are dereferenced without a check, so the list must not contain a null module.
    for (const auto& module : _modules) {
        module->InstallBindings(container);
    }
}

}  // namespace Dravik::Vibrations
