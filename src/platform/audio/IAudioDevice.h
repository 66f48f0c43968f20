// The output the sound manager drives: clips loaded once, sound channels (one voice each) and one
// music stream. The manager decides when voices start, how loud they are and when they end; a
// device only makes them heard. Volumes are 0..1. Main thread only.
#pragma once

#include <string>

namespace platform {

struct ClipInfo {
    int id = -1;           // -1: the clip could not be loaded
    double seconds = 0.0;  // its length
};

class IAudioDevice {
public:
    static constexpr int ChannelCount = 64;

    virtual ~IAudioDevice() = default;

    // A short clip decoded into memory.
    virtual ClipInfo LoadSound(const std::string& path) = 0;
    // A song, streamed from the file while it plays.
    virtual ClipInfo LoadMusic(const std::string& path) = 0;

    virtual void StartChannel(int channel, int sound, float volume) = 0;
    virtual void SetChannelVolume(int channel, float volume) = 0;
    virtual void StopChannel(int channel) = 0;

    // Starts a song from its beginning, replacing the one playing.
    virtual void StartMusic(int music, float volume) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void PauseMusic() = 0;
    virtual void ResumeMusic() = 0;
    virtual void StopMusic() = 0;
};

}  // namespace platform
