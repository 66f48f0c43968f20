// An audio device that makes no sound but keeps the state a real one would: which clip each
// channel plays at what volume, the song streaming and whether it is paused, and the order clips
// were started in. Headless runs and tests use it; clip lengths come from the files' headers
// (WAV and Ogg Vorbis), so timing matches the window's device. Main thread only.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/audio/IAudioDevice.h"

namespace platform {

class SilentAudioDevice final : public IAudioDevice {
public:
    struct Channel {
        int sound = -1;  // -1: silent
        float volume = 0.0f;
    };
    struct Music {
        int music = -1;  // -1: none
        float volume = 0.0f;
        bool paused = false;
    };

    SilentAudioDevice();

    ClipInfo LoadSound(const std::string& path) override;
    ClipInfo LoadMusic(const std::string& path) override;
    void StartChannel(int channel, int sound, float volume) override;
    void SetChannelVolume(int channel, float volume) override;
    void StopChannel(int channel) override;
    void StartMusic(int music, float volume) override;
    void SetMusicVolume(float volume) override;
    void PauseMusic() override;
    void ResumeMusic() override;
    void StopMusic() override;

    [[nodiscard]] const Channel& ChannelState(int channel) const { return _channels.at(channel); }
    [[nodiscard]] const Music& MusicState() const { return _music; }
    // Every sound and song started, in order, as clip paths; ClearHistory empties it.
    [[nodiscard]] const std::vector<int>& SoundHistory() const { return _soundHistory; }
    [[nodiscard]] const std::vector<int>& MusicHistory() const { return _musicHistory; }
    void ClearHistory();
    [[nodiscard]] const std::string& SoundPath(int sound) const { return _soundPaths.at(sound); }
    [[nodiscard]] const std::string& MusicPath(int music) const { return _musicPaths.at(music); }
    // Channels playing a clip now.
    [[nodiscard]] int PlayingChannelCount() const;

private:
    std::array<Channel, ChannelCount> _channels{};
    Music _music;
    std::vector<std::string> _soundPaths;
    std::vector<std::string> _musicPaths;
    std::vector<int> _soundHistory;
    std::vector<int> _musicHistory;
};

}  // namespace platform
