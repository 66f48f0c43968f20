/*
 * Reads the ghost's look from JSON, one key at a time, over a config that starts with its
 * defaults. The path overload reads and parses the file, then passes the record to the other
 * overload, which can also be called directly. A bad value costs only its own key, while an
 * unreadable file or a record that is not an object yields the full defaults.
 */
#include "abilities/skills/RebornAfterDieFXConfig.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/store/Json.h"

namespace brevok::Skills {
namespace {

constexpr std::string_view ClassName = "RebornAfterDieFXConfig";

// Checks single values for Load. Each method writes to out only once the value has passed, which
// is how a default survives a bad entry.
class Reader {
public:
    explicit Reader(std::string_view source) : _source(source) {}

    void Warn(const std::string& key, std::string_view message) const {
        platform::Log::Warning(ClassName, "Load", Message(key, message));
    }
    // A number above min (or at it when inclusive); otherwise warned and kept.
    void Number(const std::string& key, const nlohmann::json& value, float& out, float min,
                bool inclusive) const {
        if (!value.is_number()) {
            Warn(key, "must be a number; default kept");
            return;
        }
        const float number = value.get<float>();
        // With a minimum of 0, a sprite size of 0 is refused (exclusive) while a trail width of 0
        // is accepted (inclusive).
        if (inclusive ? number >= min : number > min) {
            out = number;
        } else {
            Warn(key, inclusive ? "must not be below " + std::to_string(min) + "; default kept"
                                : "must be above " + std::to_string(min) + "; default kept");
        }
    }
    void Count(const std::string& key, const nlohmann::json& value, int& out) const {
        // The type is tested first because get<int> throws on a value that is not a number. A
        // value written as 8.0 counts as a float and is refused.
        if (value.is_number_integer() && value.get<int>() >= 0 && value.get<int>() <= 256) {
            out = value.get<int>();
        } else {
            Warn(key, "must be a whole number in [0, 256]; default kept");
        }
    }
    void Colour(const std::string& key, const nlohmann::json& value, platform::Color& out) const {
        // Parsed into a local, so a failed parse cannot leave out half changed.
        platform::Color parsed;
        if (value.is_string() && platform::Color::TryParseHex(value.get<std::string>(), parsed)) {
            out = parsed;
        } else {
            Warn(key, "must be a colour \"#RRGGBB\" or \"#RRGGBBAA\"; default kept");
        }
    }

private:
    [[nodiscard]] std::string Message(const std::string& key, std::string_view message) const {
        return std::string(_source) + ": \"" + key + "\" " + std::string(message);
    }

    // A view, not a copy: the text passed in must outlive the reader, which holds here because the
    // reader is local to Load.
    std::string_view _source;
};

}  // namespace

RebornAfterDieFXConfig RebornAfterDieFXConfig::Load(const nlohmann::json& record, std::string_view source) {
    RebornAfterDieFXConfig config;
    // Needed before the loop, since items() would also walk an array, with its indices as keys.
    if (!record.is_object()) {
        platform::Log::Warning(ClassName, "Load", std::string(source) + ": not a JSON object; defaults kept");
        return config;
    }
    const Reader read(source);
    // Walking the record instead of looking up known keys is what lets a misspelt key be reported;
    // an absent key silently keeps its default.
    for (const auto& [key, value] : record.items()) {
        if (key == "sprite") {
            if (value.is_string() && !value.get<std::string>().empty()) {
                config.SpritePath = value.get<std::string>();
            } else {
                read.Warn(key, "must be an image path; default kept");
            }
        } else if (key == "spriteSize") {
            read.Number(key, value, config.SpriteSize, 0.0f, false);
        } else if (key == "trailWidth") {
            read.Number(key, value, config.TrailWidth, 0.0f, true);
        } else if (key == "trailTime") {
            read.Number(key, value, config.TrailTime, 0.0f, true);
        } else if (key == "trailColor") {
            read.Colour(key, value, config.TrailColor);
        } else if (key == "arrivalParticles") {
            read.Count(key, value, config.ArrivalParticles);
        } else if (key == "arrivalColoredParticles") {
            read.Count(key, value, config.ArrivalColoredParticles);
        } else if (key == "arrivalDuration") {
            read.Number(key, value, config.ArrivalDuration, 0.0f, true);
        } else if (key == "arrivalColor") {
            read.Colour(key, value, config.ArrivalColor);
        } else if (key == "arcHeightFactorRange") {
            // The order matters: type and size are settled before the elements are indexed, and
            // their types before they are read as floats. Equal ends pass, so [0.2, 0.2] fixes the
            // factor, while [0.3, 0.1] is refused.
            if (value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number() &&
                value[0].get<float>() <= value[1].get<float>()) {
                config.ArcHeightFactorRange = {value[0].get<float>(), value[1].get<float>()};
            } else {
                read.Warn(key, "must be [min, max] with min <= max; default kept");
            }
        } else {
            read.Warn(key, "is not a known key; skipped");
        }
    }
    return config;
}

RebornAfterDieFXConfig RebornAfterDieFXConfig::Load(const std::string& path) {
    // With an error code the existence check does not throw; a check that fails returns false and
    // so gives the defaults without a log entry.
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return {};
    }
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    const nlohmann::json record = platform::Json::Read(text.str(), platform::JsonComments::Allowed);
    // A file that exists but could not be opened leaves the stream failed, so it is caught here
    // together with text that did not parse.
    if (!file || record.is_discarded()) {
        platform::Log::Error(ClassName, "Load", path + ": cannot be read or is not JSON; defaults kept");
        return {};
    }
    // The path serves as the source name, so warnings about single keys say which file they came
    // from.
    return Load(record, path);
}

}  // namespace brevok::Skills
