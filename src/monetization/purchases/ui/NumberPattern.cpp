/*
 * Turns a pattern and a number into text in three steps: cut out the placeholder, choose a
 * formatter from the first letter of its format, then round and print. Letter formats and digit
 * patterns both end in Fixed, so rounding, sign and grouping are decided in one place. The
 * functions share no state.
 */
#include "monetization/purchases/ui/NumberPattern.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

namespace Quenby::Purchases::UI {
namespace {

double RoundAwayFromZero(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

std::string Fixed(double value, int decimals, bool grouped) {
    // Rounded before printing because fmt settles an exact half to the even digit: 2.5 at 0
    // decimals gives "3" here, not "2".
    std::string text = fmt::format("{:.{}f}", std::abs(RoundAwayFromZero(value, decimals)), decimals);
    if (grouped) {
        const std::size_t point = text.find('.');
        std::size_t end = point == std::string::npos ? text.size() : point;
        // Working from the right keeps the positions still to come valid: "1234567" becomes
        // "1234,567", then "1,234,567".
        while (end > 3) {
            end -= 3;
            text.insert(end, ",");
        }
    }
    // The sign comes from the rounded value, so -0.4 at 0 decimals gives "0", and it is added
    // after grouping so that it is not counted as a digit.
    const bool negative = RoundAwayFromZero(value, decimals) < 0.0;
    return negative ? "-" + text : text;
}

std::string Custom(std::string_view format, double value) {
    bool percent = false;
    if (!format.empty() && format.back() == '%') {
        percent = true;
        format.remove_suffix(1);
        value *= 100.0;
    }
    const std::size_t point = format.find('.');
    int required = 0;
    int optional = 0;
    if (point != std::string_view::npos) {
        for (char c : format.substr(point + 1)) {
            if (c == '0') {
                // A "0" also fixes each "#" before it: "0.#0" has two required decimals, "0.0#"
                // one required and one optional.
                required += 1 + optional;
                optional = 0;
            } else if (c == '#') {
                ++optional;
            }
        }
    }
    std::string text = Fixed(value, required + optional, false);
    // The optional count limits the trimming, so required zeros stay; with "0.##", 3 goes from
    // "3.00" to "3." and then "3".
    for (int trimmed = 0; trimmed < optional && text.back() == '0'; ++trimmed) {
        text.pop_back();
    }
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    if (text == "-0") {
        text = "0";
    }
    return percent ? text + "%" : text;
}

std::string FormatValue(std::string_view format, double value) {
    if (format.empty()) {
        return Custom("0.##############", value);
    }
    const char kind = format[0];
    if (kind == 'F' || kind == 'f' || kind == 'N' || kind == 'n') {
        const std::string digits(format.substr(1));
        const int decimals = digits.empty() ? 2 : std::atoi(digits.c_str());
        return Fixed(value, decimals, kind == 'N' || kind == 'n');
    }
    return Custom(format, value);
}

}  // namespace

std::string FormatNumberPattern(std::string_view pattern, double value) {
    const std::size_t open = pattern.find("{0");
    const std::size_t close = open == std::string_view::npos ? open : pattern.find('}', open);
    if (close == std::string_view::npos) {
        return std::string(pattern);
    }
    std::string_view inside = pattern.substr(open + 2, close - open - 2);
    if (!inside.empty() && inside.front() == ':') {
        inside.remove_prefix(1);
    }
    return std::string(pattern.substr(0, open)) + FormatValue(inside, value) +
           std::string(pattern.substr(close + 1));
}

}  // namespace Quenby::Purchases::UI
