// The rarity of a sticker. The numbers are saved and compared; analytics write the member name in
// lower case ("rare"), logs the member name itself ("RARE").
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace brevok::App::Albums {

enum class EStickerRarity {
    NONE = 0,
    COMMON = 1,
    UNCOMMON = 2,
    RARE = 3,
    EPIC = 4,
    LEGENDARY = 5,
};

// The five rarities a sticker can have, lowest first.
inline constexpr std::array<EStickerRarity, 5> StickerRarities = {
    EStickerRarity::COMMON, EStickerRarity::UNCOMMON, EStickerRarity::RARE, EStickerRarity::EPIC,
    EStickerRarity::LEGENDARY};

class StickerRarityExtensions {
public:
    // "COMMON" and so on; a number outside the enum gives its decimal text.
    [[nodiscard]] static std::string MemberName(EStickerRarity rarity);
    // The member name in lower case ("common").
    [[nodiscard]] static std::string ToAnalyticsKey(EStickerRarity rarity);
    // The member name exactly as written ("RARE"); false (out unchanged) for any other text.
    [[nodiscard]] static bool TryParse(std::string_view name, EStickerRarity& out);
    // A saved number 0-5; false (out unchanged) for any other.
    [[nodiscard]] static bool TryFromInt(int value, EStickerRarity& out);
};

}  // namespace brevok::App::Albums
