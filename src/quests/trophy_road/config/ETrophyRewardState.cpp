/*
 * Converts reward states to and from their names through one table, so both directions agree.
 */
#include "quests/trophy_road/config/ETrophyRewardState.h"

#include <array>
#include <utility>

namespace Dravik::Quests::TrophyRoad {

namespace {

constexpr std::array<std::pair<ETrophyRewardState, std::string_view>, 4> kNames{{
    {ETrophyRewardState::NONE, "NONE"},
    {ETrophyRewardState::LOCKED, "LOCKED"},
    {ETrophyRewardState::AVAILABLE, "AVAILABLE"},
    {ETrophyRewardState::CLAIMED, "CLAIMED"},
}};

}  // namespace

std::string_view ToString(ETrophyRewardState state) {
    for (const auto& [member, name] : kNames) {
        if (member == state) {
            return name;
        }
    }
    // Reached only for a value outside the table, which then reads the same as NONE.
    return "NONE";
}

// The match is exact and case-sensitive: "locked" fails, and state keeps its old value on failure.
bool TryParse(std::string_view text, ETrophyRewardState& state) {
    for (const auto& [member, name] : kNames) {
        if (name == text) {
            state = member;
            return true;
        }
    }
    return false;
}

}  // namespace Dravik::Quests::TrophyRoad
