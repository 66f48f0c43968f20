/*
 * Builds the settings from a JSON record by starting with the member defaults and overwriting one
 * field for each recognised key, so an absent key keeps its default. Load picks the field and Read
 * checks the type before storing. Problems are passed to Warn and do not stop the loop; only a
 * record that is not an object ends the load early.
 */
#include "app/project/ProjectConfig.h"

#include <string>

#include <fmt/format.h>

#include "platform/core/Log.h"

namespace app {
namespace {

void Warn(std::string_view source, std::string_view text) {
    platform::Log::Warning("ProjectConfig", "Load", fmt::format("{}: {}", source, text));
}

template <class T>
void Read(const nlohmann::json& value, std::string_view source, std::string_view key, T& field) {
    // The type is tested first because get alone would convert some mismatches: for an int field,
    // 60.5 would become 60. With the test, 60.5 is refused and the field keeps its value.
    bool fits = std::is_same_v<T, bool> ? value.is_boolean() : value.is_number_integer();
    if (!fits) {
        Warn(source, fmt::format("\"{}\" has a value of the wrong type; the default is kept", key));
        return;
    }
    field = value.get<T>();
}

}  // namespace

ProjectConfig ProjectConfig::Load(const nlohmann::json& record, std::string_view source) {
    ProjectConfig config;
    if (!record.is_object()) {
        Warn(source, "the record is not an object; defaults are used");
        return config;
    }
    for (const auto& [key, value] : record.items()) {
        if (key == "_isDevMode") {
            Read(value, source, key, config._isDevMode);
        } else if (key == "_isMultitouchEnable") {
            Read(value, source, key, config._isMultitouchEnable);
        } else if (key == "_simulateMouseWithTouches") {
            Read(value, source, key, config._simulateMouseWithTouches);
        } else if (key == "_defaultQualityData" && value.is_object()) {
            // Fields are set singly here too: {"TargetFrameRate": 30} changes the frame rate and
            // leaves QualityLevel at 0.
            for (const auto& [qualityKey, qualityValue] : value.items()) {
                if (qualityKey == "TargetFrameRate") {
                    Read(qualityValue, source, qualityKey, config._defaultQualityData.TargetFrameRate);
                } else if (qualityKey == "QualityLevel") {
                    Read(qualityValue, source, qualityKey, config._defaultQualityData.QualityLevel);
                } else {
                    Warn(source, fmt::format("unknown key \"_defaultQualityData.{}\" skipped", qualityKey));
                }
            }
        } else if (key == "_defaultQualityData") {
            Warn(source, "\"_defaultQualityData\" is not an object; the defaults are kept");
        } else {
            Warn(source, fmt::format("unknown key \"{}\" skipped", key));
        }
    }
    return config;
}

}  // namespace app
