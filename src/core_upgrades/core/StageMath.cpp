#include "core_upgrades/core/StageMath.h"

#include <climits>

namespace brevok::CoreUpgrades {

int Div(int dividend, int divisor) {
    if (divisor == 0) {
        return 0;
    }
    // INT_MIN / -1 overflows; its true quotient does not fit, so it saturates.
    if (dividend == INT_MIN && divisor == -1) {
        return INT_MAX;
    }
    return dividend / divisor;
}

int Rem(int dividend, int divisor) {
    if (divisor == 0) {
        return dividend;
    }
    if (divisor == -1) {
        return 0;
    }
    return dividend % divisor;
}

}  // namespace brevok::CoreUpgrades
