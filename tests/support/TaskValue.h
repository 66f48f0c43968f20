// Reads the result of a task a test has driven to its end.
#pragma once

#include <optional>

#include "platform/async/Task.h"

namespace testing_support {

template <class T>
platform::Task<void> CopyInto(platform::Task<T> task, std::optional<T>& out) {
    out = co_await task;
}

// The value of a task that has completed; a default value otherwise.
template <class T>
T ValueOf(const platform::Task<T>& task) {
    std::optional<T> out;
    if (task.IsCompleted()) {
        CopyInto(task, out).Forget();
    }
    return out.value_or(T{});
}

}  // namespace testing_support
