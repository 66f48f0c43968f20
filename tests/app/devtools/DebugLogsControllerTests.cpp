// The log level of a development run: the config's levels load by name, the module makes the
// controller at start with the config's level applied, and the filter it sets lets through, on the
// log's output, what a developer picking that level expects (the level maps by name, Log to info).
#include "app/devtools/DebugLogsController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/devtools/DebugLogsConfig.h"
#include "app/devtools/DebugLogsDevToolModuleInstaller.h"
#include "platform/assets/Assets.h"
#include "platform/store/Json.h"
#include "support/LogCapture.h"
#include "support/TestContainer.h"

namespace app {
namespace {

// The filter level is global to the process, so the fixture saves it before each test and puts it
// back afterwards. Otherwise a test ending on Exception would silence lower messages in whatever
// runs next.
class DebugLogsControllerTest : public ::testing::Test {
protected:
    void SetUp() override { _filter = platform::Log::FilterLevel(); }
    void TearDown() override { platform::Log::SetFilterLevel(_filter); }

    // The levels that reach the log's output, of one message at each.
    static std::vector<std::string> Printed() {
        // Capturing redirects the process's stderr until GetCapturedStderr ends it. The two calls
        // must stay paired, and captures cannot be nested.
        testing::internal::CaptureStderr();
        platform::Log::Info("Probe", "Write", "info line");
        platform::Log::Warning("Probe", "Write", "warning line");
        platform::Log::Error("Probe", "Write", "error line");
        platform::Log::Assert("Probe->Write: assert line");
        platform::Log::Exception("Probe->Write: exception line");
        const std::string output = testing::internal::GetCapturedStderr();
        std::vector<std::string> printed;
        // Searching for the level together with " line" matches the message text and not a level
        // name that the log may print itself. The result follows the order of this list, which is
        // why the expected lists use the same order.
        for (const char* level : {"info", "warning", "error", "assert", "exception"}) {
            if (output.find(std::string(level) + " line") != std::string::npos) {
                printed.emplace_back(level);
            }
        }
        return printed;
    }

private:
    platform::LogLevel _filter = platform::LogLevel::Info;
};

TEST_F(DebugLogsControllerTest, EachLevelLetsThroughWhatItsNameSays) {
    struct Case {
        LogType level;
        std::vector<std::string> printed;
    };
    // Each level is a threshold that lets itself and everything more severe through. Log passes
    // all five messages, Warning drops info, and Exception leaves only its own.
    const Case cases[] = {
        {LogType::Log, {"info", "warning", "error", "assert", "exception"}},
        {LogType::Warning, {"warning", "error", "assert", "exception"}},
        {LogType::Error, {"error", "assert", "exception"}},
        {LogType::Assert, {"assert", "exception"}},
        {LogType::Exception, {"exception"}},
    };
    DebugLogsConfig config;
    DebugLogsController controller(config);
    for (const Case& c : cases) {
        // A new list and subscription per case keep earlier notifications out. The callback holds
        // a reference to the list, so it is unsubscribed before the list goes out of scope at the
        // end of the round.
        std::vector<LogType> raised;
        const platform::SubscriptionId id =
            controller.LogTypeChanged.Subscribe([&raised](LogType level) { raised.push_back(level); });

        controller.SetLogsLevel(c.level);
        const std::vector<std::string> printed = Printed();
        controller.LogTypeChanged.Unsubscribe(id);

        EXPECT_EQ(printed, c.printed) << LogTypeName(c.level);
        EXPECT_EQ(controller.CurrentLogType(), c.level);
        // Exactly one notification per SetLogsLevel call, carrying the new level.
        EXPECT_EQ(raised, std::vector<LogType>{c.level});
    }
}

TEST_F(DebugLogsControllerTest, TheModuleMakesTheControllerAtStartWithTheConfigsReleaseLevel) {
    // Three different levels make it visible which one is applied: only _releaseLogType can lead
    // to Warning. The nested braces become a JSON object because every inner pair starts with a
    // string.
    const nlohmann::json record = {
        {"_logType", "Log"}, {"_releaseLogType", "Warning"}, {"_editorLogType", "Error"}};
    testing_support::TestContainer test;
    DebugLogsDevToolModuleInstaller(DebugLogsConfig::Load(record, "test")).Install(test.Container());

    test.Start();

    // This has to come before the first Resolve. Resolving could itself create the controller and
    // hide that Start had not.
    EXPECT_EQ(platform::Log::FilterLevel(), platform::LogLevel::Warning)
        << "made and applied without a resolve";
    EXPECT_EQ(test.Container().Resolve<DebugLogsController>().CurrentLogType(), LogType::Warning);
    // The editor level is loaded and kept in the config but does not affect the filter in this
    // run.
    EXPECT_EQ(test.Container().Resolve<DebugLogsConfig>().EditorLogType(), LogType::Error);
}

TEST(DebugLogsConfigTest, LevelsLoadByNameAndBadValuesKeepLogWithAWarning) {
    struct Case {
        nlohmann::json record;
        LogType release;
        const char* warning;
    };
    // Bad input never stops the load: a wrong name, a number, an unknown key or a root that is not
    // an object each leave the level at Log and give a warning. A null warning marks the one case
    // that must load silently.
    const Case cases[] = {
        {{{"_releaseLogType", "Exception"}}, LogType::Exception, nullptr},
        {{{"_releaseLogType", "Info"}}, LogType::Log, "\"_releaseLogType\" is not a log level's name"},
        {{{"_releaseLogType", 2}}, LogType::Log, "\"_releaseLogType\" is not a log level's name"},
        {{{"_filter", "Error"}}, LogType::Log, "unknown key \"_filter\""},
        {nlohmann::json::array(), LogType::Log, "not an object"},
    };
    for (const Case& c : cases) {
        // The capture is made anew for each case, so a warning from an earlier record cannot
        // satisfy a later check.
        testing_support::LogCapture log;
        const DebugLogsConfig config = DebugLogsConfig::Load(c.record, "debug_logs.json");

        EXPECT_EQ(config.GetLogType(), c.release) << c.record.dump();
        if (c.warning == nullptr) {
            EXPECT_TRUE(log.Warnings().empty()) << c.record.dump();
        } else {
            EXPECT_TRUE(log.AnyWarningContains(c.warning)) << c.record.dump();
            EXPECT_TRUE(log.AnyWarningContains("debug_logs.json")) << "names its source";
        }
    }
}

TEST(DebugLogsConfigTest, TheShippedConfigLoadsCleanlyWithEveryLevelLog) {
    nlohmann::json record;
    // An assertion, since checking the levels makes no sense if the file could not be read or
    // parsed.
    ASSERT_TRUE(platform::Json::TryParseFile(
        (platform::Assets::DefaultRoot() / "configs" / "debug_logs.json").string(), record));
    // Capturing starts after the file has been read, so only warnings from Load itself are
    // counted.
    testing_support::LogCapture log;

    const DebugLogsConfig config = DebugLogsConfig::Load(record, DebugLogsConfig::Key);

    EXPECT_TRUE(log.Warnings().empty());
    EXPECT_EQ(config.GetLogType(), LogType::Log);
    EXPECT_EQ(config.ReleaseLogType(), LogType::Log);
    EXPECT_EQ(config.EditorLogType(), LogType::Log);
}

}  // namespace
}  // namespace app
