// Formats one number with a display pattern as the templates write them: literal text around one
// "{0}" or "{0:FORMAT}" placeholder, FORMAT being "F<n>"/"N<n>" (n decimals, default 2; N groups
// thousands with ","), or a digit pattern of "0", "#", one "." and an optional trailing "%" (the value
// times 100). Halves round away from zero. A pattern without a placeholder is shown as it is.
#pragma once

#include <string>
#include <string_view>

namespace Quenby::Purchases::UI {

[[nodiscard]] std::string FormatNumberPattern(std::string_view pattern, double value);

}  // namespace Quenby::Purchases::UI
