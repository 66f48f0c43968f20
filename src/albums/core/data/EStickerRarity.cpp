/*
 * Converts sticker rarities to and from text and numbers. MemberName holds the one table of names;
 * ToAnalyticsKey lowers its result and TryParse searches through it, so a renamed member changes
 * all three together.
 */
#include "albums/core/data/EStickerRarity.h"

#include <algorithm>
#include <cctype>

namespace brevok::App::Albums {

std::string StickerRarityExtensions::MemberName(EStickerRarity rarity) {
    switch (rarity) {
        case EStickerRarity::NONE:
            return "NONE";
        case EStickerRarity::COMMON:
            return "COMMON";
        case EStickerRarity::UNCOMMON:
            return "UNCOMMON";
        case EStickerRarity::RARE:
            return "RARE";
        case EStickerRarity::EPIC:
            return "EPIC";
        case EStickerRarity::LEGENDARY:
            return "LEGENDARY";
    }
    // Reached by a value cast from outside the enum: 7 gives "7".
    return std::to_string(static_cast<int>(rarity));
}

std::string StickerRarityExtensions::ToAnalyticsKey(EStickerRarity rarity) {
    std::string name = MemberName(rarity);
    // The lambda takes unsigned char because std::tolower is undefined for negative char values.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

bool StickerRarityExtensions::TryParse(std::string_view name, EStickerRarity& out) {
    // Counts through the enum's numbers, so they must stay contiguous from 0 with LEGENDARY last;
    // "RARE" matches at 3.
    for (int value = 0; value <= static_cast<int>(EStickerRarity::LEGENDARY); ++value) {
        const auto rarity = static_cast<EStickerRarity>(value);
        if (MemberName(rarity) == name) {
            out = rarity;
            return true;
        }
    }
    return false;
}

bool StickerRarityExtensions::TryFromInt(int value, EStickerRarity& out) {
    if (value < 0 || value > static_cast<int>(EStickerRarity::LEGENDARY)) {
        return false;
    }
    out = static_cast<EStickerRarity>(value);
    return true;
}

}  // namespace brevok::App::Albums
