// The emoji of the PvP battle bubbles. The tens (negative) and twenties (positive) are a numbering
// habit only; nothing tests ranges.
#pragma once

#include <cstdint>
#include <string_view>

namespace brevok::Pvp::Emoticons {

enum class EPvpEmoji : std::int32_t { NONE = 0, ANGRY = 10, SAD = 11, HAPPY = 20, LIKE = 21, SMILE = 22 };

// The member's name ("ANGRY"); "NONE" for a value that is no member.
[[nodiscard]] std::string_view ToString(EPvpEmoji emoji);
// The member named text (exactly); false and NONE for any other text.
[[nodiscard]] bool TryParseEmoji(std::string_view text, EPvpEmoji& emoji);

}  // namespace brevok::Pvp::Emoticons
