// Display numbers through custom patterns such as "0", "+0.##", "0.##%" or "+0.##%;-0.##%".
//
// A pattern is one section, or two separated by ';' (the second serves negative values and
// writes its own sign; the value's absolute value goes in). In a section, '0' is a digit that
// is always written, '#' one written only when needed, '.' the decimal separator (written only
// when decimals remain), '%' multiplies by 100 and writes '%'; every other character is copied.
// The value is taken to 7 significant digits, then rounded half away from zero to the
// section's decimals. A one-section pattern puts '-' in front of a negative result; a result
// that rounds to zero has no sign and uses the first section. Any thread.
#pragma once

#include <string>
#include <string_view>

namespace app {

class NumberPattern {
public:
    // value written through pattern with decimalSeparator ('.' or the culture's, such as ',').
    [[nodiscard]] static std::string Format(float value, std::string_view pattern,
                                            char decimalSeparator = '.');
};

}  // namespace app
