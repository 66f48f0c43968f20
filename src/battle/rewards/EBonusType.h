// The consumable bonus kinds. Keys, reward ids and sheet rows use the member name, never the number;
// values are saved, so they never change.
#pragma once

#include <array>
#include <string_view>

namespace brevok::Bonuses {

enum class EBonusType { EXTRA_BASE = 0, PRODUCE_SPEED = 10, MOVEMENT_SPEED = 100 };

class BonusTypeExtensions {
public:
    static constexpr std::array<EBonusType, 3> All{EBonusType::EXTRA_BASE, EBonusType::PRODUCE_SPEED,
                                                   EBonusType::MOVEMENT_SPEED};
    // "EXTRA_BASE"; a value that is no member gives an empty text.
    [[nodiscard]] static std::string_view MemberName(EBonusType type);
    // True for the exact member name only: "PRODUCE_SPEED" parses, "produce_speed" and "10" do not.
    [[nodiscard]] static bool TryParseExact(std::string_view name, EBonusType& type);
};

}  // namespace brevok::Bonuses
