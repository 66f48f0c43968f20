// Shared fixture for the async tests: a frame stepper (which installs its task
// scheduler) and a capture of everything logged at warning level or above.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/async/Async.h"
#include "platform/core/Log.h"
#include "support/FrameStepper.h"
#include "support/TaskValue.h"

namespace platform::testing_async {

struct LoggedMessage {
    LogLevel level;
    std::string text;
};

using testing_support::CopyInto;

// The value of a task that has completed; a test failure (and a default value) otherwise.
template <class T>
T ValueOf(const Task<T>& task) {
    EXPECT_TRUE(task.IsCompleted()) << "the task has not completed";
    return testing_support::ValueOf(task);
}

class AsyncTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        _listener = Log::AddListener([this](LogLevel level, std::string_view text, std::string_view) {
            if (level >= LogLevel::Warning) {
                _logged.push_back({level, std::string(text)});
            }
        });
    }
    void TearDown() override {
        Log::RemoveListener(_listener);
        Log::SetQuiet(false);
    }

    [[nodiscard]] int CountLogged(LogLevel level) const {
        int count = 0;
        for (const auto& message : _logged) {
            count += message.level == level ? 1 : 0;
        }
        return count;
    }

    // Steps frames until done() holds; a wall-clock cap only guards against a
    // hang, the outcome never depends on timing.
    template <class Done>
    bool StepUntil(Done done, std::chrono::seconds cap = std::chrono::seconds(10)) {
        auto deadline = std::chrono::steady_clock::now() + cap;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            _stepper.Step();
            std::this_thread::yield();
        }
        return true;
    }

    testing_support::FrameStepper _stepper;
    std::vector<LoggedMessage> _logged;
    int _listener = 0;
};

}  // namespace platform::testing_async
