/*
 * Converts rarities to their upper-case names and back. The switch in MemberName is the single
 * source for parsing, the localization key and the sheet's rarity column.
 */
#include "skins/skin_system/BrevokSkin.h"

namespace brevok::Skins {

std::string_view RarityTypeExtensions::MemberName(ERarityType rarity) {
    switch (rarity) {
        case ERarityType::COMMON:
            return "COMMON";
        case ERarityType::UNCOMMON:
            return "UNCOMMON";
        case ERarityType::RARE:
            return "RARE";
        case ERarityType::EPIC:
            return "EPIC";
        case ERarityType::LEGENDARY:
            return "LEGENDARY";
    }
    // Reached only by a value outside the five members, such as a cast number.
    return {};
}

// The match is exact: "RARE" is found, while "rare" returns false and leaves the output untouched.
bool RarityTypeExtensions::TryParse(std::string_view name, ERarityType& rarity) {
    for (ERarityType candidate : All) {
        if (MemberName(candidate) == name) {
            rarity = candidate;
            return true;
        }
    }
    return false;
}

std::string RarityTypeExtensions::GetLocalizedString(ERarityType rarity) {
    return "inventory/card_rarity/" + std::string(MemberName(rarity));
}

}  // namespace brevok::Skins
