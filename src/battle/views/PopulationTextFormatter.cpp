#include "battle/views/PopulationTextFormatter.h"

#include <fmt/format.h>

namespace brevok::Gameplays {

std::string PopulationTextFormatter::FormatAbbreviated(long long amount) {
    if (amount > 999999999LL) {
        return FormatWithSuffix(static_cast<double>(amount), 1000000000.0, "b");
    }
    if (amount > 999999LL) {
        return FormatWithSuffix(static_cast<double>(amount), 1000000.0, "m");
    }
    if (amount > 999LL) {
        return FormatWithSuffix(static_cast<double>(amount), 1000.0, "k");
    }
    return fmt::format("{}", amount);
}

std::string PopulationTextFormatter::FormatWithSuffix(double value, double divider, std::string_view suffix) {
    // fmt ignores the locale unless asked ("L"), so the point stays a point.
    return fmt::format("{:.2f}{}", value / divider, suffix);
}

}  // namespace brevok::Gameplays
