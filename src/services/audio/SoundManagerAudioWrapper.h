// The audio facade's backend on the platform sound manager: buses, the master volume, sound
// groups with handles and the playlist controllers, each call handed on unchanged. Owned by the
// container (SoundManagerAudioModuleInstaller); the sound manager must outlive it. Main thread only.
#pragma once

#include "platform/audio/SoundManager.h"
#include "platform/di/Inject.h"
#include "services/audio/BaseAudioWrapper.h"

namespace Dravik::Audio {

class SoundManagerAudioWrapper final : public BaseAudioWrapper {
public:
    using Inject = platform::di::Inject<platform::SoundManager&>;
    explicit SoundManagerAudioWrapper(platform::SoundManager& soundManager);
    SoundManagerAudioWrapper(const SoundManagerAudioWrapper&) = delete;
    SoundManagerAudioWrapper& operator=(const SoundManagerAudioWrapper&) = delete;

    [[nodiscard]] float GetBusVolume(std::string_view bus) const override;
    void SetBusVolume(std::string_view bus, float targetValue) override;
    void FadeBusVolume(std::string_view bus, float targetValue, float fadeTime) override;
    [[nodiscard]] float GetSoundsVolume() const override;
    void StopAllSound(std::string_view soundType) override;
    void SetSoundsVolume(float value) override;
    void PlaySound(std::string_view soundType, float volumePercentage, std::optional<float> pitch,
                   float delaySoundTime, std::string_view variationName,
                   std::optional<double> timeToSchedulePlay) override;
    std::optional<SoundEntityWrapper> PlayAndGetSoundWrapper(
        std::string_view soundType, float volumePercentage, std::optional<float> pitch, float delaySoundTime,
        std::string_view variationName, std::optional<double> timeToSchedulePlay) override;
    void Unmute(std::string_view bus) override;
    void Mute(std::string_view bus) override;
    void MuteAllPlaylist(bool value) override;
    void MutePlaylist(std::string_view playlistControllerName) override;
    void UnmutePlaylist(std::string_view playlistControllerName) override;

private:
    platform::SoundManager& _soundManager;
};

}  // namespace Dravik::Audio
