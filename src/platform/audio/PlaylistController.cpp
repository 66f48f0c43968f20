/*
 * Plays songs through the manager's device and finds their end by counting time, since the device
 * interface reports none. The start methods check the playlist and end in PlaySong, which claims
 * the music stream; Advance then moves a running fade and starts the next song once the position
 * reaches the song's length. Controllers share the manager's _musicOwner, and stopping, pausing or
 * changing volume reaches the device only while it points at this one.
 */
#include "platform/audio/PlaylistController.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/SoundManager.h"
#include "platform/core/Log.h"

namespace platform {

PlaylistController::PlaylistController(SoundManager& manager, std::string id, float volume)
    : _manager(manager), _id(std::move(id)), _volume(volume) {}

bool PlaylistController::StartPlaylist(std::string_view playlist) {
    const SoundManager::Playlist* found = _manager.FindPlaylist(playlist);
    // Refused before anything is changed, so the current playlist and song carry on.
    if (found == nullptr || found->songs.empty()) {
        Log::Warning("PlaylistController", "StartPlaylist",
                     _id + ": unknown or empty playlist '" + std::string(playlist) + "'");
        return false;
    }
    _playlist = std::string(playlist);
    PlaySong(0);
    return true;
}

void PlaylistController::PlayRandomSong() {
    const SoundManager::Playlist* found = _manager.FindPlaylist(_playlist);
    if (found == nullptr || found->songs.empty()) {
        return;
    }
    const int count = static_cast<int>(found->songs.size());
    int index = _manager._random.Range(0, count);
    // Steps 1 to count - 1 places on, which cannot land on the current song. With 4 songs and song
    // 2 drawn again, offsets 0 to 2 give 3, 0 or 1.
    if (count > 1 && index == _song) {
        index = (index + 1 + _manager._random.Range(0, count - 1)) % count;
    }
    PlaySong(index);
}

void PlaylistController::PlayNextSong() {
    const SoundManager::Playlist* found = _manager.FindPlaylist(_playlist);
    if (found == nullptr || found->songs.empty()) {
        return;
    }
    // After Stop _song is -1, so this gives 0, the first song; with 3 songs, 2 wraps to 0.
    PlaySong((_song + 1) % static_cast<int>(found->songs.size()));
}

// Callers must have checked that the playlist exists and holds index; nothing is tested here.
void PlaylistController::PlaySong(int index) {
    const SoundManager::Playlist* found = _manager.FindPlaylist(_playlist);
    _manager.TakeMusic(*this);
    _song = index;
    _position = 0.0;
    _paused = false;
    _manager._device.StartMusic(found->songs[index].music, HeardVolume());
}

void PlaylistController::Stop() {
    if (_song < 0) {
        return;
    }
    _song = -1;
    _position = 0.0;
    _paused = false;
    if (_manager._musicOwner == this) {
        _manager._musicOwner = nullptr;
        _manager._device.StopMusic();
    }
}

void PlaylistController::SetPlaylistVolume(float volume) {
    _volume = std::clamp(std::isfinite(volume) ? volume : 0.0f, 0.0f, 1.0f);
    _fadeDuration = -1.0;
    _fadeComplete = nullptr;
    PushVolume();
}

void PlaylistController::FadeToVolume(float target, float seconds, std::function<void()> onComplete) {
    target = std::clamp(std::isfinite(target) ? target : 0.0f, 0.0f, 1.0f);
    // Written as a negation so that NaN also takes the immediate path. The callback then runs
    // before this returns.
    if (!(seconds > 0.0f)) {
        SetPlaylistVolume(target);
        if (onComplete) {
            onComplete();
        }
        return;
    }
    // Starts from the present volume, so replacing a fade midway causes no jump.
    _fadeFrom = _volume;
    _fadeTo = target;
    _fadeElapsed = 0.0;
    _fadeDuration = seconds;
    _fadeComplete = std::move(onComplete);
}

void PlaylistController::Pause() {
    if (_song < 0 || _paused) {
        return;
    }
    _paused = true;
    if (_manager._musicOwner == this) {
        _manager._device.PauseMusic();
    }
}

void PlaylistController::Unpause() {
    if (_song < 0 || !_paused) {
        return;
    }
    _paused = false;
    if (_manager._musicOwner == this) {
        _manager._device.ResumeMusic();
    }
}

void PlaylistController::Mute() {
    _muted = true;
    PushVolume();
}

void PlaylistController::Unmute() {
    _muted = false;
    PushVolume();
}

std::string_view PlaylistController::CurrentSong() const {
    const SoundManager::Playlist* found = _manager.FindPlaylist(_playlist);
    if (found == nullptr || _song < 0) {
        return {};
    }
    return found->songs[_song].file;
}

float PlaylistController::HeardVolume() const {
    return _muted || _manager._allPlaylistsMuted ? 0.0f : _volume;
}

// Without the owner test this would change the volume of another controller's song. PlaySong
// passes HeardVolume itself, so nothing is lost by skipping.
void PlaylistController::PushVolume() {
    if (_manager._musicOwner == this && _song >= 0) {
        _manager._device.SetMusicVolume(HeardVolume());
    }
}

void PlaylistController::Advance(double seconds) {
    // Comes before the pause test, so fades go on while paused or stopped. From 1.0 to 0.2 over 2
    // s, 0.5 s gives t = 0.25 and volume 0.8.
    if (_fadeDuration >= 0.0) {
        _fadeElapsed += seconds;
        const double t = std::min(1.0, _fadeElapsed / _fadeDuration);
        _volume = static_cast<float>(_fadeFrom + (_fadeTo - _fadeFrom) * t);
        PushVolume();
        if (t >= 1.0) {
            _fadeDuration = -1.0;
            // The callback may start another fade.
            std::function<void()> complete = std::move(_fadeComplete);
            _fadeComplete = nullptr;
            if (complete) {
                complete();
            }
        }
    }
    if (_song < 0 || _paused) {
        return;
    }
    const SoundManager::Playlist* found = _manager.FindPlaylist(_playlist);
    _position += seconds;
    if (_position >= found->songs[_song].seconds) {
        // The next song starts first, so handlers may pause or fade it.
        PlayNextSong();
        SongEnded.Invoke();
    }
}

}  // namespace platform
