/*
 * Runs the remote config service against small JSON files in a temporary folder, with time moved
 * by a frame stepper. A fetch reads the source and keeps its values aside, and activation then
 * lays them over the defaults, which is when GetAllValues shows them. Failures appear in
 * LastFetchStatus while the fetch task itself still completes. Further tests cover latency,
 * caching, cancellation, the call journal and where the options come from.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/core/Log.h"
#include "platform/sdk/RemoteConfigService.h"
#include "support/DeepJson.h"
#include "support/FrameStepper.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

// Truncates the file, so a second call replaces the document. The temporary stream closes at the
// end of the statement, so the text is on disk before a fetch reads it.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream stream(path);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

class RemoteConfigServiceTest : public ::testing::Test {
protected:
    // Many tests here provoke failures on purpose, so logging is silenced and switched back on in
    // TearDown.
    void SetUp() override { Log::SetQuiet(true); }
    void TearDown() override { Log::SetQuiet(false); }

    // Writes the document to values.json and points the options at it. Each call overwrites the
    // same file, so a test has one document at a time.
    RemoteConfigServiceOptions FileOptions(const std::string& document, double latency = 0.0) {
        WriteFile(_folder.Path() / "values.json", document);
        RemoteConfigServiceOptions options;
        options.source = (_folder.Path() / "values.json").string();
        options.latencySeconds = latency;
        options.dataFolder = _folder.Path();
        return options;
    }

    template <class T>
    void RunUntilDone(const Task<T>& task, int maxFrames = 600) {
        // Steps 0.1 s frames while the task is pending, at most 600 of them or 60 s of stepped
        // time. It gives up silently, so callers must check the outcome; a finished task costs no
        // frame.
        for (int i = 0; i < maxFrames && task.Status() == TaskStatus::Pending; ++i) {
            _stepper.Step(1, 0.1);
        }
    }

    bool ValueOf(const Task<bool>& task) {
        bool value = false;
        // A task's value is read with co_await, which needs a coroutine. Task and target come in
        // as parameters, so the coroutine does not depend on captures in the lambda object.
        auto read = [](Task<bool> t, bool& out) -> Task<> { out = co_await t; };
        Task<> reading = read(task, value);
        RunUntilDone(reading);
        return value;
    }

    testing_support::TempFolder _folder;
    testing_support::FrameStepper _stepper;
};

TEST_F(RemoteConfigServiceTest, WithoutSourceAFetchFailsAtOnce) {
    RemoteConfigService service({}, _stepper.Clock());

    Task<> fetch = service.FetchAsync(0.0);

    // No frame was stepped, so the failure must be known before FetchAsync returns.
    EXPECT_TRUE(fetch.IsCompleted());
    EXPECT_EQ(service.LastFetchStatus(), RemoteConfigFetchStatus::Failure);
}

TEST_F(RemoteConfigServiceTest, FetchedValuesShowOnlyAfterActivationOverTheDefaults) {
    RemoteConfigService service(
        FileOptions(
            R"({"ui": {"ui_level": 7, "ui_on": true, "ui_delay": 1.5}, "ab_test": {"ab_test": "t1"}})"),
        _stepper.Clock());
    (void)service.SetDefaultsAsync(
        {{"ui_level", std::int64_t{1}}, {"ui_name", std::string("x")}, {"ui_on", false}});
    // Setting defaults does not count as a fetch.
    EXPECT_EQ(service.LastFetchStatus(), RemoteConfigFetchStatus::NoFetchYet);

    Task<> fetch = service.FetchAsync(0.0);
    RunUntilDone(fetch);
    ASSERT_EQ(service.LastFetchStatus(), RemoteConfigFetchStatus::Success);
    // The fetched 7 is waiting, but the default 1 still shows.
    EXPECT_EQ(service.GetAllValues().at("ui_level"), "1") << "not active before Activate";

    Task<bool> activate = service.ActivateAsync();
    RunUntilDone(activate);
    ASSERT_TRUE(ValueOf(activate));

    const auto values = service.GetAllValues();
    // The fetched 7 replaces the default 1, while ui_name, which is missing from the document,
    // keeps its default x.
    EXPECT_EQ(values.at("ui_level"), "7");
    EXPECT_EQ(values.at("ui_on"), "true");
    EXPECT_EQ(values.at("ui_delay"), "1.5");
    EXPECT_EQ(values.at("ui_name"), "x");
    // Storage names are dropped and keys from all storages share one flat map, so this finds the
    // key inside the storage of the same name.
    EXPECT_EQ(values.at("ab_test"), "t1");
}

TEST_F(RemoteConfigServiceTest, ActivationReportsWhetherSomethingNewWasActivated) {
    RemoteConfigService service(FileOptions(R"({"ui": {"k": 1}})"), _stepper.Clock());
    // Each call runs one full activation and returns its answer: true when a fetch not yet
    // activated was taken over.
    auto activate = [&] {
        Task<bool> task = service.ActivateAsync();
        RunUntilDone(task);
        return ValueOf(task);
    };

    EXPECT_FALSE(activate()) << "nothing fetched yet";
    Task<> fetch = service.FetchAsync(0.0);
    RunUntilDone(fetch);
    EXPECT_TRUE(activate());
    EXPECT_FALSE(activate()) << "the same fetch twice";
}

TEST_F(RemoteConfigServiceTest, LatencyDelaysTheAnswerOnUnscaledTime) {
    RemoteConfigService service(FileOptions(R"({"ui": {"k": 1}})", 2.0), _stepper.Clock());
    // Scaled time stands still from here, so the fetch can finish only if its latency counts
    // unscaled time.
    _stepper.Clock().SetTimeScale(0.0f);

    Task<> fetch = service.FetchAsync(0.0);
    // With a latency of 2.0 s the fetch is still pending after 1.9 s and done after 2.1 s.
    _stepper.StepSeconds(1.9, 0.1);
    EXPECT_EQ(service.LastFetchStatus(), RemoteConfigFetchStatus::Pending);
    _stepper.StepSeconds(0.2, 0.1);

    EXPECT_TRUE(fetch.IsCompleted());
    EXPECT_EQ(service.LastFetchStatus(), RemoteConfigFetchStatus::Success);
}

struct BadSourceCase {
    const char* name;
    std::string source;  // empty: use the document below as a file
    std::string document;
};

TEST_F(RemoteConfigServiceTest, BadSourcesAndDocumentsFailTheFetch) {
    // The first three rows name a source and the rest supply a file. One key in two storages is
    // refused because the flat map could hold just one of the values. The last two rows nest
    // 100000 levels deep, where code that recurses once per level could exhaust the stack.
    const BadSourceCase cases[] = {
        {"plain http is refused", "http://127.0.0.1:1/values.json", ""},
        {"other schemes are refused", "ftp://127.0.0.1/values.json", ""},
        {"missing file", "/nonexistent/brevok/values.json", ""},
        {"not json", "", "{ui"},
        {"not an object", "", "[1, 2]"},
        {"storage not an object", "", R"({"ui": 5})"},
        {"key in two storages", "", R"({"ui": {"k": 1}, "meta": {"k": 2}})"},
        {"a value nested too deeply", "", R"({"ui": {"k": )" + testing_support::DeepJsonArray(100000) + "}}"},
        {"a storage nested too deeply", "", R"({"ui": )" + testing_support::DeepJsonObject(100000) + "}"},
    };
    for (const BadSourceCase& c : cases) {
        // FileOptions writes the document even when it is empty; rows with their own source then
        // point away from that file.
        RemoteConfigServiceOptions options = FileOptions(c.document);
        if (!c.source.empty()) {
            options.source = c.source;
        }
        RemoteConfigService service(options, _stepper.Clock());

        Task<> fetch = service.FetchAsync(0.0);
        RunUntilDone(fetch);

        EXPECT_TRUE(fetch.IsCompleted()) << c.name << ": failure is a status, not an error";
        EXPECT_EQ(service.LastFetchStatus(), RemoteConfigFetchStatus::Failure) << c.name;
    }
}

TEST_F(RemoteConfigServiceTest, HttpsSourceIsReadOnAWorkerAndAFailedConnectionIsAFailedFetch) {
    RemoteConfigServiceOptions options;
    // Nothing listens on the loopback discard port, so the connection is refused at once.
    options.source = "https://127.0.0.1:9/values.json";
    RemoteConfigService service(options, _stepper.Clock());

    Task<> fetch = service.FetchAsync(0.0);
    // The worker runs in real time, so each round sleeps 1 ms and steps a frame of zero length to
    // let the loop pick up the result. The limit of 2000 rounds keeps a lost answer from hanging
    // the test.
    for (int i = 0; i < 2000 && fetch.Status() == TaskStatus::Pending; ++i) {
        _stepper.Step(1, 0.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    EXPECT_TRUE(fetch.IsCompleted());
    EXPECT_EQ(service.LastFetchStatus(), RemoteConfigFetchStatus::Failure);
}

TEST_F(RemoteConfigServiceTest, SourceLargerThanTheCapFails) {
    RemoteConfigServiceOptions options = FileOptions(R"({"ui": {"k": "0123456789"}})");
    // The document is valid and 27 bytes long, so the cap of 10 is what makes the fetch fail.
    options.maxSourceBytes = 10;
    RemoteConfigService service(options, _stepper.Clock());

    Task<> fetch = service.FetchAsync(0.0);
    RunUntilDone(fetch);

    EXPECT_EQ(service.LastFetchStatus(), RemoteConfigFetchStatus::Failure);
}

TEST_F(RemoteConfigServiceTest, FetchWithinTheCacheExpirationAnswersFromTheLastGoodFetch) {
    RemoteConfigServiceOptions options = FileOptions(R"({"ui": {"k": 1}})");
    RemoteConfigService service(options, _stepper.Clock());
    auto fetchAndActivate = [&](double expiration) {
        Task<> fetch = service.FetchAsync(expiration);
        RunUntilDone(fetch);
        Task<bool> activate = service.ActivateAsync();
        RunUntilDone(activate);
    };

    fetchAndActivate(0.0);
    // The source now says 2, so the value seen after activation tells whether a fetch read the
    // file or reused the earlier result.
    WriteFile(options.source, R"({"ui": {"k": 2}})");
    _stepper.StepSeconds(1.0, 0.1);
    // The last good fetch is about 1 s old: within 3600 s it is reused and gives 1, but past 0.5 s
    // the file is read again and gives 2.
    fetchAndActivate(3600.0);
    EXPECT_EQ(service.GetAllValues().at("k"), "1");
    fetchAndActivate(0.5);
    EXPECT_EQ(service.GetAllValues().at("k"), "2");
}

TEST_F(RemoteConfigServiceTest, CancelledFetchEndsCancelled) {
    RemoteConfigService service(FileOptions(R"({"ui": {"k": 1}})", 5.0), _stepper.Clock());
    CancellationTokenSource source;

    Task<> fetch = service.FetchAsync(0.0, source.Token());
    // Two frames make 0.2 s of the 5 s latency, so the cancel reaches a fetch that is still
    // waiting.
    _stepper.Step(2, 0.1);
    source.Cancel();
    RunUntilDone(fetch);

    EXPECT_TRUE(fetch.IsCanceled());
    // Just rules out success; which other status a cancelled fetch leaves is not fixed here.
    EXPECT_NE(service.LastFetchStatus(), RemoteConfigFetchStatus::Success);
}

TEST_F(RemoteConfigServiceTest, ValuesKeepTheirTextFormAndNestedRecordsStayJson) {
    RemoteConfigService service(
        FileOptions(
            R"({"ui": {"s": "a b", "n": -3, "f": 0.25, "b": false, "r": {"order": [1, 2]}, "z": null}})"),
        _stepper.Clock());
    (void)service.SetDefaultsAsync({{"d", 0.1}, {"z", std::string("keep")}});

    Task<> fetch = service.FetchAsync(0.0);
    RunUntilDone(fetch);
    Task<bool> activate = service.ActivateAsync();
    RunUntilDone(activate);

    const auto values = service.GetAllValues();
    EXPECT_EQ(values.at("s"), "a b");
    EXPECT_EQ(values.at("n"), "-3");
    EXPECT_EQ(values.at("f"), "0.25");
    EXPECT_EQ(values.at("b"), "false");
    // A nested record is written back as compact JSON, without the spaces of the source.
    EXPECT_EQ(values.at("r"), R"({"order":[1,2]})");
    // A double takes its short form, not a long run of digits.
    EXPECT_EQ(values.at("d"), "0.1");
    EXPECT_EQ(values.at("z"), "keep") << "a null value leaves the key to its default";
}

TEST_F(RemoteConfigServiceTest, CallsAreJournaledWithoutAddressQueries) {
    RemoteConfigServiceOptions options;
    // Plain http is refused, so this fetch fails without a server and the journal still gets its
    // entries.
    options.source = "http://127.0.0.1/values.json?token=secret";
    options.dataFolder = _folder.Path();
    RemoteConfigService service(options, _stepper.Clock());

    (void)service.SetDefaultsAsync({{"k", true}});
    Task<> fetch = service.FetchAsync(0.0);
    RunUntilDone(fetch);

    const std::string journal = ReadFile(_folder.Path() / "remote_config_sdk.jsonl");
    EXPECT_NE(journal.find(R"("call":"set_defaults")"), std::string::npos);
    EXPECT_NE(journal.find(R"("status":"failure")"), std::string::npos);
    // The query of the address held this word. The two checks before it show that the calls were
    // recorded, so its absence means something.
    EXPECT_EQ(journal.find("secret"), std::string::npos);
}

TEST_F(RemoteConfigServiceTest, OptionsComeFromTheCommandLineElseTheDataFolderConfig) {
    const std::filesystem::path data = _folder.Path();

    EXPECT_EQ(RemoteConfigServiceOptions::Resolve(std::string("/a.json"), data).source, "/a.json");
    EXPECT_EQ(RemoteConfigServiceOptions::Resolve(std::nullopt, data).source, "") << "no config file";

    WriteFile(data / "remote_config.json", R"({"source": "rc/values.json", "latency_seconds": 0.5})");
    const RemoteConfigServiceOptions fromFile = RemoteConfigServiceOptions::Resolve(std::nullopt, data);
    EXPECT_EQ(fromFile.source, (data / "rc/values.json").string()) << "relative to the data folder";
    EXPECT_DOUBLE_EQ(fromFile.latencySeconds, 0.5);
    // The config file still exists at this point, and the command line overrides it.
    EXPECT_EQ(RemoteConfigServiceOptions::Resolve(std::string("/b.json"), data).source, "/b.json");

    WriteFile(data / "remote_config.json", R"({"source": "https://127.0.0.1/v.json"})");
    // A full address is kept as it stands and is not joined to the data folder like a relative
    // path.
    EXPECT_EQ(RemoteConfigServiceOptions::Resolve(std::nullopt, data).source, "https://127.0.0.1/v.json");

    WriteFile(data / "remote_config.json", "{broken");
    // A config that cannot be parsed gives the same empty source as a missing one.
    EXPECT_EQ(RemoteConfigServiceOptions::Resolve(std::nullopt, data).source, "");
}

}  // namespace
}  // namespace platform
