/*
 * Turns a cost type into text through one case per enumerator, with a numeric fallback for the
 * rest.
 */
#include "app/types/ECostType.h"

namespace app {

std::string CostTypeExtensions::MemberName(ECostType type) {
    switch (type) {
        case ECostType::NONE:
            return "NONE";
        case ECostType::SOFT:
            return "SOFT";
        case ECostType::REAL:
            return "REAL";
        case ECostType::ADS:
            return "ADS";
        case ECostType::FREE:
            return "FREE";
        case ECostType::HARD:
            return "HARD";
        case ECostType::SKIPIT:
            return "SKIPIT";
        case ECostType::SUPPLY:
            return "SUPPLY";
        case ECostType::WHEEL_TICKET:
            return "WHEEL_TICKET";
    }
    // A combination is no member either: SOFT | REAL is 2 + 8 and gives "10", not two names.
    return std::to_string(static_cast<int>(type));
}

}  // namespace app
