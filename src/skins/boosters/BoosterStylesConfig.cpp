/*
 * Parses booster styles and the fallback style with the same per-style loader, then serves styles
 * by id. Problems in the data lead to warnings and default values, so a lookup has a style to
 * return in every case.
 */
#include "skins/boosters/BoosterStylesConfig.h"

#include "economy/content/ContentReader.h"
#include "platform/core/Log.h"

namespace brevok::Boosters {

BoosterStyleConfig BoosterStyleConfig::Load(const nlohmann::ordered_json& json, std::string_view source) {
    Content::ContentReader reader(json, "BoosterStyleConfig", std::string(source));
    BoosterStyleConfig style;
    reader.Read("id", style._styleId);
    std::string upper;
    std::string lower;
    reader.Read("upper_package_part", upper);
    reader.Read("lower_package_part", lower);
    // The halves are read into locals first because OpenPartsData takes both in its constructor
    // and has no setters. A half that was not read stays an empty name.
    style._boosterPackageSpritesContainers = OpenPartsData(std::move(upper), std::move(lower));
    std::string colour;
    // The colour is parsed only if the key was read, so the warning is about malformed text and
    // not about an absent colour.
    if (reader.Read("background_color", colour) && !platform::Color::TryParseHex(colour, style._backgroundColor)) {
        reader.Warn("background_color '" + colour + "' is not #RRGGBB or #RRGGBBAA");
    }
    reader.Read("icon", style._icon);
    reader.Read("outlined_text_font_material", style._outlinedTextFontMaterial);
    reader.Finish();
    return style;
}

BoosterStylesConfig BoosterStylesConfig::Load(const nlohmann::ordered_json& json, std::string_view source) {
    Content::ContentReader reader(json, "BoosterStylesConfig", std::string(source));
    BoosterStylesConfig config;
    if (const auto* styles = reader.Find("styles"); styles != nullptr && styles->is_array()) {
        for (const auto& style : *styles) {
            // Ids are not checked for duplicates here; the lookup returns the earliest style in
            // the array.
            config._styleConfigs.push_back(BoosterStyleConfig::Load(style, source));
        }
    }
    if (const auto* fallback = reader.Find("fallback")) {
        // The suffix makes messages about this style distinguishable from those about the listed
        // ones: source "a.json" becomes "a.json: fallback".
        config._fallbackStyleConfig = BoosterStyleConfig::Load(*fallback, std::string(source) + ": fallback");
    } else {
        // The fallback then stays default-constructed, so an unknown id yields a style with empty
        // id, icon and sprite names.
        reader.Warn("no fallback booster style");
    }
    reader.Finish();
    return config;
}

// The reference points into this config, so it must not be kept past the config's lifetime or an
// assignment to it.
const BoosterStyleConfig& BoosterStylesConfig::GetStyleConfig(std::string_view styleId) const {
    for (const BoosterStyleConfig& style : _styleConfigs) {
        if (style.StyleId() == styleId) {
            return style;
        }
    }
    // Logged on each failed lookup, so a caller that asks repeatedly for an unknown id repeats the
    // warning.
    platform::Log::Warning("BoosterStylesConfig", "GetStyleConfig",
                           "Style with id " + std::string(styleId) +
                               " was not found. Returning fallback style config.");
    return _fallbackStyleConfig;
}

}  // namespace brevok::Boosters
