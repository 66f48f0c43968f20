/*
 * Binds AudioWrapper as a single, eagerly created instance, then hands the same container to each
 * owned module in vector order, so the modules can add the backend it needs.
 */
#include "services/audio/AudioManagerAssetInstaller.h"

#include "platform/di/Container.h"
#include "services/audio/AudioWrapper.h"

namespace Dravik::Audio {

AudioManagerAssetInstaller::AudioManagerAssetInstaller(
    std::vector<std::unique_ptr<BaseAudioModuleInstaller>> modules)
    : _modules(std::move(modules)) {}

void AudioManagerAssetInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesAndSelfTo<AudioWrapper>().AsSingle().NonLazy();
    for (const auto& module : _modules) {
        module->InstallBindings(container);
    }
}

}  // namespace Dravik::Audio
