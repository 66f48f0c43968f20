/*
 * Records what it is told to play instead of playing it. Loading measures a clip and stores its
 * path, with the path's position as the id; starts overwrite the channel or music state and append
 * the id to a history. Nothing ends by itself here, so a clip counts as playing until it is
 * stopped or replaced.
 */
#include "platform/audio/SilentAudioDevice.h"

#include "platform/audio/detail/ClipFile.h"

namespace platform {
namespace {

// Shared by both loads. A clip whose length cannot be read takes no id, so ids stay dense; loading
// the same path twice gives two ids.
ClipInfo Register(const std::string& path, std::vector<std::string>& paths) {
    std::optional<double> seconds = detail::ReadClipSeconds(path);
    if (!seconds) {
        return {};
    }
    paths.push_back(path);
    return ClipInfo{static_cast<int>(paths.size()) - 1, *seconds};
}

}  // namespace

SilentAudioDevice::SilentAudioDevice() {
    // Histories stay allocation-free for a long while; tests and benches clear them.
    _soundHistory.reserve(4096);
    _musicHistory.reserve(256);
}

ClipInfo SilentAudioDevice::LoadSound(const std::string& path) {
    return Register(path, _soundPaths);
}

ClipInfo SilentAudioDevice::LoadMusic(const std::string& path) {
    return Register(path, _musicPaths);
}

void SilentAudioDevice::StartChannel(int channel, int sound, float volume) {
    // at() throws std::out_of_range for a channel outside the array.
    _channels.at(channel) = Channel{sound, volume};
    _soundHistory.push_back(sound);
}

void SilentAudioDevice::SetChannelVolume(int channel, float volume) {
    _channels.at(channel).volume = volume;
}

void SilentAudioDevice::StopChannel(int channel) {
    _channels.at(channel) = Channel{};
}

void SilentAudioDevice::StartMusic(int music, float volume) {
    // Replaces the whole state, so a new song starts unpaused even after PauseMusic.
    _music = Music{music, volume, false};
    _musicHistory.push_back(music);
}

void SilentAudioDevice::SetMusicVolume(float volume) {
    _music.volume = volume;
}

void SilentAudioDevice::PauseMusic() {
    _music.paused = true;
}

void SilentAudioDevice::ResumeMusic() {
    _music.paused = false;
}

void SilentAudioDevice::StopMusic() {
    _music = Music{};
}

void SilentAudioDevice::ClearHistory() {
    _soundHistory.clear();
    _musicHistory.clear();
}

int SilentAudioDevice::PlayingChannelCount() const {
    int count = 0;
    for (const Channel& channel : _channels) {
        count += channel.sound >= 0 ? 1 : 0;
    }
    return count;
}

}  // namespace platform
