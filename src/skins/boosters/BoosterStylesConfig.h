// How booster packages look: per style the two package halves that split open, the screen's
// background colour, the booster's icon (what reward cards of a booster show) and the font
// material of the screen's outlined texts. Loaded from assets/configs/booster_styles.json
// ({"styles": [style, ...], "fallback": style}).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/render/Color.h"

namespace brevok::Boosters {

class OpenPartsData {
public:
    OpenPartsData() = default;
    OpenPartsData(std::string upper, std::string lower)
        : _upperPackagePart(std::move(upper)), _lowerPackagePart(std::move(lower)) {}
    // Sprite names.
    [[nodiscard]] const std::string& UpperPackagePart() const { return _upperPackagePart; }
    [[nodiscard]] const std::string& LowePackagePart() const { return _lowerPackagePart; }

private:
    std::string _upperPackagePart;
    std::string _lowerPackagePart;
};

class BoosterStyleConfig {
public:
    BoosterStyleConfig() = default;
    BoosterStyleConfig(std::string styleId, OpenPartsData parts, platform::Color backgroundColor,
                       std::string icon, std::string outlinedTextFontMaterial)
        : _styleId(std::move(styleId)),
          _boosterPackageSpritesContainers(std::move(parts)),
          _backgroundColor(backgroundColor),
          _icon(std::move(icon)),
          _outlinedTextFontMaterial(std::move(outlinedTextFontMaterial)) {}

    // {"id", "upper_package_part", "lower_package_part", "background_color": "#RRGGBB[AA]", "icon",
    // "outlined_text_font_material"}.
    [[nodiscard]] static BoosterStyleConfig Load(const nlohmann::ordered_json& json, std::string_view source);

    [[nodiscard]] const std::string& StyleId() const { return _styleId; }
    [[nodiscard]] const OpenPartsData& BoosterPackageSpritesContainers() const {
        return _boosterPackageSpritesContainers;
    }
    [[nodiscard]] platform::Color BackgroundColor() const { return _backgroundColor; }
    // A sprite name.
    [[nodiscard]] const std::string& Icon() const { return _icon; }
    // The outline colour of the screen's outlined texts, "#RRGGBB[AA]".
    [[nodiscard]] const std::string& OutlinedTextFontMaterial() const { return _outlinedTextFontMaterial; }

private:
    std::string _styleId;
    OpenPartsData _boosterPackageSpritesContainers;
    platform::Color _backgroundColor;
    std::string _icon;
    std::string _outlinedTextFontMaterial;
};

class BoosterStylesConfig {
public:
    BoosterStylesConfig() = default;
    BoosterStylesConfig(std::vector<BoosterStyleConfig> styles, BoosterStyleConfig fallback)
        : _styleConfigs(std::move(styles)), _fallbackStyleConfig(std::move(fallback)) {}

    [[nodiscard]] static BoosterStylesConfig Load(const nlohmann::ordered_json& json,
                                                  std::string_view source);

    [[nodiscard]] const std::vector<BoosterStyleConfig>& StyleConfigs() const { return _styleConfigs; }
    // The first style with the id; otherwise the fallback style with a warning.
    [[nodiscard]] const BoosterStyleConfig& GetStyleConfig(std::string_view styleId) const;

private:
    std::vector<BoosterStyleConfig> _styleConfigs;
    BoosterStyleConfig _fallbackStyleConfig;
};

}  // namespace brevok::Boosters
