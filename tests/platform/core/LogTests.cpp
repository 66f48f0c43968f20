#include <gtest/gtest.h>

#include <atomic>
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
    Log::Info("quiet");
    Log::SetFilterLevel(LogLevel::Info);
    ASSERT_EQ(_received.size(), 1u);
}

TEST_F(LogTest, ListenerThatLogsDoesNotRecurse) {
    int calls = 0;
    int id = Log::AddListener([&](LogLevel, std::string_view, std::string_view) {
        ++calls;
        Log::Error("again");
    });
    Log::Error("once");
    Log::RemoveListener(id);
    EXPECT_EQ(calls, 1);
}

TEST_F(LogTest, RemovedListenerNeverRunsAfterRemoveReturns) {
    std::atomic<bool> stop{false};
    std::thread logger([&] {
        while (!stop.load()) {
            Log::Info("Worker", "Loop", "tick");
        }
    });
    for (int i = 0; i < 200; ++i) {
        auto owner = std::make_unique<int>(0);
        int* counter = owner.get();
        int id = Log::AddListener([counter](LogLevel, std::string_view, std::string_view) { ++*counter; });
        Log::RemoveListener(id);
        // Freed right after removal: a late call would touch freed memory (ASan).
        owner.reset();
    }
    stop = true;
    logger.join();
}

}  // namespace
}  // namespace platform
