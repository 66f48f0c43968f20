/*
 * Reads a table of colour palettes, grouped by style and then by colour name, and answers lookups
 * in it. Load keeps the records in document order, because the first style and its first colour
 * serve as the defaults. The first lookup builds a nested map from them and later ones reuse it. A
 * lookup that misses logs an error and falls back to a default instead of failing.
 */
#include "menu/ui_kit/PaletteConfig.h"

#include "platform/core/Log.h"

namespace brevok::UIKit {

namespace {

constexpr const char* TypeName = "PaletteConfig";

// A missing key gives the fallback silently, while a value that is not a readable colour also logs
// a warning.
platform::Color ReadColor(const nlohmann::json& record, const char* key, platform::Color fallback,
                          std::string_view source) {
    auto found = record.find(key);
    if (found == record.end()) {
        return fallback;
    }
    platform::Color color = fallback;
    if (!found->is_string() || !platform::Color::TryParseHex(found->get<std::string>(), color)) {
        platform::Log::Warning("PaletteConfig", "Load",
                               std::string(source) + ": '" + key + "' is not a colour");
        // Returns fallback, not color, so nothing a failed parse may have written gets out.
        return fallback;
    }
    return color;
}

Palette ReadPalette(const nlohmann::json& record, std::string_view source) {
    Palette palette;
    // value() throws on anything but an object, so a record of another type yields the default
    // palette here.
    if (!record.is_object()) {
        return palette;
    }
    palette.UseMaterial = record.value("useMaterial", false);
    palette.Color = ReadColor(record, "color", palette.Color, source);
    palette.Material = record.value("material", "");
    return palette;
}

}  // namespace

PaletteConfig PaletteConfig::Load(const nlohmann::json& document, std::string_view source) {
    PaletteConfig config;
    for (const auto& styleRecord : document.value("palettes", nlohmann::json::array())) {
        StylePalettes style;
        style.Style = styleRecord.value("style", "");
        for (const auto& colorRecord : styleRecord.value("colors", nlohmann::json::array())) {
            SkinPalette skin;
            skin.ColorSkin = colorRecord.value("color", "");
            const nlohmann::json palette = colorRecord.value("palette", nlohmann::json::object());
            skin.Palette.Area = ReadPalette(palette.value("area", nlohmann::json::object()), source);
            skin.Palette.Base = ReadPalette(palette.value("base", nlohmann::json::object()), source);
            skin.Palette.SpecialBuildingColor =
                ReadColor(palette, "specialBuilding", skin.Palette.SpecialBuildingColor, source);
            skin.Palette.SpecialLightColor =
                ReadColor(palette, "specialLight", skin.Palette.SpecialLightColor, source);
            style.Palettes.push_back(std::move(skin));
        }
        config._palettes.push_back(std::move(style));
    }
    // Reported but not fatal: the config is still returned, and GetPaletteByStyleAndSkin has its
    // own check for this case.
    if (config._palettes.empty() || config._palettes.front().Palettes.empty()) {
        platform::Log::Error("PaletteConfig", "Load",
                             std::string(source) + ": the table needs a style with a colour");
    }
    return config;
}

// Indexes _palettes as it stands now; later changes to it would not show in lookups. emplace keeps
// the first of two equal names, so a repeated style is dropped whole and its colours are not
// merged.
void PaletteConfig::FullDict() {
    _styleDict.emplace();
    for (const StylePalettes& style : _palettes) {
        std::map<std::string, ColorPalette, std::less<>> colors;
        for (const SkinPalette& skin : style.Palettes) {
            colors.emplace(skin.ColorSkin, skin.Palette);
        }
        _styleDict->emplace(style.Style, std::move(colors));
    }
}

// Suppose the first style is "a" with colours "red" and "blue". Asking for "b" and "blue", with no
// style "b", logs an error and gives blue of "a"; asking for "a" and "green" logs an error and
// gives red.
ColorPalette PaletteConfig::GetPaletteByStyleAndSkin(std::string_view style, std::string_view color) {
    if (!_styleDict) {
        FullDict();
    }
    // Everything below relies on front() of both lists, so an empty table, or a first style
    // without colours, has to leave here.
    if (_palettes.empty() || _palettes.front().Palettes.empty()) {
        return ColorPalette{};
    }
    auto styleEntry = _styleDict->find(style);
    if (styleEntry == _styleDict->end()) {
        platform::Log::Error(
            TypeName, "GetPaletteByStyleAndSkin",
            std::string("[") + TypeName + "] Style " + std::string(style) + " not found in palette config");
        // This find succeeds, since FullDict indexed every style, the first included.
        styleEntry = _styleDict->find(_palettes.front().Style);
    }
    const auto& colors = styleEntry->second;
    auto colorEntry = colors.find(color);
    if (colorEntry == colors.end()) {
        platform::Log::Error(TypeName, "GetPaletteByStyleAndSkin",
                             std::string("[") + TypeName + "] Color " + std::string(color) +
                                 " not found in palette config in " + std::string(style) + " style");
        // The default colour's name is looked up within the chosen style, so the result stays in
        // that style if it has a colour of that name.
        colorEntry = colors.find(_palettes.front().Palettes.front().ColorSkin);
        if (colorEntry == colors.end()) {
            // A style without the default colour breaks the table's invariant; answer the default.
            return _palettes.front().Palettes.front().Palette;
        }
    }
    return colorEntry->second;
}

}  // namespace brevok::UIKit
