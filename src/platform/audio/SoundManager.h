// The sound manager: named sound groups (each a set of variations, one picked at random per play),
// buses with volume, fades and mute, a master volume, voices with handles that fade out, and the
// playlist controllers. It loads the config's clips through its device at construction (controllers
// marked autoStart start on the first frame, after the container's start hooks) and
// advances every voice, fade and song by real (unscaled) time in Tick, so a silent device and a
// manual clock give the same timeline as the window.
//
// A voice's volume is volumePercentage x variation x group x bus (0 while the bus is muted) x
// master x its fade. At most MaxVoices play at once; a play beyond that takes the voice that
// started first. Handles are small values: a handle of a voice that ended, or was taken, simply
// stops answering. Names the config does not define are logged and ignored; reading an unknown
// bus gives 0. Pitch is accepted for callers' sake; the devices play clips at their own pitch.
//
// Owned by the project container (bound by the game's composition); a tick hook. Per-frame work
// and plays of known groups do not allocate. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/audio/AudioConfig.h"
#include "platform/audio/IAudioDevice.h"
#include "platform/audio/PlaylistController.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/di/Hooks.h"

namespace platform {

struct VoiceHandle {
    int index = -1;
    std::uint32_t generation = 0;
    [[nodiscard]] bool IsValid() const { return index >= 0; }
};

class SoundManager final : public di::ITickable {
public:
    static constexpr int MaxVoices = IAudioDevice::ChannelCount;

    // Clip paths in the config are relative to audioFolder. seed drives the variation and song picks.
    SoundManager(IAudioDevice& device, const AudioConfig& config, const std::string& audioFolder,
                 Clock& clock, std::uint64_t seed);
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    // Advances by the clock's unscaled delta.
    void Tick() override;
    // Advances voices, bus fades and playlists by seconds.
    void Advance(double seconds);
    // Seconds advanced since construction: the clock of scheduled plays.
    [[nodiscard]] double AudioTime() const { return _time; }

    // Plays a variation of the group (the named one, or one at random when variationName is empty)
    // after delaySoundTime seconds, or at AudioTime timeToSchedulePlay plus the delay. An invalid
    // handle when the group or variation is unknown or has no playable clip.
    VoiceHandle PlaySound(std::string_view soundGroup, float volumePercentage = 1.0f,
                          std::optional<float> pitch = std::nullopt, float delaySoundTime = 0.0f,
                          std::string_view variationName = {},
                          std::optional<double> timeToSchedulePlay = std::nullopt);
    // Playing, or waiting for its start.
    [[nodiscard]] bool IsPlaying(VoiceHandle voice) const;
    // Fades the voice to silence over seconds (at once for <= 0) and stops it; nothing for a
    // voice that ended.
    void FadeOutAndStop(VoiceHandle voice, float seconds);
    void Stop(VoiceHandle voice);
    void StopAllOfGroup(std::string_view soundGroup);
    // The voice's current volume, 0 for one that ended.
    [[nodiscard]] float VoiceVolume(VoiceHandle voice) const;
    [[nodiscard]] int ActiveVoiceCount() const;
    [[nodiscard]] const std::vector<std::string>& SoundGroupIds() const { return _groupIds; }

    [[nodiscard]] float BusVolume(std::string_view bus) const;
    // Sets the bus volume at once, ending a running fade.
    void SetBusVolume(std::string_view bus, float volume);
    void FadeBusVolume(std::string_view bus, float target, float seconds);
    void MuteBus(std::string_view bus);
    void UnmuteBus(std::string_view bus);
    [[nodiscard]] bool IsBusMuted(std::string_view bus) const;

    [[nodiscard]] float MasterVolume() const { return _masterVolume; }
    void SetMasterVolume(float volume);

    // Null for an unknown name.
    [[nodiscard]] PlaylistController* FindPlaylistController(std::string_view id);
    [[nodiscard]] const std::vector<std::string>& PlaylistControllerIds() const { return _controllerIds; }
    [[nodiscard]] const std::vector<std::string>& PlaylistIds() const { return _playlistIds; }
    void SetAllPlaylistsMuted(bool muted);
    [[nodiscard]] bool AllPlaylistsMuted() const { return _allPlaylistsMuted; }

private:
    friend class PlaylistController;

    struct Clip {
        int sound = -1;
        double seconds = 0.0;
        float volume = 1.0f;
        std::string name;
    };
    struct Group {
        int bus = -1;
        float volume = 1.0f;
        std::vector<Clip> variations;
    };
    struct Bus {
        float volume = 1.0f;
        bool muted = false;
        float fadeFrom = 0.0f;
        float fadeTo = 0.0f;
        double fadeElapsed = 0.0;
        double fadeDuration = -1.0;
    };
    struct Song {
        int music = -1;
        double seconds = 0.0;
        std::string file;
    };
    struct Playlist {
        std::vector<Song> songs;
    };
    enum class VoiceState : std::uint8_t { Free, Waiting, Playing };
    struct Voice {
        VoiceState state = VoiceState::Free;
        std::uint32_t generation = 0;
        int group = -1;
        int bus = -1;
        int sound = -1;
        float baseVolume = 0.0f;  // volumePercentage x variation x group
        float fade = 1.0f;
        float fadeFrom = 1.0f;
        double fadeElapsed = 0.0;
        double fadeDuration = -1.0;
        double startsAt = 0.0;
        double endsAt = 0.0;
        float sentVolume = -1.0f;
    };

    [[nodiscard]] int FindIndex(const std::map<std::string, int, std::less<>>& ids,
                                std::string_view id) const;
    [[nodiscard]] Voice* Find(VoiceHandle voice);
    [[nodiscard]] const Voice* Find(VoiceHandle voice) const;
    [[nodiscard]] int TakeVoice();
    [[nodiscard]] float VolumeOf(const Voice& voice) const;
    void StartVoice(int index);
    void FreeVoice(int index);
    void AdvanceBuses(double seconds);
    void AdvanceVoices();
    void WarnUnknown(std::string_view method, std::string_view what, std::string_view id) const;
    [[nodiscard]] const Playlist* FindPlaylist(std::string_view id) const;
    void TakeMusic(PlaylistController& controller);

    IAudioDevice& _device;
    Clock& _clock;
    Random _random;
    double _time = 0.0;
    float _masterVolume = 1.0f;
    bool _allPlaylistsMuted = false;
    std::vector<Group> _groups;
    std::vector<std::string> _groupIds;
    std::map<std::string, int, std::less<>> _groupIndex;
    std::vector<Bus> _buses;
    std::map<std::string, int, std::less<>> _busIndex;
    std::vector<Playlist> _playlists;
    std::vector<std::string> _playlistIds;
    std::map<std::string, int, std::less<>> _playlistIndex;
    std::vector<std::unique_ptr<PlaylistController>> _controllers;
    std::vector<std::string> _controllerIds;
    std::map<std::string, int, std::less<>> _controllerIndex;
    PlaylistController* _musicOwner = nullptr;
    std::vector<std::pair<PlaylistController*, std::string>> _autoStarts;
    Voice _voices[MaxVoices];
};

}  // namespace platform
