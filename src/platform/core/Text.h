// Small text helpers shared by the content readers.
#pragma once

#include <cctype>
#include <exception>
#include <string>
#include <string_view>

namespace platform {

// True when a and b are equal ignoring ASCII letter case.
inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// The message of a caught error, for logs; "unknown exception" for a non-standard one.
inline std::string DescribeException(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace platform
