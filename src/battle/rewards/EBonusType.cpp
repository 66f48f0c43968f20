#include "battle/rewards/EBonusType.h"

#include <array>
#include <utility>

namespace brevok::Bonuses {
namespace {

constexpr std::array<std::pair<std::string_view, EBonusType>, 3> Names{
    {{"EXTRA_BASE", EBonusType::EXTRA_BASE},
     {"PRODUCE_SPEED", EBonusType::PRODUCE_SPEED},
     {"MOVEMENT_SPEED", EBonusType::MOVEMENT_SPEED}}};

}  // namespace

std::string BonusTypeName(EBonusType type) {
    for (const auto& [name, value] : Names) {
        if (value == type) {
            return std::string(name);
        }
    }
    return std::to_string(static_cast<int>(type));
}

std::optional<EBonusType> TryParseBonusType(std::string_view text) {
    for (const auto& [name, value] : Names) {
        if (name == text) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace brevok::Bonuses
