/*
 * Turns the vibration JSON into the two platform records. TryLoadShipped parses the file and hands
 * it to Load, which sends each platform's object to LoadPlatform. Values go straight into the
 * caller's config, and a rejected one is logged and skipped, so its field holds whatever it held
 * before; pass a freshly built config to end up with the defaults. One flag, shared by reference,
 * gathers the problems of both platforms into the result.
 */
#include "services/vibrations/VibrationsConfig.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/store/Json.h"

namespace Dravik::Vibrations {
namespace {

// The cast alone would accept an undeclared number, so the switch lists the ids that may pass. A
// new enum member has to be added here too, or the config will reject it.
bool IsVibrationId(int value) {
    switch (static_cast<EVibrationId>(value)) {
        case EVibrationId::NONE:
        case EVibrationId::SELECTION:
        case EVibrationId::SUCCESS:
        case EVibrationId::WARNING:
        case EVibrationId::FAILURE:
        case EVibrationId::LIGHT_IMPACT:
        case EVibrationId::MEDIUM_IMPACT:
        case EVibrationId::HEAVY_IMPACT:
        case EVibrationId::RIGID_IMPACT:
        case EVibrationId::SOFT_IMPACT:
            return true;
    }
    return false;
}

// Logs one problem and lowers the caller's flag; nothing raises it again, so a single bad entry
// marks the whole load.
bool Clean(bool& clean, const std::string& where, const std::string& text) {
    platform::Log::Warning("VibrationsConfig", "Load", where + ": " + text);
    clean = false;
    return false;
}

void LoadPlatform(const nlohmann::json& record, const std::string& where, VibrationsPlatformData& out,
                  bool& clean) {
    if (!record.is_object()) {
        Clean(clean, where, "not an object; defaults kept");
        return;
    }
    for (const auto& [key, value] : record.items()) {
        if (key == "playHapticOnInit") {
            // The integer test comes first, since get<int> throws on a string or an object.
            if (value.is_number_integer() && IsVibrationId(value.get<int>())) {
                out.PlayHapticOnInit = static_cast<EVibrationId>(value.get<int>());
            } else {
                Clean(clean, where, "\"playHapticOnInit\" must be a vibration id; NONE kept");
            }
        } else if (key == "isVibrationEnabledByDefault" || key == "useFallbackIfHapticNotSupported") {
            if (!value.is_boolean()) {
                Clean(clean, where, "\"" + key + "\" must be true or false; default kept");
            } else if (key == "isVibrationEnabledByDefault") {
                out.IsVibrationEnabledByDefault = value.get<bool>();
            } else {
                out.UseFallbackIfHapticNotSupported = value.get<bool>();
            }
        } else {
            Clean(clean, where, "unknown key '" + key + "' skipped");
        }
    }
}

}  // namespace

bool VibrationsConfig::Load(const nlohmann::json& record, const char* source, VibrationsConfig& out) {
    if (!record.is_object()) {
        platform::Log::Warning("VibrationsConfig", "Load", std::string(source) + ": not a JSON object");
        return false;
    }
    // A problem doesn't stop the loop: with a text playHapticOnInit and a false
    // isVibrationEnabledByDefault, the first is logged, the second is still stored and the result
    // is false.
    bool clean = true;
    for (const auto& [key, value] : record.items()) {
        if (key == "android") {
            LoadPlatform(value, std::string(source) + "/android", out._androidData, clean);
        } else if (key == "ios") {
            LoadPlatform(value, std::string(source) + "/ios", out._iosData, clean);
        } else {
            Clean(clean, source, "unknown key '" + key + "' skipped");
        }
    }
    return clean;
}

bool VibrationsConfig::TryLoadShipped(const std::filesystem::path& assetsRoot, VibrationsConfig& out) {
    const std::filesystem::path path = assetsRoot / "configs" / "vibrations.json";
    nlohmann::json record;
    // A failed parse short-circuits before Load, so out stays untouched.
    return platform::Json::TryParseFile(path.string(), record) && Load(record, path.string().c_str(), out);
}

}  // namespace Dravik::Vibrations
