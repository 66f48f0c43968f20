/*
 * Reads the animation settings over a default-built config, so a bad value costs only itself.
 * FromAssets reads and parses the file and hands the result to Load, which walks the keys it finds
 * and overwrites the matching fields. Bad values and unknown keys log a warning; a file that
 * cannot be read or parsed logs an error.
 */
#include "core_upgrades/perks/screen/PerksAnimationConfig.h"

#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/store/Json.h"

namespace brevok::CoreUpgrades::Perks {
namespace {

void ReadDuration(const nlohmann::ordered_json& value, const std::string& where, float& out) {
    // The type test must come first, since get throws on a value that is not a number. Zero is
    // accepted.
    if (!value.is_number() || value.get<double>() < 0.0) {
        platform::Log::Warning("PerksAnimationConfig", "Load",
                               where + " is not a duration >= 0; default kept");
        return;
    }
    out = value.get<float>();
}

}  // namespace

PerksAnimationConfig PerksAnimationConfig::Load(const nlohmann::ordered_json& json,
                                                const std::string& source) {
    PerksAnimationConfig config;
    // Without this check an array would be walked too, with its element indexes as keys.
    if (!json.is_object()) {
        platform::Log::Warning("PerksAnimationConfig", "Load", source + ": not an object; defaults used");
        return config;
    }
    // A key absent from the file is not visited, so its default stays without a log line.
    for (const auto& [key, value] : json.items()) {
        const std::string where = source + ": \"" + key + "\"";
        if (key == "backgroundAnimationDuration") {
            ReadDuration(value, where, config._backgroundAnimationDuration);
        } else if (key == "perkConnectionsAnimationDuration") {
            ReadDuration(value, where, config._perkConnectionsAnimationDuration);
        } else if (key == "scrollEase") {
            platform::Ease ease = config._scrollEase;
            // The string test guards get, which throws on other types; ease then still holds the
            // default that is written back below.
            if (!value.is_string() || !platform::TryParseEase(value.get<std::string>(), ease)) {
                platform::Log::Warning("PerksAnimationConfig", "Load",
                                       where + " is not an ease name; default kept");
            }
            config._scrollEase = ease;
        } else {
            platform::Log::Warning("PerksAnimationConfig", "Load", where + " is not a known key; skipped");
        }
    }
    return config;
}

PerksAnimationConfig PerksAnimationConfig::FromAssets(const std::filesystem::path& assetsRoot) {
    const std::string source = (assetsRoot / "configs" / "perks_animation.json").string();
    std::ifstream file(source, std::ios::binary);
    // Logged as it stands when the file does not open; for a parse failure TryRead is handed the
    // same string.
    std::string reason = "the file cannot be read";
    if (file) {
        std::ostringstream text;
        text << file.rdbuf();
        nlohmann::ordered_json json;
        if (platform::Json::TryRead(text.str(), json, reason)) {
            // Leaves before the error log below, which serves both the open and the parse failure.
            return Load(json, source);
        }
    }
    platform::Log::Error("PerksAnimationConfig", "FromAssets", source + ": " + reason + "; defaults used");
    return {};
}

}  // namespace brevok::CoreUpgrades::Perks
