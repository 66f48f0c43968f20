/*
 * Checks what log listeners receive and when they stop receiving it. The fixture adds a listener
 * before each test and keeps what it hears in _received, so a test logs through the static Log
 * calls and then reads the records in order. The last test logs from a second thread and checks
 * that removal waits for a call in progress.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"

namespace platform {
namespace {

struct Received {
    LogLevel level;
    std::string text;
    bool hasTrace;
};

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        _id = Log::AddListener([this](LogLevel level, std::string_view text, std::string_view trace) {
            // The text is copied because a view need not outlive the callback; of the trace, only
            // its presence is kept.
            _received.push_back({level, std::string(text), !trace.empty()});
        });
    }
    void TearDown() override {
        Log::RemoveListener(_id);
        Log::SetQuiet(false);
    }
    int _id = 0;
    std::vector<Received> _received;
};

TEST_F(LogTest, FormatJoinsClassMethodAndText) {
    EXPECT_EQ(Log::Format("Currency", "Spend", "not enough"), "Currency->Spend: not enough");
    EXPECT_EQ(Log::Format("CsvSheetLoader", "RunLoading", ""), "CsvSheetLoader->RunLoading");
}

TEST_F(LogTest, ListenersGetLevelTextAndTraceForErrorsOnly) {
    Log::Info("Store", "Save", "ok");
    Log::Error("Store", "Save", "disk full");
    Log::Exception(std::runtime_error("Boom->Go: failed"));

    ASSERT_EQ(_received.size(), 3u);
    EXPECT_EQ(_received[0].level, LogLevel::Info);
    EXPECT_EQ(_received[0].text, "Store->Save: ok");
    EXPECT_FALSE(_received[0].hasTrace);
    EXPECT_EQ(_received[1].level, LogLevel::Error);
    EXPECT_TRUE(_received[1].hasTrace);
    EXPECT_EQ(_received[2].level, LogLevel::Exception);
    EXPECT_EQ(_received[2].text, "Boom->Go: failed");
}

TEST_F(LogTest, FilteredMessagesStillReachListeners) {
    Log::SetFilterLevel(LogLevel::Error);
    Log::Info("LogTest", "Filtered", "quiet");
    // Put back before ASSERT_EQ, which leaves the test on failure; the level is set through a
    // static call and would stay at Error for later tests.
    Log::SetFilterLevel(LogLevel::Info);
    ASSERT_EQ(_received.size(), 1u);
}

TEST_F(LogTest, ListenerThatLogsDoesNotRecurse) {
    int calls = 0;
    int id = Log::AddListener([&](LogLevel, std::string_view, std::string_view) {
        ++calls;
        // Logging from inside the listener must not call it again, so calls stays at 1.
        Log::Error("LogTest", "Listener", "again");
    });
    Log::Error("LogTest", "Caller", "once");
    Log::RemoveListener(id);
    EXPECT_EQ(calls, 1);
}

TEST_F(LogTest, RemovedListenerNeverRunsAfterRemoveReturns) {
    std::atomic<bool> entered{false};
    std::atomic<bool> finished{false};
    std::atomic<int> callsAfterRemove{0};
    std::atomic<bool> removeReturned{false};
    int id = Log::AddListener([&](LogLevel, std::string_view, std::string_view) {
        if (removeReturned.load()) {
            ++callsAfterRemove;
        }
        entered = true;
        // Hold the call open so RemoveListener runs while it is in flight.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        finished = true;
    });
    std::atomic<bool> stop{false};
    std::thread logger([&] {
        while (!stop.load()) {
            Log::Info("Worker", "Loop", "tick");
        }
    });
    // Removal must start only once a call is in progress, or it would have nothing to wait for.
    while (!entered.load()) {
        std::this_thread::yield();
    }

    Log::RemoveListener(id);
    // Read at once: the first call takes 50 ms, so a removal that did not wait would show false
    // here, while a later read could find true anyway.
    bool finishedWhenRemoveReturned = finished.load();
    removeReturned = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    stop = true;
    logger.join();

    EXPECT_TRUE(finishedWhenRemoveReturned) << "RemoveListener returned while the listener was still running";
    EXPECT_EQ(callsAfterRemove.load(), 0);
}

}  // namespace
}  // namespace platform
