// Reads the number out of a store's price text ("$1,234.50 USD" gives "1,234.50 ").
//
// The number is the run of digits, commas, periods and white space that starts at the first
// digit, the way PRICE_EXPRESSION reads it. Digits are ASCII; white space includes the
// Unicode spaces stores put between digit groups (no-break and narrow no-break spaces).
// Any thread.
#pragma once

#include <string>
#include <string_view>

namespace app {

class PriceLocalizeHelper {
public:
    static constexpr std::string_view PRICE_EXPRESSION = R"((?:[^\d]*)([\d,\.\s]+)(?:[^\d]*))";

    // True and the number's text; false (out unchanged) when price holds no digit.
    [[nodiscard]] static bool TryGetPrice(std::string_view price, std::string& priceValueText);
};

}  // namespace app
