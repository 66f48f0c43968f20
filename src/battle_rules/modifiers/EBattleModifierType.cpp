/*
 * Converts modifier kinds to and from their names by a linear search of one table, so both
 * directions always agree on the spelling.
 */
#include "battle_rules/modifiers/EBattleModifierType.h"

namespace brevok::Gameplays::BattleModifiers {
namespace {

struct NamedType {
    EBattleModifierType Type;
    std::string_view Name;
};

// A new kind needs a row here and a larger count. A count above the number of rows would leave
// value-initialized entries, NONE with an empty name, and TryParse would then accept an empty
// string.
constexpr std::array<NamedType, 13> Names{{{EBattleModifierType::NONE, "NONE"},
                                           {EBattleModifierType::CARNAGE, "CARNAGE"},
                                           {EBattleModifierType::IRON_DEFENCE, "IRON_DEFENCE"},
                                           {EBattleModifierType::FOG_OF_WAR, "FOG_OF_WAR"},
                                           {EBattleModifierType::STEALTH, "STEALTH"},
                                           {EBattleModifierType::SLOW_DOWN, "SLOW_DOWN"},
                                           {EBattleModifierType::OVERCROWDED, "OVERCROWDED"},
                                           {EBattleModifierType::OVERFLOW, "OVERFLOW"},
                                           {EBattleModifierType::DROPSHIP, "DROPSHIP"},
                                           {EBattleModifierType::ROBIN_HOOD, "ROBIN_HOOD"},
                                           {EBattleModifierType::ORBITAL_STRIKE, "ORBITAL_STRIKE"},
                                           {EBattleModifierType::BOMBS, "BOMBS"},
                                           {EBattleModifierType::TURBO_SPEED, "TURBO_SPEED"}}};

}  // namespace

std::string BattleModifierTypeExtensions::Name(EBattleModifierType type) {
    for (const NamedType& named : Names) {
        if (named.Type == type) {
            return std::string(named.Name);
        }
    }
    // A value of 35 comes back as "35", which TryParse does not read back, since it knows names
    // only.
    return std::to_string(static_cast<int>(type));
}

// The comparison is case-sensitive, so "bombs" fails. On failure the output argument keeps the
// value the caller gave it.
bool BattleModifierTypeExtensions::TryParse(std::string_view name, EBattleModifierType& type) {
    for (const NamedType& named : Names) {
        if (named.Name == name) {
            type = named.Type;
            return true;
        }
    }
    return false;
}

}  // namespace brevok::Gameplays::BattleModifiers
