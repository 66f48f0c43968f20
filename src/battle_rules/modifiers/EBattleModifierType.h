// The battle modifier kinds: at most one runs in a battle. Values are saved and sent, so they never
// change.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace brevok::Gameplays::BattleModifiers {

enum class EBattleModifierType {
    NONE = 0,
    CARNAGE = 10,
    IRON_DEFENCE = 20,
    FOG_OF_WAR = 30,
    STEALTH = 40,
    SLOW_DOWN = 50,
    OVERCROWDED = 60,
    OVERFLOW = 70,
    DROPSHIP = 80,
    ROBIN_HOOD = 90,
    ORBITAL_STRIKE = 100,
    BOMBS = 110,
    TURBO_SPEED = 120
};

enum class EBattleModifierTimerDisplayMode { HIDDEN = 0, COUNTDOWN = 1 };

class BattleModifierTypeExtensions {
public:
    // Every kind but NONE, in ascending order.
    static constexpr std::array<EBattleModifierType, 12> All{
        EBattleModifierType::CARNAGE,     EBattleModifierType::IRON_DEFENCE, EBattleModifierType::FOG_OF_WAR,
        EBattleModifierType::STEALTH,     EBattleModifierType::SLOW_DOWN,    EBattleModifierType::OVERCROWDED,
        EBattleModifierType::OVERFLOW,    EBattleModifierType::DROPSHIP,     EBattleModifierType::ROBIN_HOOD,
        EBattleModifierType::ORBITAL_STRIKE, EBattleModifierType::BOMBS,     EBattleModifierType::TURBO_SPEED};
    // "BOMBS"; a value that is no member is written as its number.
    [[nodiscard]] static std::string Name(EBattleModifierType type);
    // The exact member name only ("NONE" included).
    [[nodiscard]] static bool TryParse(std::string_view name, EBattleModifierType& type);
};

}  // namespace brevok::Gameplays::BattleModifiers
