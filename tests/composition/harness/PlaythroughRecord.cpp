/*
 * Formats a battle's record as a fixed-width line for the table. Head and Row repeat the same
 * column widths, so a change to one needs the same change to the other.
 */
#include "composition/harness/PlaythroughRecord.h"

#include <fmt/core.h>

namespace project::harness {

const char* PlaythroughRecord::OutcomeName(Outcome outcome) {
    switch (outcome) {
        case Outcome::Won:
            return "won";
        case Outcome::Lost:
            return "lost";
        case Outcome::Undecided:
            return "undecided";
        case Outcome::NotStarted:
            break;
    }
    return "not-started";
}

std::string PlaythroughRecord::Head() {
    return fmt::format("{:>3} {:<9} {:>5} {:<8} {:<11} {:>7} {:>3} {:<20} {:>7} {:>11}", "abs", "level",
                       "stage", "player", "result", "time_s", "cP", "captures_by_bots", "quiet_s",
                       "drags/sends");
}

std::string PlaythroughRecord::Row() const {
    std::string bots;
    // Side 0 is unused and side 1 has a column of its own, so the list starts at 2. Captures of
    // {0, 3, 2, 0, 1} give "2:2,4:1" here and 3 in the cP column.
    for (std::size_t side = 2; side < Captures.size(); ++side) {
        if (Captures[side] > 0) {
            bots += fmt::format("{}{}:{}", bots.empty() ? "" : ",", side, Captures[side]);
        }
    }
    return fmt::format("{:>3} {:<9} {:>5} {:<8} {:<11} {:>7.1f} {:>3} {:<20} {:>7.1f} {:>11}", AbsoluteLevel,
                       LevelId.empty() ? "-" : LevelId, Stage, Player, OutcomeName(Result), BattleSeconds,
                       Captures[1], bots.empty() ? "-" : bots, LongestQuietSeconds,
                       fmt::format("{}/{}", Drags, Sends));
}

}  // namespace project::harness
