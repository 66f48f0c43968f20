// Small helpers shared by the menu tests.
#pragma once

#include "platform/async/Task.h"

namespace menu_tests {

// The value of a task that has completed (awaiting it does not suspend).
template <class T>
T ResultOf(const platform::Task<T>& task) {
    T out{};
    auto read = [](platform::Task<T> t, T& value) -> platform::Task<> { value = co_await t; };
    read(task, out).Forget();
    return out;
}

}  // namespace menu_tests
