/*
 * Parses the rarity styles out of JSON into a flat list and looks them up by a linear search. Load
 * goes through the entries first and then uses GetStyle on the finished list to find rarities left
 * without a style. A gap is logged and does not stop the load, so callers of GetStyle have to
 * handle nullptr.
 */
#include "skins/skin_system/SkinRarityStyles.h"

#include "economy/content/ContentReader.h"
#include "platform/core/Log.h"

namespace brevok::Skins {

SkinsRarityStylesConfig SkinsRarityStylesConfig::Load(const nlohmann::ordered_json& json,
                                                      std::string_view source) {
    using Content::ContentReader;
    const std::string text(source);
    ContentReader root(json, "SkinsRarityStylesConfig", text);
    SkinsRarityStylesConfig config;
    // A missing or non-array "styles" leaves the list empty, and the loop after the parse then
    // logs an error for each rarity.
    if (const auto* styles = root.Find("styles"); styles != nullptr && styles->is_array()) {
        for (const auto& entry : *styles) {
            ContentReader reader(entry, "SkinsRarityStylesConfig", text);
            SkinRarityStyleConfig style;
            std::string rarity;
            // The rarity is the entry's key, so it is read before the rest; the short circuit
            // skips TryParse when there is no text to parse. A skipped entry never reaches the
            // list.
            if (!reader.Read("rarity", rarity) || !RarityTypeExtensions::TryParse(rarity, style.RarityType)) {
                reader.Warn("a style without a known rarity ('" + rarity + "') skipped");
                continue;
            }
            reader.Read("frame_color", style.FrameColor);
            reader.Read("card_back_rect_sprite", style.CardBackRectSprite);
            reader.Read("card_back_square_sprite", style.CardBackSquareSprite);
            reader.Read("skin_highlight_sprite", style.SkinHighlightSprite);
            reader.Read("locked_color", style.LockedColor);
            reader.Read("info_ribbon_sprite", style.InfoRibbonSprite);
            reader.Read("info_back_sprite", style.InfoBackSprite);
            reader.Read("info_rarity_color", style.InfoRarityColor);
            reader.Finish();
            config._styleConfigs.push_back(std::move(style));
        }
    }
    root.Finish();
    for (ERarityType rarity : RarityTypeExtensions::All) {
        if (config.GetStyle(rarity) == nullptr) {
            platform::Log::Error(
                "SkinsRarityStylesConfig", "Load",
                text + ": no style for rarity " + std::string(RarityTypeExtensions::MemberName(rarity)));
        }
    }
    return config;
}

const SkinRarityStyleConfig* SkinsRarityStylesConfig::GetStyle(ERarityType rarity) const {
    for (const SkinRarityStyleConfig& style : _styleConfigs) {
        // With two styles for one rarity the earlier in the file wins; the later one stays visible
        // through StyleConfigs.
        if (style.RarityType == rarity) {
            return &style;
        }
    }
    return nullptr;
}

}  // namespace brevok::Skins
