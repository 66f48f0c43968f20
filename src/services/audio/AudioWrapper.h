// The audio facade: every feature plays and controls sound through its static operations —
// fire-and-forget sounds by sound-group name, sounds with a handle that can fade them out, bus
// volumes and fades, bus mute, the master volume and the music playlists. Each operation forwards
// to the backend of the registered instance.
//
// The container owns the one instance (bound eagerly by AudioManagerAssetInstaller); it registers
// itself in Initialize and clears the registration in Dispose. Features call the facade only while
// an instance is registered: between the container's start and its disposal. Without one, plays do
// nothing, queries read 0 and TryMuteAllPlaylist still obeys the lock. The playlist lock is plain
// static state that outlives the instance. Main thread only.
#pragma once

#include <optional>
#include <string_view>

#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "services/audio/BaseAudioWrapper.h"
#include "services/audio/SoundEntityWrapper.h"

namespace Dravik::Audio {

class AudioWrapper final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<BaseAudioWrapper&>;
    explicit AudioWrapper(BaseAudioWrapper& audioWrapperBase);
    AudioWrapper(const AudioWrapper&) = delete;
    AudioWrapper& operator=(const AudioWrapper&) = delete;

    // Registers this instance; a second instance is refused with an error and the first stays.
    void Initialize() override;
    // Clears the registration when it is this instance's; the playlist lock is kept.
    void Dispose() override;

    // Plays the sound group once; callers pass 1 for full volume.
    static void PlaySoundAndForget(std::string_view soundType, float volumePercentage = 1.0f,
                                   std::optional<float> pitch = std::nullopt, float delaySoundTime = 0.0f,
                                   std::string_view variationName = {},
                                   std::optional<double> timeToSchedulePlay = std::nullopt);
    // Plays the sound group and returns a handle that can fade it out; none when nothing played.
    static std::optional<SoundEntityWrapper> PlayAndGetSoundWrapper(
        std::string_view soundType, float volumePercentage = 1.0f, std::optional<float> pitch = std::nullopt,
        float delaySoundTime = 0.0f, std::string_view variationName = {},
        std::optional<double> timeToSchedulePlay = std::nullopt);
    // Stops every playing voice of the sound group.
    static void StopAllSound(std::string_view soundType);

    [[nodiscard]] static float GetVolume(std::string_view bus);
    static void SetVolume(std::string_view bus, float targetValue);
    static void FadeVolume(std::string_view bus, float targetValue, float fadeTime);
    // The master volume of all sounds.
    [[nodiscard]] static float GetSoundsVolume();
    static void SetSoundsVolume(float value);
    static void Mute(std::string_view bus);
    static void Unmute(std::string_view bus);
    static void MutePlaylist(std::string_view playlistControllerName);
    static void UnmutePlaylist(std::string_view playlistControllerName);

    // Mutes (true) or unmutes (false) every playlist and returns true; while the lock is held it
    // does nothing and returns false.
    static bool TryMuteAllPlaylist(bool value);
    // With shouldLock false: releases the lock, then TryMuteAllPlaylist(value). With shouldLock
    // true: TryMuteAllPlaylist(value) (nothing if already locked), then takes the lock.
    static void MuteAllPlaylistWithLock(bool value, bool shouldLock);
    // Whether the playlist mute is locked.
    [[nodiscard]] static bool IsAllPlaylistMuteLocked();

private:
    BaseAudioWrapper& _audioWrapperBase;
};

}  // namespace Dravik::Audio
