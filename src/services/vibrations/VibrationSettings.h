// Tuning of the light impact the battle plays when the player's fighters strike: the shortest time
// between two of them. Loaded from assets/configs/vibration_settings.json ({"peekCooldown": 0.1}).
#pragma once

#include <filesystem>

namespace Dravik::Vibrations {

class VibrationSettings {
public:
    // Seconds of scaled game time between two light impacts.
    [[nodiscard]] float PeekCooldown() const { return _peekCooldown; }

    // A missing file or a bad value keeps the default, logged; returns whether the file was clean.
    static bool TryLoadShipped(const std::filesystem::path& assetsRoot, VibrationSettings& out);

    float _peekCooldown = 0.1f;
};

}  // namespace Dravik::Vibrations
