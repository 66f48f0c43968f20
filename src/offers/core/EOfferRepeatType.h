// What happens to an offer after it has been shown at least once (saved as ints).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace brevok::OfferSystem::Configs {

enum class EOfferRepeatType : std::int32_t {
    NONE = 0,
    NOT_PURCHASED = 10,
    PURCHASED = 20,
    ALWAYS = 30,
};

// The member of this exact name ("NOT_PURCHASED"), or nothing.
[[nodiscard]] std::optional<EOfferRepeatType> ParseOfferRepeatType(std::string_view name);
// The member's name; "" for a value outside the enumeration.
[[nodiscard]] std::string_view OfferRepeatTypeName(EOfferRepeatType type);

}  // namespace brevok::OfferSystem::Configs
