/*
 * Logs the given message, then ends the process through std::abort.
 */
#include "platform/async/detail/AsyncAssert.h"

#include <cstdlib>

#include "platform/core/Log.h"

namespace platform::detail {

void AsyncFail(std::string_view message) {
    Log::Assert(message);
    std::abort();
}

}  // namespace platform::detail
