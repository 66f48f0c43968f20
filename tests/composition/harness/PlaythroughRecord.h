// What one harness battle came to, for the tests and the soak's table: the level and stage, the
// player, the outcome, the battle time, each side's captures, the longest stretch without any
// capture, and how many drags the game turned into sends.
#pragma once

#include <array>
#include <string>

namespace project::harness {

struct PlaythroughRecord {
    enum class Outcome { NotStarted, Won, Lost, Undecided };

    int AbsoluteLevel = 0;
    std::string Player;
    std::string LevelId;
    // The level's stage, counted from 1.
    int Stage = 0;
    Outcome Result = Outcome::NotStarted;
    // Battle time from the start to the stop, or to the time limit.
    double BattleSeconds = 0.0;
    // Buildings each side took in the battle, by its app::PlayerType value (0, the neutral side, unused).
    std::array<int, 9> Captures{};
    // The longest stretch of battle time in which no building changed hands.
    double LongestQuietSeconds = 0.0;
    int Drags = 0;
    // Drags the game turned into a send.
    int Sends = 0;
    // The main menu's PLAY was offered again after the result screen.
    bool BackInMenu = false;

    [[nodiscard]] static const char* OutcomeName(Outcome outcome);
    // One line of the table, in the columns of Head.
    [[nodiscard]] std::string Row() const;
    [[nodiscard]] static std::string Head();
};

}  // namespace project::harness
