// WhenAll: one task that ends when a group of tasks has.
//
// It completes when every task has completed, and ends early, at the first
// failure or cancellation among them (rethrowing that outcome, which then
// counts as observed) or when its token is canceled (OperationCanceledError).
// Ending early stops only the waiting: the remaining tasks run on, and a
// later failure of theirs is theirs to report. An empty group completes at once.
#pragma once

#include <utility>
#include <vector>

#include "platform/async/detail/Combinator.h"

namespace platform {

// The values in the order of tasks.
template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks, CancellationToken token = {}) {
    co_await detail::WhenAllStates(detail::StatesOf(tasks), std::move(token));
    std::vector<T> values;
    values.reserve(tasks.size());
    for (const Task<T>& task : tasks) {
        values.push_back(detail::TaskAccess::State(task)->Value());
    }
    co_return values;
}

inline Task<> WhenAll(std::vector<Task<>> tasks, CancellationToken token = {}) {
    return detail::WhenAllStates(detail::StatesOf(tasks), std::move(token));
}

// WhenAll(a, b, c) or WhenAll(a, b, token), tasks of any result types; read
// the values by awaiting each task afterwards (they no longer suspend).
template <class... Args>
requires(detail::TaskArgumentList<Args...>()) Task<> WhenAll(const Args&... args) {
    detail::StateList states;
    states.reserve(sizeof...(Args));
    CancellationToken token;
    (detail::Collect(states, token, args), ...);
    return detail::WhenAllStates(std::move(states), std::move(token));
}

}  // namespace platform
