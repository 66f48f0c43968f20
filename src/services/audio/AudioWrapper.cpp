/*
 * Turns static calls into calls on the backend of one registered instance, held in a file-level
 * pointer. Initialize sets that pointer and Dispose clears it; between the two, an operation
 * passes its arguments on unchanged, and outside that span it falls back to doing nothing or to an
 * empty or zero result. Muting of all playlists also passes through a file-level lock, which
 * neither Initialize nor Dispose touches.
 */
#include "services/audio/AudioWrapper.h"

#include "platform/core/Log.h"

namespace Dravik::Audio {
namespace {

AudioWrapper* s_instance = nullptr;
bool _isAllPlaylistMuteLocked = false;

}  // namespace

AudioWrapper::AudioWrapper(BaseAudioWrapper& audioWrapperBase) : _audioWrapperBase(audioWrapperBase) {}

void AudioWrapper::Initialize() {
    // The first instance to get here wins. A later one logs an error and leaves the pointer alone,
    // so static calls keep reaching the first backend.
    if (s_instance != nullptr) {
        platform::Log::Error("AudioWrapper", "Initialize", "Multiple instances of AudioWrapper detected");
        return;
    }
    s_instance = this;
}

void AudioWrapper::Dispose() {
    // Only the registered instance may clear the pointer, so disposing a refused second instance
    // logs an error and leaves the first working. When nothing is registered, a repeated Dispose
    // returns silently.
    if (s_instance != this) {
        if (s_instance != nullptr) {
            platform::Log::Error("AudioWrapper", "Dispose",
                                 "Trying to dispose an instance that is not the current one");
        }
        return;
    }
    s_instance = nullptr;
}

void AudioWrapper::PlaySoundAndForget(std::string_view soundType, float volumePercentage,
                                      std::optional<float> pitch, float delaySoundTime,
                                      std::string_view variationName,
                                      std::optional<double> timeToSchedulePlay) {
    if (s_instance != nullptr) {
        s_instance->_audioWrapperBase.PlaySound(soundType, volumePercentage, pitch, delaySoundTime,
                                                variationName, timeToSchedulePlay);
    }
}

std::optional<SoundEntityWrapper> AudioWrapper::PlayAndGetSoundWrapper(
    std::string_view soundType, float volumePercentage, std::optional<float> pitch, float delaySoundTime,
    std::string_view variationName, std::optional<double> timeToSchedulePlay) {
    if (s_instance == nullptr) {
        return std::nullopt;
    }
    return s_instance->_audioWrapperBase.PlayAndGetSoundWrapper(
        soundType, volumePercentage, pitch, delaySoundTime, variationName, timeToSchedulePlay);
}

void AudioWrapper::StopAllSound(std::string_view soundType) {
    if (s_instance != nullptr) {
        s_instance->_audioWrapperBase.StopAllSound(soundType);
    }
}

float AudioWrapper::GetVolume(std::string_view bus) {
    return s_instance != nullptr ? s_instance->_audioWrapperBase.GetBusVolume(bus) : 0.0f;
}

void AudioWrapper::SetVolume(std::string_view bus, float targetValue) {
    if (s_instance != nullptr) {
        s_instance->_audioWrapperBase.SetBusVolume(bus, targetValue);
    }
}

void AudioWrapper::FadeVolume(std::string_view bus, float targetValue, float fadeTime) {
    if (s_instance != nullptr) {
        s_instance->_audioWrapperBase.FadeBusVolume(bus, targetValue, fadeTime);
    }
}

float AudioWrapper::GetSoundsVolume() {
    return s_instance != nullptr ? s_instance->_audioWrapperBase.GetSoundsVolume() : 0.0f;
}

void AudioWrapper::SetSoundsVolume(float value) {
    if (s_instance != nullptr) {
        s_instance->_audioWrapperBase.SetSoundsVolume(value);
    }
}

void AudioWrapper::Mute(std::string_view bus) {
    if (s_instance != nullptr) {
        s_instance->_audioWrapperBase.Mute(bus);
    }
}

void AudioWrapper::Unmute(std::string_view bus) {
    if (s_instance != nullptr) {
        s_instance->_audioWrapperBase.Unmute(bus);
    }
}

void AudioWrapper::MutePlaylist(std::string_view playlistControllerName) {
    if (s_instance != nullptr) {
        s_instance->_audioWrapperBase.MutePlaylist(playlistControllerName);
    }
}

void AudioWrapper::UnmutePlaylist(std::string_view playlistControllerName) {
    if (s_instance != nullptr) {
        s_instance->_audioWrapperBase.UnmutePlaylist(playlistControllerName);
    }
}

// The result tells whether the lock let the request through, not whether a backend received it:
// with no instance registered and the lock open, it still returns true.
bool AudioWrapper::TryMuteAllPlaylist(bool value) {
    if (_isAllPlaylistMuteLocked) {
        return false;
    }
    if (s_instance != nullptr) {
        s_instance->_audioWrapperBase.MuteAllPlaylist(value);
    }
    return true;
}

// The order around the lock matters, because TryMuteAllPlaylist refuses while it is held.
// Releasing must come before the call, and locking after it. For example, (true, true) mutes and
// locks; a following (false, true) changes nothing and stays locked; (false, false) then unlocks
// and unmutes.
void AudioWrapper::MuteAllPlaylistWithLock(bool value, bool shouldLock) {
    if (!shouldLock) {
        _isAllPlaylistMuteLocked = false;
        TryMuteAllPlaylist(value);
        return;
    }
    TryMuteAllPlaylist(value);
    _isAllPlaylistMuteLocked = true;
}

bool AudioWrapper::IsAllPlaylistMuteLocked() {
    return _isAllPlaylistMuteLocked;
}

}  // namespace Dravik::Audio
