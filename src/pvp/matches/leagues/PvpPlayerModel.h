// The PvP player's profile, saved as JSON under "pvp_player" (fields and names in this order).
#pragma once

#include <cstdint>
#include <string>

namespace brevok::Pvp {

struct PvpPlayerModel {
    std::string Nickname;
    int GamesCount = 0;
    int TryToWinCount = 0;
    int WinsCount = 0;
    int WinsLosesCount = 0;
    int WinsInRowCount = 0;
    int LosesCount = 0;
    int LosesInRowCount = 0;
    std::int64_t LastGameTime = 0;
    int HighestLeague = 0;

    bool operator==(const PvpPlayerModel&) const = default;

    [[nodiscard]] std::string ToJson() const;
    // False with error set when text is empty or does not parse.
    [[nodiscard]] static bool TryParse(const std::string& text, PvpPlayerModel& model, std::string& error);
};

}  // namespace brevok::Pvp
