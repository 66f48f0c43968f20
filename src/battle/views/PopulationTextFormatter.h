// Writes a population count as the counter shows it: the plain number up to 999, above that two
// decimals of thousands ("1.50k"), millions ("1.00m") or thousand millions ("2.00b").
#pragma once

#include <string>
#include <string_view>

namespace brevok::Gameplays {

class PopulationTextFormatter final {
public:
    [[nodiscard]] static std::string FormatAbbreviated(long long amount);
    // value / divider with two decimals (a point, whatever the locale), then suffix.
    [[nodiscard]] static std::string FormatWithSuffix(double value, double divider, std::string_view suffix);
};

}  // namespace brevok::Gameplays
