// The backend behind the audio facade: one object that drives a sound manager. The facade forwards
// every call unchanged. Sound-group, bus and playlist-controller names the backend does not know
// are its own business (it logs or ignores them). Main thread only.
#pragma once

#include <optional>
#include <string_view>

#include "services/audio/SoundEntityWrapper.h"

namespace Dravik::Audio {

class BaseAudioWrapper {
public:
    virtual ~BaseAudioWrapper() = default;

    // The named bus's current volume (0..1); an unknown bus reads as 0.
    [[nodiscard]] virtual float GetBusVolume(std::string_view bus) const = 0;
    // Sets the bus volume at once, cancelling a running fade of that bus.
    virtual void SetBusVolume(std::string_view bus, float targetValue) = 0;
    // Fades the bus to targetValue over fadeTime seconds of real time.
    virtual void FadeBusVolume(std::string_view bus, float targetValue, float fadeTime) = 0;
    // The master volume of all sounds.
    [[nodiscard]] virtual float GetSoundsVolume() const = 0;
    // Stops every playing voice of the sound group.
    virtual void StopAllSound(std::string_view soundType) = 0;
    virtual void SetSoundsVolume(float value) = 0;
    // Plays the sound group once and forgets it.
    virtual void PlaySound(std::string_view soundType, float volumePercentage, std::optional<float> pitch,
                           float delaySoundTime, std::string_view variationName,
                           std::optional<double> timeToSchedulePlay) = 0;
    // Plays the sound group; none when nothing could be played.
    virtual std::optional<SoundEntityWrapper> PlayAndGetSoundWrapper(
        std::string_view soundType, float volumePercentage, std::optional<float> pitch, float delaySoundTime,
        std::string_view variationName, std::optional<double> timeToSchedulePlay) = 0;
    virtual void Unmute(std::string_view bus) = 0;
    virtual void Mute(std::string_view bus) = 0;
    // The global flag that mutes every playlist.
    virtual void MuteAllPlaylist(bool value) = 0;
    virtual void MutePlaylist(std::string_view playlistControllerName) = 0;
    virtual void UnmutePlaylist(std::string_view playlistControllerName) = 0;
};

}  // namespace Dravik::Audio
