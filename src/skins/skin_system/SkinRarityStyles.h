// Each rarity's UI colours and sprites, from assets/configs/skin_rarity_styles.json
// ({"styles": [{"rarity", "frame_color", "locked_color", "info_rarity_color", "card_back_rect_sprite",
// "card_back_square_sprite", "skin_highlight_sprite", "info_ribbon_sprite", "info_back_sprite"}]}).
// Load reports every rarity without a style; GetStyle then answers nothing for it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "skins/skin_system/BrevokSkin.h"

namespace brevok::Skins {

struct SkinRarityStyleConfig {
    ERarityType RarityType = ERarityType::COMMON;
    std::string FrameColor;
    std::string CardBackRectSprite;
    std::string CardBackSquareSprite;
    std::string SkinHighlightSprite;
    std::string LockedColor;
    std::string InfoRibbonSprite;
    std::string InfoBackSprite;
    std::string InfoRarityColor;
};

class SkinsRarityStylesConfig {
public:
    [[nodiscard]] static SkinsRarityStylesConfig Load(const nlohmann::ordered_json& json,
                                                      std::string_view source);
    // The first style of the rarity, or nullptr.
    [[nodiscard]] const SkinRarityStyleConfig* GetStyle(ERarityType rarity) const;
    [[nodiscard]] const std::vector<SkinRarityStyleConfig>& StyleConfigs() const { return _styleConfigs; }

private:
    std::vector<SkinRarityStyleConfig> _styleConfigs;
};

}  // namespace brevok::Skins
