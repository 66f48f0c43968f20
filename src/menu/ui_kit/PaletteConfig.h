// The colour palettes of the battle's owners: for each style skin, the palette of each colour skin,
// keyed by the skins' ids. The first style is the default style, and its first colour the default
// colour. A lookup of a missing style uses the first style; a missing colour uses the default
// colour; each miss is logged as an error. Read from JSON:
//   {"palettes": [{"style": "default", "colors": [{"color": "default", "palette": {"area": {...},
//     "base": {...}, "specialBuilding": "#..", "specialLight": "#.."}}]}]}
// where area and base are {"useMaterial": false, "color": "#..", "material": ""}.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/stats/ColorPalette.h"

namespace brevok::UIKit {

using Palette = Gameplays::Palette;
using ColorPalette = Gameplays::ColorPalette;

struct SkinPalette {
    std::string ColorSkin;
    ColorPalette Palette;
};

struct StylePalettes {
    std::string Style;
    std::vector<SkinPalette> Palettes;
};

class PaletteConfig {
public:
    PaletteConfig() = default;
    explicit PaletteConfig(std::vector<StylePalettes> palettes) : _palettes(std::move(palettes)) {}

    static PaletteConfig Load(const nlohmann::json& document, std::string_view source);

    // The palette of a colour skin in a style skin (defaults and errors as above). The table must
    // hold at least one style with one colour.
    [[nodiscard]] ColorPalette GetPaletteByStyleAndSkin(std::string_view style, std::string_view color);
    // Builds the lookup from the table.
    void FullDict();
    [[nodiscard]] const std::vector<StylePalettes>& Palettes() const { return _palettes; }

private:
    std::vector<StylePalettes> _palettes;
    std::optional<std::map<std::string, std::map<std::string, ColorPalette, std::less<>>, std::less<>>>
        _styleDict;
};

}  // namespace brevok::UIKit
