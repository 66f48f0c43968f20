// An audio back end that records what the battle asks of it: fades and sounds, as text lines.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/audio/BaseAudioWrapper.h"

namespace battle_testing {

// Turns the fade and play requests of a battle into lines of one shared log, in call order, so a
// test can compare both what was asked and what came first. The other setters do nothing and leave
// no line, and the getters return constants, so a volume set here is not read back.
class RecordingAudio final : public Dravik::Audio::BaseAudioWrapper {
public:
    [[nodiscard]] float GetBusVolume(std::string_view) const override { return 0.8f; }
    void SetBusVolume(std::string_view, float) override {}
    void FadeBusVolume(std::string_view bus, float target, float time) override {
        // std::to_string prints a float with six decimals, so a fade of "music" to 0.5 over 1
        // second reads "fade music 0.500000 1.000000".
        log.push_back("fade " + std::string(bus) + " " + std::to_string(target) + " " + std::to_string(time));
    }
    [[nodiscard]] float GetSoundsVolume() const override { return 1.0f; }
    void StopAllSound(std::string_view) override {}
    void SetSoundsVolume(float) override {}
    void PlaySound(std::string_view sound, float volume, std::optional<float>, float, std::string_view,
                   std::optional<double>) override {
        // Only the name and the volume reach the log; the other arguments are dropped, so tests
        // can't tell two plays apart by them.
        log.push_back("play " + std::string(sound) + " " + std::to_string(volume));
    }
    std::optional<Dravik::Audio::SoundEntityWrapper> PlayAndGetSoundWrapper(std::string_view, float,
                                                                            std::optional<float>, float,
                                                                            std::string_view,
                                                                            std::optional<double>) override {
        // No sound entity exists here, so the caller gets an empty optional, and the request isn't
        // logged.
        return std::nullopt;
    }
    void Unmute(std::string_view) override {}
    void Mute(std::string_view) override {}
    void MuteAllPlaylist(bool) override {}
    void MutePlaylist(std::string_view) override {}
    void UnmutePlaylist(std::string_view) override {}

    std::vector<std::string> log;
};

}  // namespace battle_testing
