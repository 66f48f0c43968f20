/*
 * Reads safe zone margins from JSON and replaces a set that leaves no usable screen with the
 * caller's fallback. Load turns missing or non-numeric margins into 0, then builds a config and
 * sends it through ValidatedOr, so one check covers loaded and hand-built configs. A single bad
 * margin value is thus tolerated, while a bad combination rejects all four.
 */
#include "battle/camera/LevelSafeZoneConfig.h"

#include <cmath>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace brevok::Gameplays {

bool LevelSafeZoneConfig::IsValid() const {
    const float margins[] = {_safeZoneLeft, _safeZoneRight, _safeZoneTop, _safeZoneBottom};
    for (float margin : margins) {
        // The finite test is needed for NaN, which would pass the comparison with 0.
        if (!std::isfinite(margin) || margin < 0.0f) {
            return false;
        }
    }
    // The test is strict: 0.5 + 0.5 leaves a width of zero, which the camera fit would divide by.
    return _safeZoneLeft + _safeZoneRight < 1.0f && _safeZoneTop + _safeZoneBottom < 1.0f;
}

LevelSafeZoneConfig LevelSafeZoneConfig::ValidatedOr(const LevelSafeZoneConfig& fallback,
                                                     std::string_view source) const {
    if (IsValid()) {
        return *this;
    }
    platform::Log::Error("LevelSafeZoneConfig", "Validate",
                         fmt::format("{}: margins left {} + right {} and top {} + bottom {} must each stay "
                                     "below 1 (and none negative); the default safe zone is used",
                                     source, _safeZoneLeft, _safeZoneRight, _safeZoneTop, _safeZoneBottom));
    // The fallback is returned without a check of its own, so the caller must pass a valid one.
    return fallback;
}

LevelSafeZoneConfig LevelSafeZoneConfig::Load(const nlohmann::json& value, std::string_view source,
                                              const LevelSafeZoneConfig& fallback) {
    if (!value.is_object()) {
        platform::Log::Error("LevelSafeZoneConfig", "Load",
                             fmt::format("{}: not an object; the default safe zone is used", source));
        return fallback;
    }
    auto margin = [&](const char* key) {
        const auto found = value.find(key);
        if (found == value.end()) {
            return 0.0f;
        }
        if (!found->is_number()) {
            platform::Log::Error("LevelSafeZoneConfig", "Load",
                                 fmt::format("{}.{}: not a number; read as 0", source, key));
            return 0.0f;
        }
        return found->get<float>();
    };
    // Unknown keys only cause a warning, which makes a misspelt margin visible although it reads
    // as 0.
    for (const auto& [key, ignored] : value.items()) {
        if (key != "left" && key != "right" && key != "top" && key != "bottom") {
            platform::Log::Warning("LevelSafeZoneConfig", "Load",
                                   fmt::format("{}: unknown key \"{}\" skipped", source, key));
        }
    }
    return LevelSafeZoneConfig(margin("left"), margin("right"), margin("top"), margin("bottom"))
        .ValidatedOr(fallback, source);
}

}  // namespace brevok::Gameplays
