/*
 * Declares the campaign's services in a dependency container and lists the parsers for its two
 * balance sheets. InstallBindings runs five smaller installers on one container, and that
 * container is all they share besides the asset keys. The config singletons come from factories
 * that go through LoadConfig, so the JSON is read when the container runs a factory, not in an
 * installer's own body. SheetParsers stands apart: it needs no container and hands its parsers to
 * the caller to run.
 */
#include "battle/installers/CampaignInstaller.h"

#include <string_view>

#include <nlohmann/json.hpp>

#include "app/balance/ShippedBalanceSheets.h"
#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "battle/campaign/CampaignCsvSheetParser.h"
#include "battle/debug/DebugsAssetInstaller.h"
#include "battle/levels/IUILevelsRemoteConfigs.h"
#include "battle/levels/LevelController.h"
#include "battle/levels/LevelSystem.h"
#include "battle/levels/LevelTemplateFactory.h"
#include "battle/levels/LevelsConfigs.h"
#include "battle/levels/LevelsConfigsProvider.h"
#include "battle/levels/LevelsContainer.h"
#include "battle/levels/LevelsDebugConfig.h"
#include "battle/levels/LevelsFunnelController.h"
#include "battle/levels/LevelsRemoteConfigs.h"
#include "battle/levels/LevelsStagesRewardsConfig.h"
#include "battle/levels/StageDifficultyDataProvider.h"
#include "battle/meta/MetaConfig.h"
#include "battle/meta/MetaController.h"
#include "battle/meta/MetaCsvSheetParser.h"
#include "battle/meta/SoftByLevelRewardCalculator.h"
#include "battle/meta/SoftRateProvider.h"
#include "battle/progress/IDailyOperationsLevelSystem.h"
#include "battle/progress/ILevelProvider.h"
#include "battle/progress/IPvpLevelsSystem.h"
#include "battle/stats/IRoleStatsController.h"
#include "battle/stats/IUpgradeValuesController.h"
#include "platform/assets/Assets.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/loop/FrameLoop.h"

namespace brevok::Gameplays {
namespace {

// Two factories read this one asset, and both also pass the key on to Load beside the JSON.
constexpr std::string_view LevelsConfigKey = "configs/levels";
constexpr std::string_view MetaConfigKey = "configs/meta";

// The JSON of a config asset; an empty object (logged) when it does not load.
nlohmann::json LoadConfig(platform::di::Container& container, std::string_view key) {
    // Resolved when a factory runs, so the keyed assets may be bound after this installer but must
    // be there before the first config is requested.
    platform::Assets& assets = container.Resolve<platform::Assets>();
    std::shared_ptr<const platform::Asset> asset = assets.Load(key);
    // A missing asset does not stop creation: the config's Load then runs on an empty object and
    // the singleton still exists. This path returns before Release, which pairs with a successful
    // Load only.
    if (!asset) {
        platform::Log::Error("CampaignInstaller", "LoadConfig",
                             "no config asset \"" + std::string(key) + "\"");
        return nlohmann::json::object();
    }
    // The document is taken by value before the key is released, so the returned JSON does not
    // depend on the asset staying loaded.
    nlohmann::json document = asset->Json();
    assets.Release(key);
    return document;
}

}  // namespace

// Each installer is a temporary that lives for one statement. The factories they bind capture
// nothing, so none of them refers back to a destroyed installer.
void CampaignInstaller::InstallBindings(platform::di::Container& container) {
    LevelsConfigsAssetInstaller().InstallBindings(container);
    MetaConfigAssetInstaller().InstallBindings(container);
    DebugsAssetInstaller().InstallBindings(container);
    LevelsAssetInstaller().InstallBindings(container);
    MetaAssetInstaller().InstallBindings(container);
}

std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>> CampaignInstaller::SheetParsers() {
    std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>> parsers;
    // One variable serves both lookups; it is read only in the branch where the lookup just before
    // it succeeded.
    Quenby::BalanceSheets::CsvSheetParserConfig sheet;
    if (Quenby::BalanceSheets::TryFindShippedSheetOrLog("campaign", "CampaignInstaller", sheet)) {
        parsers.push_back(std::make_shared<CampaignCsvSheetParser>(sheet));
    }
    // Independent of the campaign lookup: with only the meta sheet listed the result holds one
    // parser, with neither it is empty. When both are found, campaign comes first.
    if (Quenby::BalanceSheets::TryFindShippedSheetOrLog("meta", "CampaignInstaller", sheet)) {
        parsers.push_back(std::make_shared<MetaCsvSheetParser>(sheet));
    }
    return parsers;
}

void LevelsConfigsAssetInstaller::InstallBindings(platform::di::Container& container) {
    container.Bind<LevelsConfigs>()
        .FromFactory([](platform::di::Container& c) {
            auto configs = std::make_unique<LevelsConfigs>();
            configs->Load(LoadConfig(c, LevelsConfigKey), LevelsConfigKey);
            return configs;
        })
        .AsSingle();
    // Makes its own LoadConfig call rather than sharing the one above, so neither singleton
    // depends on the other having been created first.
    container.Bind<LevelsContainer>()
        .FromFactory([](platform::di::Container& c) {
            auto levels = std::make_unique<LevelsContainer>();
            levels->Load(LoadConfig(c, LevelsConfigKey), LevelsConfigKey);
            return levels;
        })
        .AsSingle();
    // The reward sets come from the campaign sheet only.
    container.Bind<LevelsStagesRewardsConfig>().AsSingle();
}

void MetaConfigAssetInstaller::InstallBindings(platform::di::Container& container) {
    container.Bind<MetaConfig>()
        .FromFactory([](platform::di::Container& c) {
            auto config = std::make_unique<MetaConfig>();
            config->Load(LoadConfig(c, MetaConfigKey), MetaConfigKey);
            return config;
        })
        .AsSingle();
}

void LevelsAssetInstaller::InstallBindings(platform::di::Container& container) {
    // NonLazy creates the service without waiting for a request. LevelController needs that
    // because it works by subscribing to level announcements, and it would miss them if it were
    // made only when somebody asked for it.
    container.BindInterfacesAndSelfTo<LevelController>().AsSingle().NonLazy();
    container.Bind<LevelsFunnelController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<LevelSystem>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<StageDifficultyDataProvider>().AsSingle().NonLazy();
    container.Bind<LevelsConfigsProvider>().AsSingle();
    container.Bind<LevelsRemoteConfigs>().AsSingle();
}

void MetaAssetInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesAndSelfTo<MetaController>().AsSingle();
    container.Bind<SoftRateProvider>().AsSingle();
    container.Bind<SoftByLevelRewardCalculator>().AsSingle();
}

}  // namespace brevok::Gameplays
