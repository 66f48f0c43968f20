// Binds the audio facade (created eagerly, with its initialise and dispose hooks) and the service
// that restores the player's saved music and sound switches, then runs its modules in order.
#pragma once

#include <memory>
#include <vector>

#include "platform/di/Installer.h"
#include "services/audio/BaseAudioModuleInstaller.h"

namespace Dravik::Audio {

class AudioManagerAssetInstaller final : public platform::di::IInstaller {
public:
    explicit AudioManagerAssetInstaller(std::vector<std::unique_ptr<BaseAudioModuleInstaller>> modules);

    void InstallBindings(platform::di::Container& container) override;

private:
    std::vector<std::unique_ptr<BaseAudioModuleInstaller>> _modules;
};

}  // namespace Dravik::Audio
