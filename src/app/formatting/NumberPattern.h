// Display numbers through custom patterns such as "0", "+0.##", "0.##%" or "+0.##%;-0.##%".
//
// A pattern is one section, or two separated by ';' (the second serves negative values and
// writes its own sign; the value's absolute value goes in). In a section, '0' is a digit that
// is always written, '#' one written only when needed, '.' the decimal separator (written only
// when decimals remain), '%' multiplies by 100 and writes '%', and a ',' between two digit
// placeholders writes the integer part in groups of three ("#,##0": "1,234,567"; the group
// separator is ',' in every culture); every other character is copied.
// A float is taken to 7 significant digits, then rounded half away from zero to the
// section's decimals. A one-section pattern puts '-' in front of a negative result; a result
// that rounds to zero has no sign and uses the first section. Any thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace app {

class NumberPattern {
public:
    static constexpr char GroupSeparator = ',';
    // Whole numbers with grouped thousands: the price text ("12,345").
    static constexpr std::string_view GroupedInteger = "#,##0";

    // value written through pattern with decimalSeparator ('.' or the culture's, such as ',').
    [[nodiscard]] static std::string Format(float value, std::string_view pattern,
                                            char decimalSeparator = '.');
    // The same for a whole number, every digit exact (a float keeps only seven of them).
    [[nodiscard]] static std::string FormatInteger(std::int64_t value, std::string_view pattern,
                                                   char decimalSeparator = '.');
};

}  // namespace app
