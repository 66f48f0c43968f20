// Texts of JSON nested far past any cap, for the tests that outside data cannot overflow the
// stack: arrays "[[[...]]]" or objects {"a":{"a":...}} of the given depth, closed properly.
#pragma once

#include <string>

namespace testing_support {

inline std::string DeepJsonArray(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

inline std::string DeepJsonObject(int depth) {
    std::string text;
    text.reserve(static_cast<std::size_t>(depth) * 6 + 2);
    for (int i = 0; i < depth; ++i) {
        text += "{\"a\":";
    }
    text += "1";
    text.append(static_cast<std::size_t>(depth), '}');
    return text;
}

}  // namespace testing_support
