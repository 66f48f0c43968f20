/*
 * Converts emoji to their config names and back by a linear search through one shared table, so
 * both directions agree.
 */
#include "pvp/matches/emoticons/EPvpEmoji.h"

#include <array>
#include <utility>

namespace brevok::Pvp::Emoticons {

namespace {

// A new enum member needs a row here and a larger array size; without the row it prints as "NONE"
// and its name is refused.
constexpr std::array<std::pair<EPvpEmoji, std::string_view>, 6> Names{{{EPvpEmoji::NONE, "NONE"},
                                                                      {EPvpEmoji::ANGRY, "ANGRY"},
                                                                      {EPvpEmoji::SAD, "SAD"},
                                                                      {EPvpEmoji::HAPPY, "HAPPY"},
                                                                      {EPvpEmoji::LIKE, "LIKE"},
                                                                      {EPvpEmoji::SMILE, "SMILE"}}};

}  // namespace

std::string_view ToString(EPvpEmoji emoji) {
    for (const auto& [value, name] : Names) {
        if (value == emoji) {
            return name;
        }
    }
    return "NONE";
}

// The text "NONE" is a known name and returns true, so only the result tells it from a failure.
bool TryParseEmoji(std::string_view text, EPvpEmoji& emoji) {
    for (const auto& [value, name] : Names) {
        if (name == text) {
            emoji = value;
            return true;
        }
    }
    emoji = EPvpEmoji::NONE;
    return false;
}

}  // namespace brevok::Pvp::Emoticons
