/*
 * Runs the cloud provider through whole app sessions on simulated time, checking which state it
 * ends in, which values the storages then give, and what reaches the settings store and the log.
 * Each test builds a Session over the fixture's store, steps the frame clock until the start task
 * ends, and then inspects the session. A start takes saved copies or defaults first and then lets
 * a fetch race against a wait limit. Only fetched sets that arrive in time and pass validation
 * move the state to Remote and get saved. The store belongs to the fixture, so a second Session in
 * the same test acts as the next launch of the app.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/remote_configs/CloudRemoteConfigsProvider.h"
#include "app/remote_configs/ICloudSdkInitializer.h"
#include "app/remote_configs/ITechnicalAnalytics.h"
#include "app/remote_configs/PrefsRemoteConfigsLoader.h"
#include "app/remote_configs/PrefsRemoteConfigsSaver.h"
#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "app/remote_configs/RemoteConfigsExtensions.h"
#include "app/remote_configs/RemoteConfigsStateProvider.h"
#include "app/remote_configs/RemoteConfigsStorageJson.h"
#include "app/remote_configs/RemoteConfigsTestSupport.h"
#include "app/remote_configs/RemoteConfigsValidator.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/SharedLazyTask.h"
#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/sdk/RemoteConfigService.h"
#include "support/FrameStepper.h"
#include "support/InMemorySettingsStore.h"
#include "support/TempFolder.h"

namespace Quenby::RemoteConfigs {
namespace {

using platform::LogLevel;
using remote_configs_testing::LogRecorder;
using testing_support::InMemorySettingsStore;
using testing_support::TempFolder;
namespace Ext = RemoteConfigsExtensions;

class RecordingTechnicalAnalytics final : public ITechnicalAnalytics {
public:
    // The name arrives as a view, so it is copied into a string that stays valid after the call.
    // The order of calls is kept, because tests compare the whole sequence.
    void TrackTechnicalEvent(std::string_view stepName) override { steps.emplace_back(stepName); }
    std::vector<std::string> steps;
};

class FixedCloudSdk final : public ICloudSdkInitializer {
public:
    explicit FixedCloudSdk(bool success) : _success(success) {}
    [[nodiscard]] bool IsInitializedSuccess() const override { return _success; }

private:
    bool _success;
};

// Shared default for sessions that don't care about the SDK. It has static lifetime because
// sessions receive its address through a default argument.
FixedCloudSdk startedCloudSdk{true};

// The declared keys and their defaults. Tests tell the source of a value by its number: ui_level
// is 5 from here, 9 from a fetched document and 42 from a hand-written saved copy. The minimum app
// version sits in "levels" alone, yet it decides for the set as a whole.
std::vector<RemoteConfigConsumerParams> Consumers(const char* defaultMinimum = "1.1.0") {
    RemoteConfigConsumerParams ui;
    ui.Id = "ui";
    ui.Default.IntElements = {{"ui_level", 5}};
    ui.Default.FloatElements = {{"ui_delay", 1.5f}};
    RemoteConfigConsumerParams levels;
    levels.Id = "levels";
    levels.Default.BoolElements = {{"levels_auto_start_first_level", true}};
    levels.Default.StringElements = {{"rc_min_app_version", defaultMinimum}};
    RemoteConfigConsumerParams abTest;
    abTest.Id = "ab_test";
    abTest.Default.StringElements = {{"ab_test", ""}, {"ab_test_group", ""}};
    return {ui, levels, abTest};
}

// One app session: the storages, the provider and its service over a store that outlives sessions.
struct Session {
    Session(InMemorySettingsStore& store, const std::vector<RemoteConfigConsumerParams>& consumers,
            platform::RemoteConfigServiceOptions options, testing_support::FrameStepper& stepper,
            CloudRemoteConfigProviderConfigs settings, ICloudSdkInitializer* cloudSdk = &startedCloudSdk)
        : managers(consumers, states),
          loader(store),
          saver(store),
          service(std::move(options), stepper.Clock()),
          provider(states, loader, saver, managers, validator, settings, service, cloudSdk, &analytics) {}

    RemoteConfigStorageManager& Storage(std::string_view id) { return *managers.Find(id); }

    // Declaration order is construction order: managers takes states, and provider takes nearly
    // everything above it, so it must come last. Destruction runs backwards, so the provider goes
    // before the objects it was given.
    RemoteConfigsStateProvider states;
    RemoteConfigStorageManagers managers;
    // The app version that minimums are compared with: 1.1.0 and 1.2.0 are acceptable, 1.3 and
    // 2.0.0 are not.
    RemoteConfigsValidator validator{"1.2.0"};
    PrefsRemoteConfigsLoader loader;
    PrefsRemoteConfigsSaver saver;
    RecordingTechnicalAnalytics analytics;
    platform::RemoteConfigService service;
    CloudRemoteConfigsProvider provider;
};

class CloudRemoteConfigsProviderTest : public ::testing::Test {
protected:
    // Latency is in seconds of the stepper's clock, while the provider's wait limit is in
    // milliseconds: a latency of 5.0 loses to a limit of 3000.
    platform::RemoteConfigServiceOptions Source(const std::string& document, double latency = 0.0) {
        remote_configs_testing::WriteTextFile(_folder.Path() / "values.json", document);
        platform::RemoteConfigServiceOptions options;
        options.source = (_folder.Path() / "values.json").string();
        options.latencySeconds = latency;
        return options;
    }

    std::unique_ptr<Session> Start(platform::RemoteConfigServiceOptions options,
                                   std::vector<RemoteConfigConsumerParams> consumers = Consumers(),
                                   ICloudSdkInitializer* cloudSdk = &startedCloudSdk) {
        return std::make_unique<Session>(_store, consumers, std::move(options), _stepper, _settings,
                                         cloudSdk);
    }

    // Steps in frames of 0.1 s, so the default bound is about 100 simulated seconds. Reaching the
    // bound is not reported here: the task is simply still pending, and the caller has to check
    // its status.
    template <class T>
    void RunUntilDone(const platform::Task<T>& task, int maxFrames = 1000) {
        for (int i = 0; i < maxFrames && task.Status() == platform::TaskStatus::Pending; ++i) {
            _stepper.Step(1, 0.1);
        }
    }

    // Runs a start to its end and returns its result. The result can only be had by awaiting the
    // task, so a small coroutine copies it out.
    bool Initialize(Session& session) {
        platform::Task<bool> task = session.provider.InitializeAsync();
        RunUntilDone(task);
        EXPECT_TRUE(task.IsCompleted());
        bool result = false;
        // The coroutine writes through a reference to the local result, so it has to finish before
        // this method returns, hence the second RunUntilDone. The task is taken by value so that
        // the coroutine frame owns its own handle.
        auto read = [](platform::Task<bool> t, bool& out) -> platform::Task<> { out = co_await t; };
        platform::Task<> reading = read(task, result);
        RunUntilDone(reading);
        return result;
    }

    // Writes a copy straight to the store, bypassing the saver, under the same "rc_" key that the
    // provider reads at start.
    void SaveCopy(std::string_view id, const RemoteConfigsStorage& storage) {
        _store.SetString("rc_" + std::string(id), RemoteConfigsStorageJson::ToText(storage));
    }

    // Differs from each default it names, so applied values are easy to spot. Its minimum of 1.2.0
    // equals the app version and therefore passes, ui_delay comes as text to be parsed, and
    // levels_auto_start_first_level is left out.
    static constexpr const char* GoodDocument =
        R"({"ui": {"ui_level": 9, "ui_delay": "2.5"}, "levels": {"rc_min_app_version": "1.2.0"},)"
        R"( "ab_test": {"ab_test": "t1", "ab_test_group": "b"}})";

    LogRecorder _log;
    TempFolder _folder;
    InMemorySettingsStore _store;
    testing_support::FrameStepper _stepper;
    // The first number is MaxFetchWaitTime, 3 s. Tests that change it must do so before Start,
    // which passes the settings on to the provider.
    CloudRemoteConfigProviderConfigs _settings{3000, 12};
};

// With no saved copies the loader hands back the defaults, and their minimum of 1.1.0 suits app
// 1.2.0. The state therefore becomes Saved although nothing was ever stored.
TEST_F(CloudRemoteConfigsProviderTest, FirstStartWithoutSourceRunsOnSavedStateEqualToTheDefaults) {
    auto session = Start({});

    EXPECT_TRUE(Initialize(*session));

    EXPECT_EQ(session->states.CurrentState(), EStoragesState::Saved);
    EXPECT_TRUE(session->provider.IsReadyToUse());
    EXPECT_EQ(Ext::GetInt(session->Storage("ui"), "ui_level", 0), 5);
    EXPECT_FALSE(_store.HasKey("rc_ui")) << "nothing is saved without applied fetched values";
}

struct SavedMinimumCase {
    const char* name;
    const char* savedMinimum;
    EStoragesState expected;
};

// A saved minimum must lie between the defaults' minimum and the app version, both ends included
// at least at the app's side. The "ui" copy is sound in all cases, so reading 5 instead of 42
// shows that one bad minimum discards the saved values of the other storages too.
TEST_F(CloudRemoteConfigsProviderTest, SavedCopyCountsOnlyWhenMeantForThisBuildAndNotOlderThanItsDefaults) {
    // App 1.2.0, the build's defaults say 1.1.0.
    const SavedMinimumCase cases[] = {
        {"above the app version", "2.0.0", EStoragesState::Default},
        {"below the build's defaults", "1.0.0", EStoragesState::Default},
        {"equal to the app version", "1.2.0", EStoragesState::Saved},
        {"between defaults and app", "1.1.5", EStoragesState::Saved},
    };
    for (const SavedMinimumCase& c : cases) {
        // The store outlives the loop's sessions, so leftovers of the previous case have to go
        // first. The log is cleared below for the same reason, since the warning's absence is
        // checked as well.
        _store.DeleteAll();
        RemoteConfigsStorage levels;
        levels.StringElements = {{"rc_min_app_version", c.savedMinimum}};
        SaveCopy("levels", levels);
        RemoteConfigsStorage ui;
        ui.IntElements = {{"ui_level", 42}};
        SaveCopy("ui", ui);
        _log.Clear();
        auto session = Start({});

        Initialize(*session);

        EXPECT_EQ(session->states.CurrentState(), c.expected) << c.name;
        EXPECT_EQ(Ext::GetInt(session->Storage("ui"), "ui_level", 0),
                  c.expected == EStoragesState::Saved ? 42 : 5)
            << c.name;
        EXPECT_EQ(_log.Contains(LogLevel::Warning,
                                "BaseRemoteConfigsProvider->LoadSaved: Saved values are not valid!"),
                  c.expected == EStoragesState::Default)
            << c.name;
    }
}

// The "ui" copy is well-formed JSON with text where an integer belongs. Only that storage falls
// back: "levels" still supplies a valid minimum, so the state reaches Saved with ui_level at 5,
// and the broken copy is removed from the store.
TEST_F(CloudRemoteConfigsProviderTest, DamagedSavedCopyIsDroppedAndThatStorageFallsBackToItsDefaults) {
    RemoteConfigsStorage levels;
    levels.StringElements = {{"rc_min_app_version", "1.2.0"}};
    SaveCopy("levels", levels);
    _store.SetString("rc_ui", "{\"_intElements\":[{\"_key\":\"ui_level\",\"_value\":\"oops\"}]}");
    auto session = Start({});

    EXPECT_TRUE(Initialize(*session));

    EXPECT_EQ(session->states.CurrentState(), EStoragesState::Saved);
    EXPECT_EQ(Ext::GetInt(session->Storage("ui"), "ui_level", 0), 5);
    EXPECT_FALSE(_store.HasKey("rc_ui"));
    EXPECT_TRUE(_log.ContainsPart(LogLevel::Error, "PrefsRemoteConfigsLoader->Load: saved copy 'rc_ui'"));
}

// The fetch takes 1 s of the 3 s allowed. Applying it also writes the copies, which the second
// half of the test relies on.
TEST_F(CloudRemoteConfigsProviderTest, FetchWithinTheLimitMovesToRemoteAndSavesEveryStorage) {
    auto session = Start(Source(GoodDocument, 1.0));

    EXPECT_TRUE(Initialize(*session));

    EXPECT_EQ(session->states.CurrentState(), EStoragesState::Remote);
    EXPECT_EQ(Ext::GetInt(session->Storage("ui"), "ui_level", 0), 9);
    EXPECT_FLOAT_EQ(Ext::GetFloat(session->Storage("ui"), "ui_delay", 0.0f), 2.5f);
    EXPECT_EQ(Ext::GetString(session->Storage("ab_test"), "ab_test"), "t1");
    for (const char* key : {"rc_ui", "rc_levels", "rc_ab_test"}) {
        EXPECT_TRUE(_store.HasKey(key)) << key;
    }
    EXPECT_TRUE(_log.Contains(LogLevel::Info, "CloudRemoteConfigsProvider->UpdateRemote: UpdateRemote"));
    // The download steps lie between the init steps, and the exact comparison also rules out
    // repeated or extra events.
    EXPECT_EQ(
        session->analytics.steps,
        (std::vector<std::string>{"cloud_remote_config_init_start", "cloud_remote_config_download_start",
                                  "cloud_remote_config_download_finish", "cloud_remote_config_init_finish"}));

    // The next session starts from those copies.
    session.reset();
    // This session has no source, so the 9 read below can only come from the store. The saved
    // minimum of 1.2.0 still equals the app version, which lets the copies pass validation.
    auto next = Start({});
    Initialize(*next);
    EXPECT_EQ(next->states.CurrentState(), EStoragesState::Saved);
    EXPECT_EQ(Ext::GetInt(next->Storage("ui"), "ui_level", 0), 9);
}

// Time runs in three parts: at 2.9 s the start still waits, at 3.1 s the limit has ended it, and
// at 6.1 s the 5 s fetch has finished as well. Values that arrive after the limit must change
// neither the state nor the store, or configs would switch under an app that is already running.
TEST_F(CloudRemoteConfigsProviderTest, FetchSlowerThanTheLimitLeavesTheDefaultsAndIgnoresTheLateValues) {
    auto session = Start(Source(GoodDocument, 5.0));

    platform::Task<bool> task = session->provider.InitializeAsync();
    _stepper.StepSeconds(2.9, 0.1);
    EXPECT_EQ(task.Status(), platform::TaskStatus::Pending);
    _stepper.StepSeconds(0.2, 0.1);
    ASSERT_TRUE(task.IsCompleted()) << "the limit of 3 s ends the wait";
    EXPECT_TRUE(session->provider.IsReadyToUse());
    EXPECT_TRUE(_log.Contains(LogLevel::Warning, "CloudRemoteConfigsProvider->LoadRemoteAsync: time out"));

    _stepper.StepSeconds(3.0, 0.1);

    EXPECT_EQ(session->states.CurrentState(), EStoragesState::Saved);
    EXPECT_EQ(Ext::GetInt(session->Storage("ui"), "ui_level", 0), 5);
    EXPECT_FALSE(_store.HasKey("rc_ui"));
    EXPECT_EQ(session->service.LastFetchStatus(), platform::RemoteConfigFetchStatus::Success)
        << "the late fetch still ran to its end";
}

// The source has no latency here, so the fetch is as quick as it can be. A limit of 0 still keeps
// its values out.
TEST_F(CloudRemoteConfigsProviderTest, WaitLimitOfZeroNeverAppliesFetchedValues) {
    _settings.MaxFetchWaitTime = 0;
    auto session = Start(Source(GoodDocument));

    Initialize(*session);

    EXPECT_EQ(session->states.CurrentState(), EStoragesState::Saved);
    EXPECT_EQ(Ext::GetInt(session->Storage("ui"), "ui_level", 0), 5);
}

struct RejectedDocumentCase {
    const char* name;
    const char* document;
    const char* warning;
};

// A set is refused when its minimum exceeds the app version (1.3 against 1.2.0) and also when it
// has no minimum. None of its values are applied, not even the harmless ui_level of 9, and the
// start still succeeds on the Saved state.
TEST_F(CloudRemoteConfigsProviderTest, FetchedSetsNotMeantForThisBuildAreRejectedAsAWhole) {
    const RejectedDocumentCase cases[] = {
        {"minimum above the app", R"({"ui": {"ui_level": 9}, "levels": {"rc_min_app_version": "1.3"}})",
         "CloudRemoteConfigsProvider->UpdateRemote: Remote values are invalid!"},
        {"no minimum at all", R"({"ui": {"ui_level": 9}})",
         "CloudRemoteConfigsProvider->UpdateRemote: Remote values are invalid!"},
    };
    for (const RejectedDocumentCase& c : cases) {
        _log.Clear();
        std::vector<RemoteConfigConsumerParams> consumers = Consumers();
        // Index 1 is "levels". Clearing its strings removes the minimum from the defaults as well,
        // and the expected Saved state shows that a missing minimum bars only the fetched set, not
        // the local one.
        if (std::string(c.name) == "no minimum at all") {
            // Without a declared key the service has no default for it either.
            consumers[1].Default.StringElements.clear();
        }
        auto session = Start(Source(c.document), consumers);

        EXPECT_TRUE(Initialize(*session)) << c.name;

        EXPECT_EQ(session->states.CurrentState(), EStoragesState::Saved) << c.name;
        EXPECT_EQ(Ext::GetInt(session->Storage("ui"), "ui_level", 0), 5) << c.name;
        EXPECT_FALSE(_store.HasKey("rc_ui")) << c.name;
        EXPECT_TRUE(_log.Contains(LogLevel::Warning, c.warning)) << c.name;
    }
}

// Validation works on the set, parsing on the single value. "0.5" is no integer, so ui_level stays
// 5 with a warning, while the number 3 becomes 3.0 for ui_delay and the state still moves to
// Remote.
TEST_F(CloudRemoteConfigsProviderTest, FetchedTextThatDoesNotParseKeepsThatDefaultOnly) {
    auto session = Start(
        Source(R"({"ui": {"ui_level": "0.5", "ui_delay": 3}, "levels": {"rc_min_app_version": "1.2.0"}})"));

    Initialize(*session);

    EXPECT_EQ(session->states.CurrentState(), EStoragesState::Remote);
    EXPECT_EQ(Ext::GetInt(session->Storage("ui"), "ui_level", 0), 5);
    EXPECT_FLOAT_EQ(Ext::GetFloat(session->Storage("ui"), "ui_delay", 0.0f), 3.0f);
    EXPECT_TRUE(_log.Contains(
        LogLevel::Warning, "RemoteConfigsStorage->SetValues: Failed to set ui_level. Incorrect value 0.5"));
}

// "ui" and "ab_test" both declare ui_level here. The failure surfaces as a warning from the fetch,
// and the start still returns true on the local values.
TEST_F(CloudRemoteConfigsProviderTest, KeyDeclaredByTwoStoragesFailsTheFetchNotTheStart) {
    std::vector<RemoteConfigConsumerParams> consumers = Consumers();
    consumers[2].Default.IntElements = {{"ui_level", 1}};
    auto session = Start(Source(GoodDocument), consumers);

    EXPECT_TRUE(Initialize(*session));

    EXPECT_EQ(session->states.CurrentState(), EStoragesState::Saved);
    EXPECT_TRUE(_log.ContainsPart(LogLevel::Warning, "CloudRemoteConfigsProvider->FetchRemoteAsync: "));
}

TEST_F(CloudRemoteConfigsProviderTest, CloudSdkThatFailedToStartOrIsNotBoundMeansNoFetch) {
    FixedCloudSdk failed(false);
    // The casts give both list elements one type; a braced list holding a derived pointer and
    // nullptr could not be deduced. A null initializer must behave just like one that reports
    // failure.
    for (ICloudSdkInitializer* cloudSdk :
         {static_cast<ICloudSdkInitializer*>(&failed), static_cast<ICloudSdkInitializer*>(nullptr)}) {
        auto session = Start(Source(GoodDocument), Consumers(), cloudSdk);

        EXPECT_TRUE(Initialize(*session));

        EXPECT_EQ(session->states.CurrentState(), EStoragesState::Saved);
        EXPECT_TRUE(session->provider.IsReadyToUse());
        EXPECT_EQ(session->service.LastFetchStatus(), platform::RemoteConfigFetchStatus::NoFetchYet);
        // No download steps: the provider finishes its start without touching the service, which
        // the NoFetchYet status confirms.
        EXPECT_EQ(session->analytics.steps, (std::vector<std::string>{"cloud_remote_config_init_start",
                                                                      "cloud_remote_config_init_finish"}));
    }
}

// The second call brings a token of its own and cancels it while the run is under way. The run
// belongs to the first call, so both tasks must complete.
TEST_F(CloudRemoteConfigsProviderTest, LaterCallsGetTheSameTaskWithoutASecondFetch) {
    auto session = Start(Source(GoodDocument));

    platform::Task<bool> first = session->provider.InitializeAsync();
    platform::CancellationTokenSource other;
    platform::Task<bool> second = session->provider.InitializeAsync(other.Token());
    other.Cancel();
    RunUntilDone(first);
    RunUntilDone(second);

    EXPECT_TRUE(second.IsCompleted()) << "the second caller's token does not cancel the shared run";
    // No frame is stepped after this call, so the task has to be complete already when it is
    // returned.
    platform::Task<bool> third = session->provider.InitializeAsync();
    EXPECT_TRUE(third.IsCompleted());
    // One run reports four steps, two for init and two for download. A second fetch would have
    // added more.
    EXPECT_EQ(session->analytics.steps.size(), 4u);
}

// The cancel comes at 1 s, while the fetch of 5 s is pending and the limit of 3 s is not yet
// reached. Readiness was never gained, so no event is due, not even one that says false.
TEST_F(CloudRemoteConfigsProviderTest, CancelledStartEndsCancelledAndStaysNotReady) {
    auto session = Start(Source(GoodDocument, 5.0));
    platform::CancellationTokenSource source;
    std::vector<bool> readiness;
    session->provider.ReadyStateChanged.Subscribe([&](bool ready) { readiness.push_back(ready); });

    platform::Task<bool> task = session->provider.InitializeAsync(source.Token());
    _stepper.StepSeconds(1.0, 0.1);
    source.Cancel();
    RunUntilDone(task);

    EXPECT_TRUE(task.IsCanceled());
    EXPECT_FALSE(session->provider.IsReadyToUse());
    EXPECT_TRUE(readiness.empty());
}

// Subscribing after the first start keeps that start's own event out of the journal. Each entry
// records the state at the moment of the event, which is how the order of the two changes becomes
// visible.
TEST_F(CloudRemoteConfigsProviderTest, ReloadDropsReadinessFirstThenLoadsAgain) {
    auto session = Start(Source(GoodDocument));
    Initialize(*session);
    std::vector<std::string> journal;
    session->provider.ReadyStateChanged.Subscribe([&](bool ready) {
        journal.push_back(std::string(ready ? "ready" : "not ready") + " in " +
                          std::string(StateName(session->states.CurrentState())));
    });
    bool reloaded = false;

    session->provider.Reload([&](bool result) { reloaded = result; });
    // Reload reports through a callback rather than a task, so there is nothing to wait on. Twenty
    // frames give it 2 s, ample for a source without latency.
    _stepper.Step(20, 0.1);

    ASSERT_EQ(journal.size(), 2u);
    EXPECT_EQ(journal[0], "not ready in Remote") << "readiness drops before the state goes back to Default";
    EXPECT_EQ(journal[1], "ready in Remote");
    EXPECT_TRUE(reloaded);
}

// ClearSaved touches the store alone. Its effect shows only in the next session, where ui_level is
// back at 5 instead of the fetched 9.
TEST_F(CloudRemoteConfigsProviderTest, ClearSavedMakesTheNextStartAFirstStart) {
    auto session = Start(Source(GoodDocument));
    Initialize(*session);

    session->provider.ClearSaved();
    EXPECT_EQ(session->states.CurrentState(), EStoragesState::Remote) << "values in memory stay";
    session.reset();
    auto next = Start({});
    Initialize(*next);

    EXPECT_FALSE(_store.HasKey("rc_ui"));
    EXPECT_EQ(next->states.CurrentState(), EStoragesState::Saved);
    EXPECT_EQ(Ext::GetInt(next->Storage("ui"), "ui_level", 0), 5);
}

// The limit ends the start at 3 s, leaving the 5 s fetch in flight when the provider is disposed
// at 3.5 s.
TEST_F(CloudRemoteConfigsProviderTest, DisposeStopsAFetchThatLostTheRace) {
    auto session = Start(Source(GoodDocument, 5.0));
    platform::Task<bool> task = session->provider.InitializeAsync();
    _stepper.StepSeconds(3.5, 0.1);
    ASSERT_TRUE(task.IsCompleted());

    session->provider.Dispose();
    session.reset();
    // Carries the clock to 6.5 s, past the moment the fetch would have ended. The session is gone
    // by then, so a continuation still running would reach destroyed objects.
    _stepper.StepSeconds(3.0, 0.1);

    EXPECT_FALSE(_store.HasKey("rc_ui"));
}

// Each storage prints its id and then one "key: value" line per element, with ints before floats
// and bools before strings. The match is partial and ends before the "ab_test" block.
TEST_F(CloudRemoteConfigsProviderTest, LogStateListsEveryValueOfTheState) {
    auto session = Start({});
    Initialize(*session);

    session->provider.LogState(EStoragesState::Saved);

    EXPECT_TRUE(
        _log.ContainsPart(LogLevel::Info,
                          "BaseRemoteConfigsProvider->LogState: [Saved]=[ui\nui_level: 5\nui_delay: 1.5\n"
                          "levels\nlevels_auto_start_first_level: True\nrc_min_app_version: 1.1.0\n"));
}

}  // namespace
}  // namespace Quenby::RemoteConfigs
