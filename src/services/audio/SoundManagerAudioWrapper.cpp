/*
 * Translates the facade's backend interface into calls on one sound manager, which it holds by
 * reference and does not own. Bus, volume and sound-group calls map one to one. Playlist calls for
 * a single controller first look it up by name, and playing with a handle wraps the returned voice
 * in a closure that can fade it later.
 */
#include "services/audio/SoundManagerAudioWrapper.h"

#include "platform/core/Log.h"

namespace Dravik::Audio {

SoundManagerAudioWrapper::SoundManagerAudioWrapper(platform::SoundManager& soundManager)
    : _soundManager(soundManager) {}

float SoundManagerAudioWrapper::GetBusVolume(std::string_view bus) const {
    return _soundManager.BusVolume(bus);
}

void SoundManagerAudioWrapper::SetBusVolume(std::string_view bus, float targetValue) {
    _soundManager.SetBusVolume(bus, targetValue);
}

void SoundManagerAudioWrapper::FadeBusVolume(std::string_view bus, float targetValue, float fadeTime) {
    _soundManager.FadeBusVolume(bus, targetValue, fadeTime);
}

float SoundManagerAudioWrapper::GetSoundsVolume() const {
    return _soundManager.MasterVolume();
}

void SoundManagerAudioWrapper::StopAllSound(std::string_view soundType) {
    _soundManager.StopAllOfGroup(soundType);
}

void SoundManagerAudioWrapper::SetSoundsVolume(float value) {
    _soundManager.SetMasterVolume(value);
}

void SoundManagerAudioWrapper::PlaySound(std::string_view soundType, float volumePercentage,
                                         std::optional<float> pitch, float delaySoundTime,
                                         std::string_view variationName,
                                         std::optional<double> timeToSchedulePlay) {
    _soundManager.PlaySound(soundType, volumePercentage, pitch, delaySoundTime, variationName,
                            timeToSchedulePlay);
}

std::optional<SoundEntityWrapper> SoundManagerAudioWrapper::PlayAndGetSoundWrapper(
    std::string_view soundType, float volumePercentage, std::optional<float> pitch, float delaySoundTime,
    std::string_view variationName, std::optional<double> timeToSchedulePlay) {
    const platform::VoiceHandle voice = _soundManager.PlaySound(
        soundType, volumePercentage, pitch, delaySoundTime, variationName, timeToSchedulePlay);
    // An invalid voice means nothing was started, so the caller gets an empty optional instead of
    // a handle with no effect.
    if (!voice.IsValid()) {
        return std::nullopt;
    }
    // The closure captures the manager's address and a copy of the voice handle, not this wrapper.
    // A SoundEntityWrapper may therefore be kept after this object is gone, but it must not be
    // used to fade once the sound manager has been destroyed.
    platform::SoundManager* manager = &_soundManager;
    return SoundEntityWrapper([manager, voice](float duration) { manager->FadeOutAndStop(voice, duration); });
}

void SoundManagerAudioWrapper::Unmute(std::string_view bus) {
    _soundManager.UnmuteBus(bus);
}

void SoundManagerAudioWrapper::Mute(std::string_view bus) {
    _soundManager.MuteBus(bus);
}

// Sets one flag on the manager and leaves the controllers' own mute calls out of it, unlike
// MutePlaylist and UnmutePlaylist, which act on a single controller.
void SoundManagerAudioWrapper::MuteAllPlaylist(bool value) {
    _soundManager.SetAllPlaylistsMuted(value);
    platform::Log::Info("SoundManagerAudioWrapper", "MuteAllPlaylist",
                        value ? "every playlist muted" : "every playlist unmuted");
}

void SoundManagerAudioWrapper::MutePlaylist(std::string_view playlistControllerName) {
    // The lookup yields null for an unknown name, which ends in a warning and no change. The name
    // is copied into a std::string there because a string_view cannot be joined to a literal with
    // +.
    if (platform::PlaylistController* controller =
            _soundManager.FindPlaylistController(playlistControllerName)) {
        controller->Mute();
    } else {
        platform::Log::Warning("SoundManagerAudioWrapper", "MutePlaylist",
                               "unknown playlist controller '" + std::string(playlistControllerName) + "'");
    }
}

void SoundManagerAudioWrapper::UnmutePlaylist(std::string_view playlistControllerName) {
    if (platform::PlaylistController* controller =
            _soundManager.FindPlaylistController(playlistControllerName)) {
        controller->Unmute();
    } else {
        platform::Log::Warning("SoundManagerAudioWrapper", "UnmutePlaylist",
                               "unknown playlist controller '" + std::string(playlistControllerName) + "'");
    }
}

}  // namespace Dravik::Audio
