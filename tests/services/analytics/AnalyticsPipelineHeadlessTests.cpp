// The analytics pipeline as the app builds it: installers, SDK stand-ins writing JSON lines into
// the data folder, and SDK start-up objects that start the stand-ins and report (in place of the
// game's SDK initializers, which come with the SDK start-up).
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/info/build_info/BuildInfoAssetInstaller.h"
#include "app/info/identifier/VexmarIdentifierAssetInstaller.h"
#include "app/info/issues/IssuesCatchersInstallers.h"
#include "app/info/session/SessionInfoAssetInstaller.h"
#include "app/info/versions/AppVersionsHandlerAssetInstaller.h"
#include "platform/runner/App.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "services/analytics/app_info/IdentifierAnalyticsModuleInstaller.h"
#include "services/analytics/app_info/PlaytimeTrackerAppModuleInstaller.h"
#include "services/analytics/app_info/SessionInfoAnalyticsModuleInstaller.h"
#include "services/analytics/core/AnalyticsAssetInstaller.h"
#include "services/analytics/events/AttributionLevelProgressionAnalyticsWrapper.h"
#include "services/analytics/saves/TechnicalAnalytics.h"
#include "services/analytics/wrappers/AnalyticsSdkInstaller.h"
#include "services/analytics/wrappers/AnalyticsWrapperInstallers.h"
#include "services/analytics/wrappers/IAttributionSdkInitializer.h"
#include "services/support/LogCapture.h"
#include "services/support/StartingSdkInitializers.h"
#include "support/TempFolder.h"
#include "support/TestContainer.h"

namespace Dravik::Analytics {
namespace {
using namespace Testing;

// Copies the matching lines in file order, so index 0 is the earliest written. A line without a
// name counts as having an empty one and is skipped for the names asked for here.
std::vector<nlohmann::json> Named(const std::vector<nlohmann::json>& lines, std::string_view name) {
    std::vector<nlohmann::json> found;
    for (const auto& line : lines) {
        if (line.value("name", "") == name) {
            found.push_back(line);
        }
    }
    return found;
}

class AnalyticsPipelineHeadlessTest : public ::testing::Test {
protected:
    // Only binds; nothing is started until a test calls _test.Start(), so a test could still add
    // bindings of its own before that.
    void SetUp() override {
        auto& container = _test.Container();
        container.BindInstance(_data);
        InstallAnalyticsPipeline(container, 0.25);
        AppInfo::AppVersionsHandlerAssetInstaller().InstallBindings(container);
        // The two module installers are locals handed over by pointer. They live until SetUp
        // returns, which covers the InstallBindings call below.
        AppInfo::AnalyticsIssuesCatherModuleInstaller analyticsIssues;
        AppInfo::CloudIssuesCatherModuleInstaller cloudIssues;
        AppInfo::IssuesCatchersAssetInstaller({&analyticsIssues, &cloudIssues}).InstallBindings(container);
    }

    std::filesystem::path File(std::string_view name) const { return _folder.Path() / std::string(name); }

    // The declaration order matters: _data takes its path from _folder, so the folder has to come
    // first. Destruction runs backwards, so the container goes while the data folder, the
    // directory and the log capture still exist.
    services_testing::LogCapture _log;
    testing_support::TempFolder _folder;
    platform::DataFolder _data{_folder.Path()};
    testing_support::TestContainer _test;
};

TEST_F(AnalyticsPipelineHeadlessTest, StartedBackEndsWriteSessionTechnicalAndAppEventsWithCommonParameters) {
    auto& container = _test.Start();
    auto& technical = container.Resolve<TechnicalAnalytics>();

    // Sent while the SDKs are still starting: cached, then replayed once they report.
    technical.TrackTechnicalEvent("init_start");
    // Half a second goes past the 0.25 given to InstallAnalyticsPipeline in SetUp, so the next
    // event is sent after the start-up and the previous one before it. Both must end up in the
    // same file, in sending order.
    _test.StepSeconds(0.5);
    technical.TrackTechnicalEvent("init_finish");
    container.Resolve<AttributionLevelProgressionAnalyticsWrapper>().TryTrackAttributionLevelComplete(1,
                                                                                                      true);
    // This one log call is checked in three places below: as an "issue/error" app action, as a
    // "non_fatal" line in the cloud file and as the single captured error.
    platform::Log::Error("SessionInfoDataProvider", "SaveSessionInfo", "disk full");
    _test.Step();

    auto cloud = ReadLines(File(platform::CloudAnalyticsSdk::FileName));
    auto technicalEvents = Named(cloud, "technical");
    // Fatal on purpose, since the indexed reads below need both entries to exist.
    ASSERT_EQ(technicalEvents.size(), 2u);
    EXPECT_EQ(technicalEvents[0]["params"]["step_name"], "init_start");
    EXPECT_EQ(technicalEvents[0]["params"]["first_start"], "True");
    EXPECT_EQ(technicalEvents[0]["params"]["is_tester"], "false");
    // Counters are compared as JSON numbers, while the flags above are text, "True" with a capital
    // and "false" without. Only about half a second has been played, so playtime is still 0.
    EXPECT_EQ(technicalEvents[0]["params"]["playtime"], 0);
    EXPECT_EQ(technicalEvents[0]["params"]["session_number"], 1);
    EXPECT_EQ(technicalEvents[0]["params"]["day_number"], 1);
    EXPECT_EQ(technicalEvents[1]["params"]["step_name"], "init_finish");

    auto appActions = Named(cloud, "app_action");
    // The test itself triggers just the second action, through the logged error. The first,
    // "app_version_change", comes from the installed app parts and must be written ahead of it.
    ASSERT_EQ(appActions.size(), 2u);
    EXPECT_EQ(appActions[0]["params"]["id"], "app_version_change");
    EXPECT_EQ(appActions[1]["params"]["id"], "issue/error");
    EXPECT_EQ(appActions[1]["params"]["action"], "SessionInfoDataProvider");
    EXPECT_EQ(Named(cloud, "fib_low_value_0_01").size(), 1u);
    EXPECT_EQ(Named(cloud, "fib_low_value_0_05").size(), 1u);

    auto attribution = ReadLines(File(platform::AttributionSdk::FileName));
    // Exactly one line: the level completion reaches this back end, while the technical events and
    // app actions found in the cloud file do not.
    ASSERT_EQ(attribution.size(), 1u);
    EXPECT_EQ(attribution[0]["name"], "level_complete_1");
    EXPECT_EQ(attribution[0]["params"]["is_tester"], "false");
    // Nothing in this run is written for the social back end, so its file is not even created.
    EXPECT_FALSE(std::filesystem::exists(File(platform::SocialSdk::FileName)));

    int crashReports = 0;
    for (const auto& line : cloud) {
        // The lines are const, and const operator[] of the JSON library needs the key to exist, so
        // each cloud line must have a "type".
        crashReports += line["type"] == "non_fatal" ? 1 : 0;
    }
    EXPECT_EQ(crashReports, 1);
    // The one error is the one logged on purpose.
    EXPECT_EQ(_log.Count(platform::LogLevel::Error), 1);
    EXPECT_EQ(_log.Count(platform::LogLevel::Exception), 0);
}

}  // namespace
}  // namespace Dravik::Analytics
