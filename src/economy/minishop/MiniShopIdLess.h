// Orders mini shop ids (source ids, item types) ignoring ASCII letter case, so "Soft" and "soft"
// are one key of a map.
#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

namespace brevok::MiniShop {

struct MiniShopIdLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
        });
    }
};

}  // namespace brevok::MiniShop
