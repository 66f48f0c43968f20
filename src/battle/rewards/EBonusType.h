// The consumable bonus kinds; consumable rewards name them by their exact member names. Values are
// saved, so they never change.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brevok::Bonuses {

enum class EBonusType { EXTRA_BASE = 0, PRODUCE_SPEED = 10, MOVEMENT_SPEED = 100 };

// The member's exact name ("PRODUCE_SPEED").
[[nodiscard]] std::string BonusTypeName(EBonusType type);
// The member whose name is exactly text (case and all); none otherwise, numbers included.
[[nodiscard]] std::optional<EBonusType> TryParseBonusType(std::string_view text);

}  // namespace brevok::Bonuses
