// How numbers are written in a sheet: the decimal separator of a named culture.
//
// The invariant culture writes "1.5"; cultures such as "ru-RU" or "de-DE" write "1,5". Parsing is
// strict: the whole cell (ASCII spaces and tabs around it aside) must be one number, an optional
// sign, digits, at most one decimal separator of this culture and an optional exponent; no group
// separators, no "inf" or "nan", no hex, nothing out of the target type's range. Cultures are plain
// values; any thread.
#pragma once

#include <charconv>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform {

class NumberCulture {
public:
    // The culture every number in our own files uses.
    [[nodiscard]] static NumberCulture Invariant() { return NumberCulture("invariant", '.'); }

    // The culture of a name such as "ru-RU" or "en-US" (any letter case; "" and "invariant" name
    // the invariant culture). False for a name we do not know: out is left unchanged.
    [[nodiscard]] static bool TryFind(std::string_view name, NumberCulture& out);

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] char DecimalSeparator() const { return _decimalSeparator; }

    // Parses a whole integer or floating-point number; false (out unchanged) when text is not one.
    template <class Number>
    [[nodiscard]] bool TryParse(std::string_view text, Number& out) const;

private:
    NumberCulture(std::string name, char decimalSeparator)
        : _name(std::move(name)), _decimalSeparator(decimalSeparator) {}

    [[nodiscard]] bool TryParseFloating(std::string_view text, double& out) const;

    std::string _name;
    char _decimalSeparator = '.';
};

namespace detail {
// text without the ASCII spaces and tabs around it, and without one '+' before a digit or separator.
std::string_view NumberBody(std::string_view text);
}  // namespace detail

template <class Number>
bool NumberCulture::TryParse(std::string_view text, Number& out) const {
    static_assert(std::is_arithmetic_v<Number> && !std::is_same_v<Number, bool>, "a number type");
    std::string_view body = detail::NumberBody(text);
    if constexpr (std::is_integral_v<Number>) {
        Number value{};
        auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
        if (body.empty() || error != std::errc() || end != body.data() + body.size()) {
            return false;
        }
        out = value;
        return true;
    } else {
        double value = 0.0;
        if (!TryParseFloating(body, value)) {
            return false;
        }
        if constexpr (sizeof(Number) < sizeof(double)) {
            // A double that fits no Number would turn into infinity.
            if (value > static_cast<double>(std::numeric_limits<Number>::max()) ||
                value < static_cast<double>(std::numeric_limits<Number>::lowest())) {
                return false;
            }
        }
        out = static_cast<Number>(value);
        return true;
    }
}

}  // namespace platform
