// The window's audio device on SDL2_mixer: sound clips as decoded chunks on 64 mixer channels and
// songs streamed as mixer music. Opening initialises SDL's audio subsystem; a device that cannot
// open (no sound card, no driver) logs a warning once and reports IsOpen false, and the composition
// uses a silent device instead. Lives as long as the app; main thread only.
#pragma once

#include <vector>

#include "platform/audio/IAudioDevice.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace platform {

class SdlMixerAudioDevice final : public IAudioDevice {
public:
    SdlMixerAudioDevice();
    ~SdlMixerAudioDevice() override;
    SdlMixerAudioDevice(const SdlMixerAudioDevice&) = delete;
    SdlMixerAudioDevice& operator=(const SdlMixerAudioDevice&) = delete;

    [[nodiscard]] bool IsOpen() const { return _open; }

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

private:
    bool _open = false;
    int _frequency = 0;
    int _channels = 0;
    int _bytesPerSample = 2;
    std::vector<Mix_Chunk*> _sounds;
    std::vector<Mix_Music*> _musics;
};

}  // namespace platform
