// The perk cells' number texts: as the nearest integer (halves to the even neighbour) or with
// exactly three decimals, in the invariant culture. Written into the caller's text so that a
// refresh with the value it already shows allocates nothing.
#pragma once

#include <string>

namespace brevok::CoreUpgrades::Perks {

struct PerkNumberText {
    // "12" for 12.5 and "14" for 13.5 with asInteger; "12.500" without.
    static void Format(float value, bool asInteger, std::string& out);
    [[nodiscard]] static std::string Format(float value, bool asInteger);
};

}  // namespace brevok::CoreUpgrades::Perks
