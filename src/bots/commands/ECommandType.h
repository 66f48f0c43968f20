// The kinds of bot command, as a bit set; a command has exactly one of the single kinds, a mask of
// available commands combines bits.
#pragma once

#include <string_view>

namespace brevok::Bots {

enum class ECommandType : int {
    None = 0,
    Wait = 1,
    Attack_Neutral = 2,
    Attack_Player = 4,
    Attack_EnemyBot = 8,
    Defence = 32,
    Attack = 14,
    All = -1
};

[[nodiscard]] constexpr bool HasAny(ECommandType mask, ECommandType bits) {
    return (static_cast<int>(mask) & static_cast<int>(bits)) != 0;
}

[[nodiscard]] constexpr ECommandType operator|(ECommandType a, ECommandType b) {
    return static_cast<ECommandType>(static_cast<int>(a) | static_cast<int>(b));
}

// The member's name; the number for a combination.
[[nodiscard]] std::string_view ToString(ECommandType type);

}  // namespace brevok::Bots
