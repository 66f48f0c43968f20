// The drone's sound "drone": started at full volume when the drone comes, faded out over 0.3 s and
// stopped when the show ends or another tab opens. Stopping without a playing sound does nothing.
#pragma once

#include <optional>
#include <string_view>

#include "services/audio/SoundEntityWrapper.h"

namespace brevok::RoamingBonus {

class RoamingBonusSoundController {
public:
    static constexpr std::string_view SoundType = "drone";
    static constexpr float FADE_DURATION = 0.3f;

    void StartPlayingDroneSound();
    void TryStopAllSounds();
    [[nodiscard]] bool IsPlaying() const { return _sound.has_value(); }

private:
    std::optional<Dravik::Audio::SoundEntityWrapper> _sound;
};

}  // namespace brevok::RoamingBonus
