// Reused lists of tasks for the screen's "start them all, wait for all" steps, so a warmed-up screen
// allocates no list per step. Take a list, fill it, hand it to AwaitAll, which returns it to the
// pool when the owner is still alive. Main thread.
#pragma once

#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "platform/async/Task.h"

namespace brevok::CoreUpgrades {

class TaskListPool final {
public:
    using TaskList = std::vector<platform::Task<>>;

    [[nodiscard]] TaskList Take() {
        if (_free.empty()) {
            return {};
        }
        TaskList list = std::move(_free.back());
        _free.pop_back();
        return list;
    }

    void Return(TaskList list) {
        list.clear();
        _free.push_back(std::move(list));
    }

    // Waits for every task (all already run, so one after the other waits for all), returns the list
    // to pool unless owner has expired, then rethrows the first failure or cancellation.
    static platform::Task<> AwaitAll(TaskListPool& pool, std::weak_ptr<const void> owner, TaskList tasks) {
        std::exception_ptr failure;
        for (platform::Task<>& task : tasks) {
            try {
                co_await task;
            } catch (...) {
                if (!failure) {
                    failure = std::current_exception();
                }
            }
        }
        if (!owner.expired()) {
            pool.Return(std::move(tasks));
        }
        if (failure) {
            std::rethrow_exception(failure);
        }
    }

private:
    std::vector<TaskList> _free;
};

}  // namespace brevok::CoreUpgrades
