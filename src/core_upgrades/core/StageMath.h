#pragma once

namespace brevok::CoreUpgrades {

// Integer division truncating toward zero and its remainder (sign of the dividend). A divisor of 0
// gives quotient 0 and leaves the dividend as the remainder, so stage arithmetic over an empty
// configuration (no types, or no upgrades per stage) stays defined instead of trapping.
int Div(int dividend, int divisor);
int Rem(int dividend, int divisor);

}  // namespace brevok::CoreUpgrades
