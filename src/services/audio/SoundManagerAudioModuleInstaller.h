// The audio module on the platform sound manager: binds the facade's backend to
// SoundManagerAudioWrapper and creates the sound manager eagerly from the sound config, on the
// window's SDL_mixer device, or on a silent device for headless runs and where no device opens.
#pragma once

#include <cstdint>
#include <filesystem>

#include "services/audio/BaseAudioModuleInstaller.h"

namespace Dravik::Audio {

struct SoundManagerSettings {
    // The folder of sounds.json and the clips it names.
    std::filesystem::path audioFolder;
    bool silent = true;
    std::uint64_t seed = 0;
};

class SoundManagerAudioModuleInstaller final : public BaseAudioModuleInstaller {
public:
    static constexpr const char* ConfigFile = "sounds.json";

    explicit SoundManagerAudioModuleInstaller(SoundManagerSettings settings);

    void InstallBindings(platform::di::Container& container) override;

private:
    SoundManagerSettings _settings;
};

}  // namespace Dravik::Audio
