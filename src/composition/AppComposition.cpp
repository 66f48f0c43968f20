#include "composition/AppComposition.h"

#include <memory>
#include <vector>

#include "app/ab_tests/ABTestingAssetInstaller.h"
#include "app/balance/CsvSheetsParsingAssetInstaller.h"
#include "app/grid/GridPhysicsInstaller.h"
#include "app/grid/SquaredGrid.h"
#include "app/info/build_info/BuildInfoAssetInstaller.h"
#include "app/info/session/SessionInfoAssetInstaller.h"
#include "app/loading/AppConfigsSceneAssetInstaller.h"
#include "app/random/RunSeed.h"
#include "app/remote_configs/CloudRemoteConfigsModuleInstaller.h"
#include "app/remote_configs/PrefsRemoteConfigsModuleInstaller.h"
#include "app/remote_configs/RemoteConfigsAsset.h"
#include "app/remote_configs/RemoteConfigsAssetInstaller.h"
#include "app/remote_configs/RemoteConfigsOnFirstSessionDetectorModuleInstaller.h"
#include "composition/demo/DemoFlow.h"
#include "platform/core/Log.h"
#include "platform/sdk/RemoteConfigService.h"

namespace project {

void ComposeApp(platform::App& app, std::string appVersion) {
    namespace RemoteConfigs = Quenby::RemoteConfigs;
    namespace BalanceSheets = Quenby::BalanceSheets;

    if (app.RunOptions().seed) {
        app::RunSeed::Apply(*app.RunOptions().seed);
    }
    auto asset = std::make_shared<RemoteConfigs::RemoteConfigsAsset>();
    if (!RemoteConfigs::RemoteConfigsAsset::TryLoadShipped(app.GetAssets().Root(), *asset)) {
        platform::Log::Error("AppComposition", "ComposeApp", "the shipped remote configs could not be read");
    }
    platform::RemoteConfigServiceOptions serviceOptions =
        platform::RemoteConfigServiceOptions::Resolve(app.RunOptions().remoteConfig, app.Data().path);
    std::filesystem::path dataFolder = app.Data().path;
    // Grids made from templates get the project's overlap query through Construct.
    app::SquaredGrid::Register(app.Registry());
    app.Injectors().Add<app::SquaredGrid>();

    app.Project().AddInstaller(
        [asset, serviceOptions, appVersion, dataFolder](platform::di::Container& container) {
            std::vector<std::unique_ptr<RemoteConfigs::BaseRemoteConfigsModuleInstaller>> modules;
            modules.push_back(std::make_unique<RemoteConfigs::PrefsRemoteConfigsModuleInstaller>());
            modules.push_back(std::make_unique<RemoteConfigs::CloudRemoteConfigsModuleInstaller>(
                asset->CloudProvider, serviceOptions));
            modules.push_back(
                std::make_unique<RemoteConfigs::RemoteConfigsOnFirstSessionDetectorModuleInstaller>());
            RemoteConfigs::RemoteConfigsAssetInstaller(asset->Consumers, std::move(modules), appVersion)
                .InstallBindings(container);
            Dravik::ABTesting::ABTestingAssetInstaller().InstallBindings(container);
            // Feature parsers join as their subsystems land; until then every feature keeps
            // its built-in values.
            BalanceSheets::CsvSheetsParsingAssetInstaller(BalanceSheets::CsvSheetParsers{}, {dataFolder})
                .InstallBindings(container);
            Loading::AppConfigsSceneAssetInstaller().InstallBindings(container);
            Dravik::AppInfo::BuildInfoAssetInstaller().InstallBindings(container);
            Dravik::AppInfo::SessionInfoAssetInstaller({}, {}).InstallBindings(container);
            app::GridPhysicsInstaller().InstallBindings(container);
        });
}

platform::Game ComposeGame(std::string appVersion) {
    platform::Game game;
    game.compose = [appVersion](platform::App& app) { ComposeApp(app, appVersion); };
    game.firstFlow = [](platform::App& app) -> std::unique_ptr<platform::GameFlow> {
        return std::make_unique<DemoFlow>(app);
    };
    return game;
}

}  // namespace project
