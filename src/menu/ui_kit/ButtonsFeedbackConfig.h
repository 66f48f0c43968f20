// What every button does when tapped, unless it says otherwise: shrink to the pressed scale while
// held, a click sound and a light haptic tick. Each setting record starts disabled when made in code,
// so a module the config leaves out does nothing. Read from "configs/buttons_feedback":
// {"scale": {"enabled", "pressedScale"}, "sound": {"enabled", "soundKey"}, "vibration": {"enabled",
// "vibrationId"}}.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>

#include "services/vibrations/EVibrationId.h"

namespace brevok::Menu {

struct ScaleButtonFeedbackData {
    bool IsEnabled = false;
    glm::vec2 PressedScale{0.95f, 0.95f};
};

struct SoundButtonFeedbackData {
    bool IsEnabled = false;
    std::string SoundKey = "click";
};

struct VibrationButtonFeedbackData {
    bool IsEnabled = false;
    Dravik::Vibrations::EVibrationId VibrationId = Dravik::Vibrations::EVibrationId::SELECTION;
};

class ButtonsFeedbackConfig {
public:
    ButtonsFeedbackConfig() = default;
    static ButtonsFeedbackConfig Load(const nlohmann::json& json, std::string_view source);

    [[nodiscard]] const std::optional<ScaleButtonFeedbackData>& ScaleFeedbackData() const { return _scale; }
    [[nodiscard]] const std::optional<SoundButtonFeedbackData>& SoundFeedbackData() const { return _sound; }
    [[nodiscard]] const std::optional<VibrationButtonFeedbackData>& VibrationFeedbackData() const {
        return _vibration;
    }

    std::optional<ScaleButtonFeedbackData> _scale;
    std::optional<SoundButtonFeedbackData> _sound;
    std::optional<VibrationButtonFeedbackData> _vibration;
};

}  // namespace brevok::Menu
