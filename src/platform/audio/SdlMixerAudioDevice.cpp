/*
 * Plays clips through SDL_mixer and hands out ids that are positions in _sounds and _musics. The
 * constructor settles once whether the device is open; after a failed open the loads return an
 * empty ClipInfo and the playback calls do nothing. Loaded clips are owned here until the
 * destructor frees them, so an id stays valid for the device's whole life.
 */
#include "platform/audio/SdlMixerAudioDevice.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/core/Log.h"

namespace platform {
namespace {

int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlMixerAudioDevice::SdlMixerAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("SdlMixerAudioDevice", "SdlMixerAudioDevice",
                     std::string("no audio subsystem: ") + SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning("SdlMixerAudioDevice", "SdlMixerAudioDevice",
                     std::string("no audio device: ") + Mix_GetError());
        // Undone here because the destructor returns early while _open is false.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Uint16 format = 0;
    // The opened spec can differ from the requested one, and LoadSound needs the real values to
    // work out clip lengths.
    Mix_QuerySpec(&_frequency, &format, &_channels);
    _bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
    // SDL_mixer starts with 8 channels; without this call the higher channel indices could not
    // play.
    Mix_AllocateChannels(ChannelCount);
    _open = true;
}

SdlMixerAudioDevice::~SdlMixerAudioDevice() {
    if (!_open) {
        return;
    }
    // Playback stops before the clips it reads are freed, and the clips are freed before the mixer
    // closes.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (Mix_Chunk* chunk : _sounds) {
        Mix_FreeChunk(chunk);
    }
    for (Mix_Music* music : _musics) {
        Mix_FreeMusic(music);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

ClipInfo SdlMixerAudioDevice::LoadSound(const std::string& path) {
    if (!_open) {
        return {};
    }
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (chunk == nullptr) {
        Log::Warning("SdlMixerAudioDevice", "LoadSound", path + ": " + Mix_GetError());
        return {};
    }
    _sounds.push_back(chunk);
    // The chunk is already converted to the device's format, so its byte length gives its
    // duration: at 44100 Hz, 2 channels and 2 bytes a second takes 176400 bytes, and a chunk of
    // 88200 lasts 0.5 s.
    const double bytesPerSecond = static_cast<double>(_frequency) * _channels * _bytesPerSample;
    return ClipInfo{static_cast<int>(_sounds.size()) - 1, chunk->alen / bytesPerSecond};
}

ClipInfo SdlMixerAudioDevice::LoadMusic(const std::string& path) {
    if (!_open) {
        return {};
    }
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    if (music == nullptr) {
        Log::Warning("SdlMixerAudioDevice", "LoadMusic", path + ": " + Mix_GetError());
        return {};
    }
    _musics.push_back(music);
    // Mix_MusicDuration returns a negative value when it cannot tell the length; that becomes 0.
    return ClipInfo{static_cast<int>(_musics.size()) - 1, std::max(0.0, Mix_MusicDuration(music))};
}

void SdlMixerAudioDevice::StartChannel(int channel, int sound, float volume) {
    if (!_open || sound < 0 || sound >= static_cast<int>(_sounds.size())) {
        return;
    }
    // A channel keeps its volume from one clip to the next, so it is set before the clip starts.
    Mix_Volume(channel, MixVolume(volume));
    Mix_PlayChannel(channel, _sounds[sound], 0);
}

void SdlMixerAudioDevice::SetChannelVolume(int channel, float volume) {
    if (_open) {
        Mix_Volume(channel, MixVolume(volume));
    }
}

void SdlMixerAudioDevice::StopChannel(int channel) {
    if (_open) {
        Mix_HaltChannel(channel);
    }
}

void SdlMixerAudioDevice::StartMusic(int music, float volume) {
    if (!_open || music < 0 || music >= static_cast<int>(_musics.size())) {
        return;
    }
    Mix_VolumeMusic(MixVolume(volume));
    Mix_PlayMusic(_musics[music], 0);
}

void SdlMixerAudioDevice::SetMusicVolume(float volume) {
    if (_open) {
        Mix_VolumeMusic(MixVolume(volume));
    }
}

void SdlMixerAudioDevice::PauseMusic() {
    if (_open) {
        Mix_PauseMusic();
    }
}

void SdlMixerAudioDevice::ResumeMusic() {
    if (_open) {
        Mix_ResumeMusic();
    }
}

void SdlMixerAudioDevice::StopMusic() {
    if (_open) {
        Mix_HaltMusic();
    }
}

}  // namespace platform
