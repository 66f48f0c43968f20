// One analytics parameter value: text, a boolean, a 32-bit or 64-bit signed integer, an unsigned
// 32-bit integer, a float or a double. Numbers that a record has already turned into text are text.
// The back ends decide how each kind reaches their SDK; AppendText gives the default text form.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace Dravik::Analytics {

using AnalyticsValue =
    std::variant<std::string, bool, std::int32_t, std::int64_t, std::uint32_t, float, double>;

// Appends the value's default text form: numbers in invariant form (shortest text that reads back
// to the same value), booleans as "True" or "False", text as it is.
void AppendText(std::string& out, const AnalyticsValue& value);
[[nodiscard]] std::string ToText(const AnalyticsValue& value);

// A money amount as invariant decimal text, never in exponent form ("0.00001", "2.5", "3").
[[nodiscard]] std::string ToInvariantDecimalText(double amount);

// ASCII lower case, the invariant lower-case form our event texts use.
[[nodiscard]] std::string ToLowerInvariant(std::string_view text);

}  // namespace Dravik::Analytics
