// What a grant of idle earning pays for, and the names its analytics and placements use.
#pragma once

#include <string_view>

namespace brevok::IdleEarning {

enum class ECollectType { IDLE = 0, IDLE_DOUBLE = 1, INSTANT = 2, INSTANT_DOUBLE = 3 };

// The grant's resource id and placement: "idle_earning", "double_idle_reward", "instant_earning",
// "double_instant_reward"; any other value "idle_earning".
[[nodiscard]] constexpr std::string_view CollectTypeParameter(ECollectType type) {
    switch (type) {
        case ECollectType::IDLE_DOUBLE:
            return "double_idle_reward";
        case ECollectType::INSTANT:
            return "instant_earning";
        case ECollectType::INSTANT_DOUBLE:
            return "double_instant_reward";
        default:
            return "idle_earning";
    }
}

// The placement of the rewards popup's double offer.
[[nodiscard]] constexpr std::string_view DoubleOfferPlacement(ECollectType type) {
    switch (type) {
        case ECollectType::IDLE:
        case ECollectType::IDLE_DOUBLE:
            return "idle_earning/double_idle_reward";
        case ECollectType::INSTANT:
        case ECollectType::INSTANT_DOUBLE:
            return "idle_earning/double_instant_reward";
        default:
            return "idle_earning";
    }
}

}  // namespace brevok::IdleEarning
