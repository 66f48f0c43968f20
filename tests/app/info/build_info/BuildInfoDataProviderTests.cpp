/*
 * Checks how build information reaches the app through a provider that takes its record from a
 * source function, or from the build itself when no source is given. Lambdas stand in for the
 * source, so a full record, a missing one and a failing read can each be tried. Further tests
 * cover the text report of a record, including its packed time, and the lookup of environment
 * values with a fallback.
 */
#include "app/info/build_info/BuildInfoDataProvider.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "BuildInfoValues.h"
#include "app/info/build_info/BuildInfoDataCreator.h"
#include "app/support/LogCapture.h"

namespace Dravik::AppInfo {
namespace {

TEST(BuildInfoDataProviderTest, PrettyVersionAddsTheBuildServerAndFlags) {
    struct Case {
        std::string teamCity;
        bool debug;
        bool devTool;
        std::string pretty;
    };
    // A build server number adds _t and the number, a debug build adds _d and an enabled dev tool
    // adds _dt, in that order. An empty server number adds nothing, not even an underscore, so the
    // second row stays 1.4.2_57.
    const Case cases[] = {
        {"1203", true, true, "1.4.2_57_t1203_d_dt"},
        {"", false, false, "1.4.2_57"},
        {"", true, false, "1.4.2_57_d"},
    };
    for (const Case& c : cases) {
        BuildInfoDataProvider provider([&] {
            BuildInfoData data;
            data.BuildVersion = "1.4.2";
            data.BuildNumber = "57";
            data.TeamCityBuildNumber = c.teamCity;
            data.IsDebugBuild = c.debug;
            data.IsDevToolEnabled = c.devTool;
            return std::optional<BuildInfoData>(data);
        });
        EXPECT_TRUE(provider.IsLoadedFromBuild());
        EXPECT_EQ(provider.GetPrettyVersion(), c.pretty);
    }
}

TEST(BuildInfoDataProviderTest, WithoutTheBuildsRecordItIsMadeFromTheRunningApp) {
    BuildInfoDataProvider provider([] { return std::optional<BuildInfoData>(); });
    EXPECT_FALSE(provider.IsLoadedFromBuild());
    EXPECT_EQ(provider.Data().BuildVersion, BREVOK_VERSION);
    EXPECT_TRUE(provider.Data().BuildNumber.empty());
    EXPECT_FALSE(provider.Data().IsDebugBuild);
    EXPECT_FALSE(provider.Data().IsDevToolEnabled);
    // The underscore between version and build number is written even when the number is empty, so
    // the text ends in it.
    EXPECT_EQ(provider.GetPrettyVersion().back(), '_');
}

TEST(BuildInfoDataProviderTest, FailedReadIsLoggedAndFallsBack) {
    app::tests::LogCapture log;
    // This source throws instead of returning nothing. The provider has to catch that, log the
    // message and still offer the running app's version.
    BuildInfoDataProvider provider(
        []() -> std::optional<BuildInfoData> { throw std::runtime_error("unreadable"); });
    EXPECT_EQ(provider.Data().BuildVersion, BREVOK_VERSION);
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "BuildInfoDataProvider->LoadData: unreadable"));
}

TEST(BuildInfoDataProviderTest, BuildsOwnRecordCarriesTheConfigureTimeValues) {
    BuildInfoDataProvider provider;
    const BuildInfoData& data = provider.Data();
    EXPECT_TRUE(provider.IsLoadedFromBuild());
    EXPECT_EQ(data.BuildVersion, BREVOK_VERSION);
    EXPECT_EQ(data.BuildNumber, std::to_string(BREVOK_BUILD_NUMBER));
    EXPECT_EQ(data.BuildProjectName, "brevok");
    // A universal-kind packed value of a time after 2020.
    EXPECT_EQ(data.BuildTime >> 62, 1);
    // The mask drops the two kind bits on top, so the bound is compared with the ticks alone.
    EXPECT_GT(data.BuildTime & ((std::int64_t{1} << 62) - 1), 637'134'336'000'000'000);
    // Data() can still be called after unloading, but the record it returns has an empty version.
    provider.Unload();
    EXPECT_TRUE(provider.Data().BuildVersion.empty());
}

TEST(BuildInfoDataTest, ReportListsTheFieldsInSections) {
    BuildInfoData data;
    data.BuildCompany = "C";
    data.BuildVersion = "1.0";
    data.BuildTime = BuildInfoDataCreator::PackUniversalTime(1709622489);  // 2024-03-05 07:08:09 UTC
    data.IsDebugBuild = true;
    EXPECT_EQ(data.ToString(),
              "AppInfo:\nCompany: C\nProjectName: \nAppId: \nBuildInfo:\nBuildVersion: 1.0\nBuildNumber: \n"
              "BuildEngineVersion: \nBuildTime: 2024-03-05 07:08:09Z\nDebug:\nIsDebugBuild: True\n"
              "IsDevToolEnabled: False\nCI:\nCIProjectName: \nCIBuildConfName: \nCIBuildNumber: ");
}

TEST(BuildInfoDataCreatorTest, EnvironmentValuesThatAreEmptyCountAsMissing) {
    setenv("BREVOK_TEST_EMPTY", "", 1);
    setenv("BREVOK_TEST_SET", "x", 1);
    std::string value;
    EXPECT_FALSE(BuildInfoDataCreator::TryGetEnvironmentValue("BREVOK_TEST_EMPTY", value, "fallback"));
    EXPECT_EQ(value, "fallback");
    EXPECT_TRUE(BuildInfoDataCreator::TryGetEnvironmentValue("BREVOK_TEST_SET", value));
    EXPECT_EQ(value, "x");
    EXPECT_FALSE(BuildInfoDataCreator::TryGetEnvironmentValue("BREVOK_TEST_UNSET_NAME", value));
}

}  // namespace
}  // namespace Dravik::AppInfo
