/*
 * Turns parameter values, money amounts and names into text that does not depend on the locale.
 */
#include "services/analytics/core/AnalyticsValue.h"

#include <cmath>
#include <iterator>

#include <fmt/format.h>

namespace Dravik::Analytics {

void AppendText(std::string& out, const AnalyticsValue& value) {
    std::visit(
        [&out](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) {
                // Text is added without quotes or escaping.
                out += v;
            } else if constexpr (std::is_same_v<T, bool>) {
                // Needs its own branch because fmt would print a bool in lower case.
                out += v ? "True" : "False";
            } else {
                fmt::format_to(std::back_inserter(out), "{}", v);
            }
        },
        value);
}

std::string ToText(const AnalyticsValue& value) {
    std::string text;
    AppendText(text, value);
    return text;
}

std::string ToInvariantDecimalText(double amount) {
    // NaN and infinity have no decimal form, so they become "0".
    if (!std::isfinite(amount)) {
        return "0";
    }
    std::string text = fmt::format("{}", amount);
    if (text.find_first_of("eE") == std::string::npos) {
        return text;
    }
    // Exponent form: write it out in full and drop the trailing zeros a fixed format leaves.
    text = fmt::format("{:.17f}", amount);
    // 0.00001 first formats as "1e-05", then as "0.00001000000000000", and ends as "0.00001". The
    // decimal point stops the loop, so a large whole number keeps its own zeros.
    while (!text.empty() && text.back() == '0') {
        text.pop_back();
    }
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}

std::string ToLowerInvariant(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // Bytes outside A to Z pass unchanged, which leaves UTF-8 sequences intact.
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

}  // namespace Dravik::Analytics
