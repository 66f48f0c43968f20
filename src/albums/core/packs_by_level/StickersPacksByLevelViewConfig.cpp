/*
 * Builds the animation settings by starting from the struct's defaults and overwriting only what
 * the JSON supplies. Load descends from the root to Animations and then to its three blocks,
 * giving each block a source string extended with its path, so that a warning points at the right
 * place. The helpers edit their block in place, which is why leaving early is enough to keep a
 * default.
 */
#include "albums/core/packs_by_level/StickersPacksByLevelViewConfig.h"

#include <string>

#include <nlohmann/json.hpp>

#include "platform/store/JsonRecordReader.h"

namespace brevok::App::Albums::StickersPacksByLevel {
namespace {

constexpr const char* Owner = "StickersPacksByLevelViewConfig";

// Goes through a double because that is what ReadSeconds fills. It is seeded with the current
// value, so a duration the reader leaves alone comes back as the default.
void ReadDuration(platform::JsonRecordReader& reader, float& out) {
    double seconds = out;
    reader.ReadSeconds("Duration", seconds);
    out = static_cast<float>(seconds);
}

void ReadValueAnimation(const nlohmann::json& json, const std::string& source,
                        StickersPacksByLevelViewConfig::ValueAnimation& out) {
    if (json.is_null()) {
        return;
    }
    platform::JsonRecordReader reader(json, source, Owner);
    ReadDuration(reader, out.Duration);
    std::string ease;
    reader.Read("Ease", ease);
    // An absent key and an empty string both leave ease empty and keep the default without this
    // warning; only a non-empty name that fails to parse is reported.
    if (!ease.empty() && !platform::TryParseEase(ease, out.Ease)) {
        reader.Warn("'Ease' " + ease + " is not an ease; default kept");
    }
}

void ReadBump(const nlohmann::json& json, const std::string& source,
              StickersPacksByLevelViewConfig::BumpAnimation& out) {
    if (json.is_null()) {
        return;
    }
    platform::JsonRecordReader reader(json, source, Owner);
    ReadDuration(reader, out.Duration);
    const nlohmann::json& strength = reader.Child("Strength");
    if (strength.is_null()) {
        return;
    }
    // The size is tested before the elements are indexed, and the vector is taken whole or not at
    // all: [0.2, "x", 0] keeps all of (0.12, 0.12, 0), not just the middle component.
    if (!strength.is_array() || strength.size() != 3 || !strength[0].is_number() ||
        !strength[1].is_number() || !strength[2].is_number()) {
        reader.Warn("'Strength' is not [x, y, z]; default kept");
        return;
    }
    out.Strength = {strength[0].get<float>(), strength[1].get<float>(), strength[2].get<float>()};
}

}  // namespace

StickersPacksByLevelViewConfig StickersPacksByLevelViewConfig::Load(const nlohmann::json& json,
                                                                    std::string_view source) {
    StickersPacksByLevelViewConfig config;
    const std::string where(source);
    platform::JsonRecordReader reader(json, where, Owner);
    const nlohmann::json& animations = reader.Child("Animations");
    if (animations.is_null()) {
        return config;
    }
    platform::JsonRecordReader settings(animations, where + " Animations", Owner);
    ReadValueAnimation(settings.Child("Counter"), where + " Animations.Counter", config.Animations.Counter);
    ReadValueAnimation(settings.Child("Progress"), where + " Animations.Progress",
                       config.Animations.Progress);
    ReadBump(settings.Child("Bump"), where + " Animations.Bump", config.Animations.Bump);
    return config;
}

const StickersPacksByLevelViewConfig& StickersPacksByLevelViewConfig::Default() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const StickersPacksByLevelViewConfig config;
    return config;
}

}  // namespace brevok::App::Albums::StickersPacksByLevel
