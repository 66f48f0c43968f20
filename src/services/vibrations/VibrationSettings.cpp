/*
 * Loads the cooldown from the shipped JSON file into an existing settings object. The object is
 * written just when a valid value is found, so after a failure it holds what the caller passed in.
 */
#include "services/vibrations/VibrationSettings.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/store/Json.h"

namespace Dravik::Vibrations {
namespace {}  // namespace

bool VibrationSettings::TryLoadShipped(const std::filesystem::path& assetsRoot, VibrationSettings& out) {
    const std::filesystem::path path = assetsRoot / "configs" / "vibration_settings.json";
    nlohmann::json record;
    if (!platform::Json::TryParseFile(path.string(), record)) {
        return false;
    }
    if (!record.is_object()) {
        platform::Log::Warning("VibrationSettings", "Load", path.string() + ": not a JSON object");
        return false;
    }
    // The result tells whether the file was free of problems, not whether a value was applied: a
    // valid peekCooldown of 0.25 beside an unknown key is stored, yet the call returns false. An
    // empty object returns true and changes nothing.
    bool clean = true;
    for (const auto& [key, value] : record.items()) {
        if (key != "peekCooldown") {
            clean = false;
            platform::Log::Warning("VibrationSettings", "Load",
                                   path.string() + ": unknown key '" + key + "' skipped");
        } else if (value.is_number() && value.get<double>() >= 0.0) {
            out._peekCooldown = value.get<float>();
        } else {
            clean = false;
            platform::Log::Warning("VibrationSettings", "Load",
                                   path.string() + ": \"peekCooldown\" must be seconds >= 0; 0.1 kept");
        }
    }
    return clean;
}

}  // namespace Dravik::Vibrations
