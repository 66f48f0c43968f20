/*
 * Registers three single bindings that build on each other: an audio device, the sound manager
 * that plays on it, and the backend the facade talks to. Nothing is opened or read while binding;
 * that work sits in the factories, and the manager's factory resolves the device.
 */
#include "services/audio/SoundManagerAudioModuleInstaller.h"

#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "services/audio/SoundManagerAudioWrapper.h"

namespace Dravik::Audio {
namespace {

std::unique_ptr<platform::IAudioDevice> OpenDevice(bool silent) {
    if (!silent) {
        auto device = std::make_unique<platform::SdlMixerAudioDevice>();
        // A device that did not open is dropped here, and the silent one below takes its place, so
        // the caller gets a usable object either way.
        if (device->IsOpen()) {
            return device;
        }
        platform::Log::Warning("SoundManagerAudioModuleInstaller", "OpenDevice",
                               "no sound device; the game runs silent");
    }
    return std::make_unique<platform::SilentAudioDevice>();
}

}  // namespace

SoundManagerAudioModuleInstaller::SoundManagerAudioModuleInstaller(SoundManagerSettings settings)
    : _settings(std::move(settings)) {}

void SoundManagerAudioModuleInstaller::InstallBindings(platform::di::Container& container) {
    // The factories capture this local copy by value instead of the installer, so they stay valid
    // even if they run after the installer is gone.
    const SoundManagerSettings settings = _settings;
    container.Bind<platform::IAudioDevice>()
        .FromFactory([settings](platform::di::Container&) { return OpenDevice(settings.silent); })
        .AsSingle();
    container.BindInterfacesAndSelfTo<platform::SoundManager>()
        .FromFactory([settings](platform::di::Container& c) {
            const std::string configPath = (settings.audioFolder / ConfigFile).string();
            platform::AudioConfig config;
            // A config that fails to load does not stop the start: the check is skipped and the
            // manager is still built.
            if (platform::AudioConfig::TryLoadFile(configPath, config)) {
                (void)config.Check(configPath);
            }
            return std::make_unique<platform::SoundManager>(c.Resolve<platform::IAudioDevice>(), config,
                                                            settings.audioFolder.string(),
                                                            c.Resolve<platform::Clock>(), settings.seed);
        })
        .AsSingle()
        .NonLazy();
    container.Bind<BaseAudioWrapper>().To<SoundManagerAudioWrapper>().AsSingle();
}

}  // namespace Dravik::Audio
