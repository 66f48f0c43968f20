// What the player pays with: bit values, saved and sent in analytics, so they never change. Any thread.
#pragma once

#include <string>

namespace app {

enum class ECostType {
    NONE = 0,
    SOFT = 2,
    REAL = 8,
    ADS = 16,
    FREE = 32,
    HARD = 64,
    SKIPIT = 128,
    SUPPLY = 256,
    WHEEL_TICKET = 512
};

class CostTypeExtensions {
public:
    // The member's name ("WHEEL_TICKET"); a value that is no member is written as its number.
    [[nodiscard]] static std::string MemberName(ECostType type);
};

}  // namespace app
