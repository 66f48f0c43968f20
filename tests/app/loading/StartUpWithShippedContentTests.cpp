#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "BuildInfoValues.h"
#include "app/ab_tests/ABTestingAssetInstaller.h"
#include "app/ab_tests/ABTestingController.h"
#include "app/balance/BalanceTestSheets.h"
#include "app/balance/CsvSheetsParsingAssetInstaller.h"
#include "app/balance/ShippedBalanceSheets.h"
#include "app/features/FeatureConfigWrapper.h"
#include "app/features/FeatureRemoteConfig.h"
#include "app/features/FeatureRemoteConfigData.h"
#include "app/loading/AppConfigsSceneAssetInstaller.h"
#include "app/loading/AppConfigsSceneController.h"
#include "app/remote_configs/CloudRemoteConfigsModuleInstaller.h"
#include "app/remote_configs/ICloudSdkInitializer.h"
#include "app/remote_configs/IRemoteConfigsProvider.h"
#include "app/remote_configs/PrefsRemoteConfigsModuleInstaller.h"
#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "app/remote_configs/RemoteConfigsAsset.h"
#include "app/remote_configs/RemoteConfigsAssetInstaller.h"
#include "app/remote_configs/RemoteConfigsExtensions.h"
#include "app/remote_configs/RemoteConfigsOnFirstSessionDetectorModuleInstaller.h"
#include "app/remote_configs/RemoteConfigsStateProvider.h"
#include "app/remote_configs/RemoteConfigsTestSupport.h"
#include "platform/async/SharedLazyTask.h"
#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/di/Container.h"
#include "platform/di/Installer.h"
#include "platform/di/ProjectContext.h"
#include "support/TempFolder.h"
#include "support/TestContainer.h"
#include <BrevokSourceDir.h>

namespace project::Loading {
namespace {

using namespace Quenby;
using balance_testing::TestMetaConfig;
using balance_testing::TestMetaParser;

std::filesystem::path AssetsFolder() {
    const char* fromTestRun = std::getenv("BREVOK_ASSETS");
    return fromTestRun != nullptr ? std::filesystem::path(fromTestRun)
                                  : std::filesystem::path(BREVOK_SOURCE_DIR) / "assets";
}

// The cloud SDK as the SDK start-up leaves it when it started.
class StartedCloudSdk final : public RemoteConfigs::ICloudSdkInitializer {
public:
    [[nodiscard]] bool IsInitializedSuccess() const override { return true; }
};

// The start-up steps "remote_configs" and "app_configs" on the shipped content, bound the way the
// app binds them, with the meta sheet read by a stand-in of its feature parser.
class StartUpWithShippedContentTest : public ::testing::Test {
protected:
    void Build(platform::RemoteConfigServiceOptions serviceOptions) {
        RemoteConfigs::RemoteConfigsAsset asset;
        ASSERT_TRUE(RemoteConfigs::RemoteConfigsAsset::TryLoadShipped(AssetsFolder(), asset));
        platform::di::Container& container = _test.Container();
        container.BindInstance(_config);
        container.BindInstance<RemoteConfigs::ICloudSdkInitializer>(_cloudSdk);

        std::vector<std::unique_ptr<RemoteConfigs::BaseRemoteConfigsModuleInstaller>> modules;
        modules.push_back(std::make_unique<RemoteConfigs::PrefsRemoteConfigsModuleInstaller>());
        modules.push_back(std::make_unique<RemoteConfigs::CloudRemoteConfigsModuleInstaller>(
            asset.CloudProvider, serviceOptions));
        modules.push_back(
            std::make_unique<RemoteConfigs::RemoteConfigsOnFirstSessionDetectorModuleInstaller>());
        RemoteConfigs::RemoteConfigsAssetInstaller(asset.Consumers, std::move(modules), BREVOK_VERSION)
            .InstallBindings(container);
        Dravik::ABTesting::ABTestingAssetInstaller().InstallBindings(container);

        BalanceSheets::CsvSheetParserConfig meta;
        ASSERT_TRUE(BalanceSheets::TryFindShippedSheet("meta", meta));
        BalanceSheets::CsvSheetParsers parsers;
        parsers.All.push_back(std::make_shared<TestMetaParser>("MetaCsvSheetParser", meta));
        BalanceSheets::CsvSheetsParsingAssetInstaller(parsers, {_data.Path()}).InstallBindings(container);
        AppConfigsSceneAssetInstaller().InstallBindings(container);
        _test.Start();
    }

