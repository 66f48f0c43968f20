// Offer and product ids compared as the offers compare them: ASCII letters in either case are equal,
// every other byte must match.
#pragma once

#include <algorithm>
#include <string_view>

namespace brevok::OfferSystem {

[[nodiscard]] inline bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace brevok::OfferSystem
