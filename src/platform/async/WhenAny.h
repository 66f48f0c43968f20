// WhenAny: one task that ends when the first of a group of tasks does.
//
// It gives the index of the first task to finish; when that task failed or
// was canceled, WhenAny rethrows its outcome instead (which then counts as
// observed). Tasks already finished at the call win by lowest index. It ends
// early with OperationCanceledError when its token is canceled. The other
// tasks run on either way. An empty group is a caller error: the task faults
// with std::invalid_argument.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/async/detail/Combinator.h"

namespace platform {

template <class T>
Task<std::size_t> WhenAny(std::vector<Task<T>> tasks, CancellationToken token = {}) {
    return detail::WhenAnyStates(detail::StatesOf(tasks), std::move(token));
}

// WhenAny(a, b) or WhenAny(a, b, token), tasks of any result types.
template <class... Args>
requires(detail::TaskArgumentList<Args...>()) Task<std::size_t> WhenAny(const Args&... args) {
    detail::StateList states;
    states.reserve(sizeof...(Args));
    CancellationToken token;
    (detail::Collect(states, token, args), ...);
    return detail::WhenAnyStates(std::move(states), std::move(token));
}

}  // namespace platform
