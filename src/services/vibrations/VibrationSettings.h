// Tuning of the light impact the battle plays when the player's fighters strike: the shortest time
// between two of them. Loaded from the "peekCooldown" key of assets/configs/vibrations.json.
#pragma once

namespace Dravik::Vibrations {

class VibrationSettings {
public:
    // Seconds of scaled game time between two light impacts.
    [[nodiscard]] float PeekCooldown() const { return _peekCooldown; }

    float _peekCooldown = 0.1f;
};

}  // namespace Dravik::Vibrations
