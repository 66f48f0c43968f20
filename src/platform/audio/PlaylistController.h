// One named player of playlists: it streams the songs of its current playlist one after the other
// (looping at the end), with its own volume, fades with a completion callback, pause and mute.
// SongEnded is raised each time a song plays to its end, just after the next one has started
// (handlers may pause or fade it).
//
// Owned by the SoundManager and valid as long as it. Only one controller is heard at a time (the
// device has one music stream): starting a song on one stops the one that was playing. Its volume
// is not scaled by the master volume or any bus; the manager's all-playlists mute and its own mute
// silence it without changing its volume. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Event.h"

namespace platform {

class SoundManager;

class PlaylistController {
public:
    PlaylistController(SoundManager& manager, std::string id, float volume);
    PlaylistController(const PlaylistController&) = delete;
    PlaylistController& operator=(const PlaylistController&) = delete;

    [[nodiscard]] const std::string& Id() const { return _id; }
    // The playlist in use; empty before one is started.
    [[nodiscard]] const std::string& PlaylistName() const { return _playlist; }

    // Switches to the named playlist and plays its first song; false (and a warning) for an
    // unknown or empty playlist.
    bool StartPlaylist(std::string_view playlist);
    // Plays a song of the playlist chosen at random (another one than the current when it can).
    void PlayRandomSong();
    // Plays the next song, the first after the last.
    void PlayNextSong();
    // Stops the song; a later PlayNextSong or StartPlaylist plays again.
    void Stop();

    [[nodiscard]] float PlaylistVolume() const { return _volume; }
    // Sets the volume at once, ending a running fade without its callback.
    void SetPlaylistVolume(float volume);
    // Fades to target over seconds of real time (at once for <= 0), then calls onComplete; a fade
    // started while another runs replaces it and the earlier callback is dropped.
    void FadeToVolume(float target, float seconds, std::function<void()> onComplete = {});

    void Pause();
    void Unpause();
    [[nodiscard]] bool IsPaused() const { return _paused; }
    // A song is loaded (playing or paused).
    [[nodiscard]] bool IsPlaying() const { return _song >= 0; }

    void Mute();
    void Unmute();
    [[nodiscard]] bool IsMuted() const { return _muted; }

    // Index of the current song in the playlist, -1 when none.
    [[nodiscard]] int CurrentSongIndex() const { return _song; }
    // The current song's file, empty when none.
    [[nodiscard]] std::string_view CurrentSong() const;
    // Seconds into the current song.
    [[nodiscard]] double SongPosition() const { return _position; }

    Event<> SongEnded;

private:
    friend class SoundManager;

    void PlaySong(int index);
    void Advance(double seconds);
    [[nodiscard]] float HeardVolume() const;
    void PushVolume();

    SoundManager& _manager;
    std::string _id;
    std::string _playlist;
    float _volume = 1.0f;
    int _song = -1;
    double _position = 0.0;
    bool _paused = false;
    bool _muted = false;
    float _fadeFrom = 0.0f;
    float _fadeTo = 0.0f;
    double _fadeElapsed = 0.0;
    double _fadeDuration = -1.0;  // < 0: no fade
    std::function<void()> _fadeComplete;
};

}  // namespace platform
