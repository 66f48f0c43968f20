// The state of one trophy-road reward. NONE is never assigned.
#pragma once

#include <string>
#include <string_view>

namespace Dravik::Quests::TrophyRoad {

enum class ETrophyRewardState { NONE = 0, LOCKED = 10, AVAILABLE = 20, CLAIMED = 30 };

// The member's name ("CLAIMED"); "NONE" for a value that is no member.
[[nodiscard]] std::string_view ToString(ETrophyRewardState state);
// The member named exactly by text; false for any other text.
[[nodiscard]] bool TryParse(std::string_view text, ETrophyRewardState& state);

}  // namespace Dravik::Quests::TrophyRoad
