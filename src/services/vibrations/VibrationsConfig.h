// The vibration settings of one build: one record per mobile platform. Loaded from
// assets/configs/vibrations.json with documented defaults; unknown keys are logged.
#pragma once

#include <filesystem>

#include <nlohmann/json_fwd.hpp>

#include "services/vibrations/EVibrationId.h"

namespace Dravik::Vibrations {

struct VibrationsPlatformData {
    // Played once when the controller starts; NONE plays nothing.
    EVibrationId PlayHapticOnInit = EVibrationId::NONE;
    // The switch before the player ever touched it.
    bool IsVibrationEnabledByDefault = true;
    // Play the device's plain vibration where haptic patterns are not supported.
    bool UseFallbackIfHapticNotSupported = true;
};

class VibrationsConfig {
public:
    VibrationsPlatformData _androidData;
    VibrationsPlatformData _iosData;

    // The record this build reads (the Android one).
    [[nodiscard]] const VibrationsPlatformData& Current() const { return _androidData; }

    // Reads {"android": {...}, "ios": {...}}; a bad or missing value keeps its default and is logged
    // with source. Returns false when the record is not a JSON object.
    static bool Load(const nlohmann::json& record, const char* source, VibrationsConfig& out);
    // Loads configs/vibrations.json under the assets root; a missing or unreadable file logs and
    // leaves the defaults. Returns whether the file was read cleanly.
    static bool TryLoadShipped(const std::filesystem::path& assetsRoot, VibrationsConfig& out);
};

}  // namespace Dravik::Vibrations
