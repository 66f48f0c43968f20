/*
 * Converts skin kinds to and from their names, and builds a skin's readable and event ids from
 * those names.
 */
#include "skins/skin_system/Skin.h"

#include <algorithm>
#include <cctype>

namespace Quenby::SkinSystem {

std::string_view SkinTypeExtensions::MemberName(SkinType type) {
    switch (type) {
        case SkinType::Fighter:
            return "Fighter";
        case SkinType::Building:
            return "Building";
        case SkinType::Color:
            return "Color";
        case SkinType::Style:
            return "Style";
        case SkinType::Leader:
            return "Leader";
    }
    // Reached only for a value outside the enum, which gets an empty name.
    return {};
}

// The match is exact and case-sensitive, so "fighter" fails; on failure type keeps its previous
// value.
bool SkinTypeExtensions::TryParse(std::string_view name, SkinType& type) {
    for (SkinType candidate : All) {
        if (MemberName(candidate) == name) {
            type = candidate;
            return true;
        }
    }
    return false;
}

std::string Skin::IdPretty() const {
    return _id + "_" + std::string(SkinTypeExtensions::MemberName(GetSkinType()));
}

std::string Skin::EventId() const {
    std::string text = std::string(SkinTypeExtensions::MemberName(GetSkinType())) + "/" + _id;
    // Taking unsigned char matters: std::tolower is undefined for negative values other than EOF,
    // which a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool Skin::ContainsGroup(std::string_view group) const {
    return std::any_of(_groups.begin(), _groups.end(), [&](const std::string& own) { return own == group; });
}

}  // namespace Quenby::SkinSystem
