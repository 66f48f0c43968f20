/*
 * Formats a float through a stack buffer into the caller's string; the second overload wraps the
 * first and returns a new string.
 */
#include "core_upgrades/perks/cells/PerkNumberText.h"

#include <cmath>
#include <cstdio>

namespace brevok::CoreUpgrades::Perks {

void PerkNumberText::Format(float value, bool asInteger, std::string& out) {
    // The largest float has 39 digits before the point; with sign, point, three decimals and
    // terminator that makes 45 characters.
    char buffer[48];
    int length = 0;
    if (asInteger) {
        // rint rounds halves to even under the default rounding mode.
        length = std::snprintf(buffer, sizeof(buffer), "%.0f", std::rint(static_cast<double>(value)));
    } else {
        length = std::snprintf(buffer, sizeof(buffer), "%.3f", static_cast<double>(value));
    }
    if (length < 0) {
        out.clear();
        return;
    }
    out.assign(buffer, static_cast<std::size_t>(length));
}

std::string PerkNumberText::Format(float value, bool asInteger) {
    std::string text;
    Format(value, asInteger, text);
    return text;
}

}  // namespace brevok::CoreUpgrades::Perks
