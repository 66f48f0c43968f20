// Read-only sets of the battle's sides, for loops over every side or every bot.
//
// The sets are constants; references to them are valid for the process. Any thread.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "app/types/PlayerType.h"

namespace app {

class PlayerTypeExtensions {
public:
    static constexpr PlayerType PLAYER = PlayerType::Player;
    static constexpr PlayerType NEUTRAL = PlayerType::Neutral;

    static constexpr int PLAYERS_COUNT = 9;
    static constexpr int BOTS_COUNT = 7;

    // Every side in value order: Neutral, Player, Second ... Eighth.
    static constexpr std::array<PlayerType, PLAYERS_COUNT> ALL_PLAYERS{
        PlayerType::Neutral, PlayerType::Player, PlayerType::Second,  PlayerType::Third, PlayerType::Fourth,
        PlayerType::Fifth,   PlayerType::Sixth,  PlayerType::Seventh, PlayerType::Eighth};
    static constexpr std::array<std::string_view, PLAYERS_COUNT> ALL_PLAYERS_NAMES{
        "Neutral", "Player", "Second", "Third", "Fourth", "Fifth", "Sixth", "Seventh", "Eighth"};

    // The side's name in ALL_PLAYERS_NAMES; "Unknown" for a value outside the enumeration.
    [[nodiscard]] static constexpr std::string_view Name(PlayerType player) {
        const auto index = static_cast<std::size_t>(player);
        return index < ALL_PLAYERS_NAMES.size() ? ALL_PLAYERS_NAMES[index] : std::string_view("Unknown");
    }

    // ALL_PLAYERS without Neutral and Player.
    static constexpr std::array<PlayerType, BOTS_COUNT> BOTS{
        PlayerType::Second, PlayerType::Third,   PlayerType::Fourth, PlayerType::Fifth,
        PlayerType::Sixth,  PlayerType::Seventh, PlayerType::Eighth};
    static constexpr std::array<std::string_view, BOTS_COUNT> BOTS_NAMES{
        "Second", "Third", "Fourth", "Fifth", "Sixth", "Seventh", "Eighth"};
};

}  // namespace app
