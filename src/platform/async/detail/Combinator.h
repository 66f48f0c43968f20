// The shared core of WhenAll and WhenAny: waits on a set of task states and a
// token without allocating per finished child, then tells which one decided.
#pragma once

#include <concepts>
#include <cstddef>
#include <limits>
#include <type_traits>
#include <vector>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

namespace platform::detail {

using StateList = std::vector<StateRef<TaskStateBase>>;

class CombinatorAwaiter {
public:
    enum class Mode : std::uint8_t { All, Any };

    CombinatorAwaiter(StateList states, CancellationToken token, Mode mode);
    CombinatorAwaiter(const CombinatorAwaiter&) = delete;
    CombinatorAwaiter& operator=(const CombinatorAwaiter&) = delete;
    ~CombinatorAwaiter() { Detach(); }

    bool await_ready();
    template <TaskPromiseType P>
    void await_suspend(std::coroutine_handle<P> handle) {
        Suspend(handle, handle.promise());
    }
    // Any: the index of the first task to finish. Rethrows that task's failure
    // or cancellation (All: the first to fail), or throws for the token.
    std::size_t await_resume();

private:
    static constexpr std::size_t Undecided = std::numeric_limits<std::size_t>::max();
    static constexpr std::size_t ByToken = Undecided - 1;
    static constexpr std::size_t AllDone = Undecided - 2;

    struct Link : Continuation {
        CombinatorAwaiter* owner = nullptr;
        std::size_t index = 0;
    };

    static void OnChildFinished(Continuation& continuation);
    void Suspend(std::coroutine_handle<> handle, PromiseBase& promise);
    void Decide(std::size_t winner);
    void Detach();

    StateList _states;
    std::vector<Link> _links;
    CancellationToken _token;
    CancellationRegistration _registration;
    std::coroutine_handle<> _handle;
    TaskScheduler* _scheduler = nullptr;
    std::size_t _remaining = 0;
    std::size_t _winner = Undecided;
    Mode _mode;
};

Task<> WhenAllStates(StateList states, CancellationToken token);
Task<std::size_t> WhenAnyStates(StateList states, CancellationToken token);

template <class T>
struct IsTask : std::false_type {};
template <class T>
struct IsTask<Task<T>> : std::true_type {};

// Tasks, optionally followed by one token as the last argument.
template <class... Args>
constexpr bool TaskArgumentList() {
    constexpr std::size_t count = sizeof...(Args);
    if constexpr (count == 0) {
        return false;
    } else {
        constexpr bool tasks[] = {IsTask<std::remove_cvref_t<Args>>::value...};
        constexpr bool tokens[] = {std::same_as<std::remove_cvref_t<Args>, CancellationToken>...};
        for (std::size_t i = 0; i + 1 < count; ++i) {
            if (!tasks[i]) {
                return false;
            }
        }
        return tasks[count - 1] || (tokens[count - 1] && count > 1);
    }
}

template <class T>
void Collect(StateList& states, CancellationToken&, const Task<T>& task) {
    states.emplace_back(TaskAccess::State(task));
}
inline void Collect(StateList&, CancellationToken& token, const CancellationToken& given) {
    token = given;
}

template <class T>
StateList StatesOf(const std::vector<Task<T>>& tasks) {
    StateList states;
    states.reserve(tasks.size());
    for (const Task<T>& task : tasks) {
        states.emplace_back(TaskAccess::State(task));
    }
    return states;
}

}  // namespace platform::detail