    void Finish(const platform::Task<bool>& task) {
        for (int i = 0; i < 5000 && task.Status() == platform::TaskStatus::Pending; ++i) {
            _test.Step(1, 0.02);
            if (task.Status() == platform::TaskStatus::Pending) {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        }
        ASSERT_TRUE(task.IsCompleted());
    }

    void RunStartUp() {
        Finish(_test.Container().Resolve<RemoteConfigs::IRemoteConfigsProvider>().InitializeAsync());
        Finish(_test.Container().Resolve<AppConfigsSceneController>().InitializeAsync());
    }

    RemoteConfigs::RemoteConfigStorageManager& Storage(std::string_view id) {
        return *_test.Container().Resolve<RemoteConfigs::RemoteConfigStorageManagers>().Find(id);
    }

    remote_configs_testing::LogRecorder _log;
    testing_support::TempFolder _data;
    TestMetaConfig _config;
    StartedCloudSdk _cloudSdk;
    testing_support::TestContainer _test;
};

TEST_F(StartUpWithShippedContentTest, WithoutARemoteServiceTheGameRunsOnItsDefaultsAndDefaultPages) {
    Build({});

    RunStartUp();

    EXPECT_EQ(_test.Container().Resolve<RemoteConfigs::RemoteConfigsStateProvider>().CurrentState(),
              RemoteConfigs::EStoragesState::Saved);
    EXPECT_TRUE(_test.Container().Resolve<AppConfigsSceneController>().IsInitialized());
    ASSERT_EQ(_config.softRate.size(), 11u);
    EXPECT_EQ(_config.softRate.back(), (std::pair<int, int>{100, 340}));
    EXPECT_FLOAT_EQ(_config.loseFactor, 0.3f);
    EXPECT_EQ(_config.formula.type, balance_testing::EExtrapolationType::LINEAR);
    EXPECT_TRUE(std::filesystem::exists(_data.Path() / "balance" / "meta" / "soft_rate.csv"));
    RemoteConfigs::FeatureRemoteConfigData local{false, true, 99};
    RemoteConfigs::FeatureRemoteConfig reader(Storage("meta"), "meta_daily_spins_enabled",
                                              "meta_daily_spins_activate_from_level");
    EXPECT_EQ(RemoteConfigs::FeatureConfigWrapper(local, reader).ActivateFromLevel(), 8);
    EXPECT_EQ(_log.Count(platform::LogLevel::Error), 0);
}

TEST_F(StartUpWithShippedContentTest, FetchedValuesAndPagesReachTheFeatures) {
    const std::string page =
        balance_testing::Pack("id,lose_soft_rate_factor,win_reward_multiplier\nmain,0.9,5\n");
    remote_configs_testing::WriteTextFile(
        _data.Path() / "remote.json",
        std::string(R"({"ui": {"rc_min_app_version": ")") + BREVOK_VERSION +
            R"("}, "meta": {"meta_daily_spins_activate_from_level": 2}, "ab_test": {"ab_test": "t1", "ab_test_group": "b"},)"
            R"( "balance": {"balance_meta_level_rewards": ")" +
            page + R"("}})");
    platform::RemoteConfigServiceOptions options;
    options.source = (_data.Path() / "remote.json").string();
    Build(options);

    RunStartUp();

    EXPECT_EQ(_test.Container().Resolve<RemoteConfigs::RemoteConfigsStateProvider>().CurrentState(),
              RemoteConfigs::EStoragesState::Remote);
    EXPECT_FLOAT_EQ(_config.loseFactor, 0.9f);
    EXPECT_EQ(_config.winMultiplier, 5);
    EXPECT_EQ(_config.softRate.size(), 11u) << "pages the fetch did not change keep their default text";
    EXPECT_EQ(RemoteConfigs::RemoteConfigsExtensions::GetInt(Storage("meta"),
                                                             "meta_daily_spins_activate_from_level"),
              2);
    EXPECT_EQ(_test.Container().Resolve<Dravik::ABTesting::ABTestingController>().AbTest(), "t1");
    EXPECT_TRUE(_test.Store().HasKey("rc_balance"));
    EXPECT_EQ(_log.Count(platform::LogLevel::Error), 0);
}

}  // namespace
}  // namespace project::Loading
