/*
 * Turns the feedback JSON into three optional records and logs any parse error, so the caller gets
 * a config back even from malformed input.
 */
#include "menu/ui_kit/ButtonsFeedbackConfig.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace brevok::Menu {

ButtonsFeedbackConfig ButtonsFeedbackConfig::Load(const nlohmann::json& json, std::string_view source) {
    ButtonsFeedbackConfig config;
    // Blocks are read in the order scale, sound, vibration, and the first wrong type ends the
    // reading: a "soundKey" given as a number keeps the scale record but leaves sound and
    // vibration empty.
    try {
        if (json.contains("scale")) {
            const nlohmann::json& scale = json.at("scale");
            ScaleButtonFeedbackData data;
            // A block without "enabled" still makes a record, but a disabled one.
            data.IsEnabled = scale.value("enabled", false);
            const float pressed = scale.value("pressedScale", 0.95f);
            // One number serves both axes: 0.9 gives {0.9, 0.9}.
            data.PressedScale = {pressed, pressed};
            config._scale = data;
        }
        if (json.contains("sound")) {
            const nlohmann::json& sound = json.at("sound");
            config._sound =
                SoundButtonFeedbackData{sound.value("enabled", false), sound.value("soundKey", "click")};
        }
        if (json.contains("vibration")) {
            const nlohmann::json& vibration = json.at("vibration");
            config._vibration = VibrationButtonFeedbackData{
                vibration.value("enabled", false),
                static_cast<Dravik::Vibrations::EVibrationId>(vibration.value("vibrationId", 10))};
        }
    } catch (const std::exception& error) {
        platform::Log::Error("ButtonsFeedbackConfig", "Load", std::string(source) + ": " + error.what());
    }
    return config;
}

}  // namespace brevok::Menu
