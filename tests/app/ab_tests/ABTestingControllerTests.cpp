/*
 * Follows a player's A/B group across app sessions and checks which analytics calls, saved values
 * and log lines result. A fake provider delivers the test and group, a recorder writes analytics
 * calls down as text, and an in-memory store carries the saved group from one session to the next.
 * Most tests run one session to prepare the store and examine the calls of the second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ab_tests/ABTestingController.h"
#include "app/ab_tests/ABTestingData.h"
#include "app/ab_tests/IABTestingAnalytics.h"
#include "app/ab_tests/IABTestingInfoProvider.h"
#include "app/remote_configs/RemoteConfigsTestSupport.h"
#include "support/InMemorySettingsStore.h"

namespace Dravik::ABTesting {
namespace {

class FakeInfoProvider final : public IABTestingInfoProvider {
public:
    [[nodiscard]] bool IsInitialized() const override { return initialized; }
    [[nodiscard]] bool IsInitializedSuccessful() const override { return successful; }
    [[nodiscard]] std::string AbTestingId() const override { return test; }
    [[nodiscard]] std::string AbTestingVariantId() const override { return group; }

    // The values and flags are written before the event is raised. The event carries only the
    // success flag, so a handler that asks for the ids must already find the new ones.
    void Finish(bool remote, std::string newTest, std::string newGroup) {
        test = std::move(newTest);
        group = std::move(newGroup);
        initialized = true;
        successful = remote;
        Initialized.Invoke(remote);
    }

    bool initialized = false;
    bool successful = false;
    std::string test;
    std::string group;
};

// Records every call as one line, so sequences read as text.
class RecordingAnalytics final : public IABTestingAnalytics {
public:
    void TrackGroupAction(const ABTestingAnalyticsEventData& data) override {
        calls.push_back("ab_group " + data.Action + " " + data.GroupText());
    }
    void SaveGroupData(const ABTestingGroupAnalyticsEventData& data) override {
        calls.push_back("save block " + data.GroupText());
        block = data.GroupText();
    }
    void DeleteGroupData() override {
        calls.push_back("delete block");
        block.clear();
    }

    std::vector<std::string> calls;
    // Mirrors the group data currently saved in analytics: a save replaces it and a delete clears
    // it. Unlike calls, it is kept between sessions.
    std::string block;
};

using Calls = std::vector<std::string>;

class ABTestingControllerTest : public ::testing::Test {
protected:
    // One session of the app over the same store.
    Calls Session(bool remote, const std::string& test, const std::string& group) {
        // Only the call list starts afresh. The store and the saved block survive, as they must
        // for a second session to see the first one's group.
        _analytics.calls.clear();
        FakeInfoProvider info;
        ABTestingData data(_store);
        ABTestingController controller(data, info, &_analytics);
        // The controller starts while the provider is still unfinished, so the update has to come
        // through the event that Finish raises. Disposing comes before the locals go out of scope.
        controller.Initialize();
        info.Finish(remote, test, group);
        controller.Dispose();
        return _analytics.calls;
    }

    remote_configs_testing::LogRecorder _log;
    testing_support::InMemorySettingsStore _store;
    RecordingAnalytics _analytics;
};

// A successful fetch first reports the group as valid; the group is new to the store, so it is
// then entered and saved as t1:b.
TEST_F(ABTestingControllerTest, FirstFetchedGroupIsValidThenEnteredAndSaved) {
    EXPECT_EQ(Session(true, "t1", "b"),
              (Calls{"ab_group valid t1:b", "ab_group add t1:b", "save block t1:b"}));

    EXPECT_EQ(_store.GetString("ab_testing_test"), "t1");
    EXPECT_EQ(_store.GetString("ab_testing_group"), "b");
    EXPECT_EQ(_analytics.block, "t1:b");
    EXPECT_TRUE(
        _log.Contains(platform::LogLevel::Info, "ABTestingController->EnterToABTest: test=[t1] group=[b]"));
}

TEST_F(ABTestingControllerTest, SameGroupNextStartIsOnlyValid) {
    Session(true, "t1", "b");

    // The controller and its data are new objects here, so the group is recognised only through
    // the store. It is neither entered nor saved again.
    EXPECT_EQ(Session(true, "t1", "b"), (Calls{"ab_group valid t1:b"}));
}

TEST_F(ABTestingControllerTest, GroupChangeLeavesTheOldOneBeforeEnteringTheNew) {
    Session(true, "t1", "b");

    // The old block must be deleted before the new one is saved; the other way round the delete
    // would wipe t1:c and leave no block.
    EXPECT_EQ(Session(true, "t1", "c"), (Calls{"ab_group valid t1:c", "ab_group remove t1:b", "delete block",
                                               "ab_group add t1:c", "save block t1:c"}));
    EXPECT_TRUE(
        _log.Contains(platform::LogLevel::Info, "ABTestingController->LeaveFromABTest: test=[t1] group=[b]"));
    EXPECT_EQ(_analytics.block, "t1:c");
}

TEST_F(ABTestingControllerTest, FailedFetchWithTheSavedGroupChangesNothing) {
    Session(true, "t1", "b");

    // Without a successful fetch even the valid report is left out.
    EXPECT_EQ(Session(false, "t1", "b"), Calls{});
    EXPECT_EQ(_analytics.block, "t1:b");
}

TEST_F(ABTestingControllerTest, TestSwitchedOffRemotelyLeavesTheGroupAndEmptiesTheSavedValues) {
    Session(true, "t1", "b");

    // The old group is left and no other is entered, so there is neither a valid nor an add call.
    EXPECT_EQ(Session(true, "", ""), (Calls{"ab_group remove t1:b", "delete block"}));
    EXPECT_EQ(_store.GetString("ab_testing_test", "x"), "");
    EXPECT_EQ(_store.GetString("ab_testing_group", "x"), "");
    EXPECT_EQ(_analytics.block, "");
}

// This provider never raises its event, so the update must come from Initialize itself. The
// controller also has to work with no analytics at all.
TEST_F(ABTestingControllerTest, AlreadyInitializedProviderUpdatesAtInitializeAndRaisesDataUpdated) {
    FakeInfoProvider info;
    info.initialized = true;
    info.successful = true;
    info.test = "t2";
    info.group = "a";
    ABTestingData data(_store);
    ABTestingController controller(data, info, nullptr);
    std::vector<std::string> updates;
    // Subscribing has to come before Initialize, because the update is raised inside that call.
    controller.DataUpdated.Subscribe(
        [&](std::string test, std::string group) { updates.push_back(test + ":" + group); });

    controller.Initialize();

    EXPECT_EQ(updates, std::vector<std::string>{"t2:a"});
    EXPECT_EQ(controller.AbTest(), "t2");
    EXPECT_EQ(controller.AbTestGroup(), "a");
    controller.Dispose();
}

}  // namespace
}  // namespace Dravik::ABTesting
