// Programmer-mistake checks for the async module: a failed check logs at the
// assert level and aborts, since going on would hang a task or touch freed frames.
#pragma once

#include <string_view>

namespace platform::detail {

[[noreturn]] void AsyncFail(std::string_view message);

inline void AsyncAssert(bool condition, std::string_view message) {
    if (!condition) {
        AsyncFail(message);
    }
}

}  // namespace platform::detail
