/*
 * Wires the whole program together: it loads the shipped configs, registers the UI component types
 * and lists the installers that bind services into the containers. ComposeGame wraps this work in
 * callbacks, and ComposeApp does it once it is given an app. The project installers go from the
 * app's base services through the devices and the feature seams to the battle and then the menu,
 * and some features depend on that order because an earlier binding answers a later one's
 * question. Scene installers come last and add what belongs to a single scene. Run options such as
 * the seed, headless mode and the developer panel are read here and passed on to the installers
 * that need them.
 */
#include "composition/AppComposition.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "abilities/bonuses/tutorials/SelectBonusTutorialAssetInstaller.h"
#include "abilities/bonuses/ui/BonusesUiComponents.h"
#include "abilities/leader/AbilitiesGameplayModuleInstaller.h"
#include "abilities/leader/AbilityDurationTimer.h"
#include "abilities/leader/LeaderAbilityService.h"
#include "abilities/leader/debug/AbilitiesDevLog.h"
#include "abilities/leader/ui/AbilitiesUiComponents.h"
#include "abilities/skills/RebornAfterDieFXConfig.h"
#include "abilities/skills/SkillsGameplayModuleInstaller.h"
#include "abilities/skills/SkillsViewsInstaller.h"
#include "app/ab_tests/ABTestingAssetInstaller.h"
#include "app/balance/CsvSheetsParsingAssetInstaller.h"
#include "app/components/DevToolObjectToolsStateChecker.h"
#include "app/connectivity/ConnectivityDevTool.h"
#include "app/connectivity/InternetCheckHandler.h"
#include "app/devtools/UICanvasGroupVisibleDevListener.h"
#include "app/devtools/UICanvasVisibleDevListener.h"
#include "app/devtools/UICanvasesVisibleDevToolInstaller.h"
#include "app/grid/GridPhysicsInstaller.h"
#include "app/grid/SquaredGrid.h"
#include "app/info/build_info/BuildInfoAssetInstaller.h"
#include "app/info/identifier/VexmarIdentifierAssetInstaller.h"
#include "app/info/issues/IssuesCatchersInstallers.h"
#include "app/info/session/SessionInfoAssetInstaller.h"
#include "app/info/versions/AppVersionsHandlerAssetInstaller.h"
#include "app/loading/AppConfigsSceneAssetInstaller.h"
#include "app/loading/AppInitializationAssetInstaller.h"
#include "app/project/ProjectConfig.h"
#include "app/project/ProjectContextInstaller.h"
#include "app/project/SceneContextInstaller.h"
#include "app/random/RunSeed.h"
#include "app/remote_configs/CloudRemoteConfigsModuleInstaller.h"
#include "app/remote_configs/PrefsRemoteConfigsModuleInstaller.h"
#include "app/remote_configs/RemoteConfigsAsset.h"
#include "app/remote_configs/RemoteConfigsAssetInstaller.h"
#include "app/remote_configs/RemoteConfigsOnFirstSessionDetectorModuleInstaller.h"
#include "battle/analytics/GameplayAnalyticsInstaller.h"
#include "battle/buildings/BuildingPackScaleSetter.h"
#include "battle/commands/BattleCommands.h"
#include "battle/core/BattleRandom.h"
#include "battle/debug/AutoplayBattleStatsRecorder.h"
#include "battle/debug/BattleDevAutoplay.h"
#include "battle/debug/BattleStateDigest.h"
#include "battle/debug/GameplayCompleteSimulator.h"
#include "battle/events/BuildingsEventsBus.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/input/BattleInputInstaller.h"
#include "battle/installers/BattleViewsInstaller.h"
#include "battle/installers/CampaignInstaller.h"
#include "battle/installers/FightersAssetInstaller.h"
#include "battle/installers/GameplayContextInstaller.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelController.h"
#include "battle/partial_move/PartialMoveGameplayModuleInstaller.h"
#include "battle/progress/GameplayDataController.h"
#include "battle/reinforcements/FightersReinforcement.h"
#include "battle/stacking/VisualStackingSheet.h"
#include "battle/state/BattleClock.h"
#include "battle/state/GameplayStateController.h"
#include "battle/stats/StatsController.h"
#include "battle/tutorials/LevelTutorialAssetInstaller.h"
#include "battle/tutorials/UILevelTutorialPopup.h"
#include "battle/ui/BattleUiComponents.h"
#include "battle/waves/FightersWaveSpawner.h"
#include "battle_rules/mechanics/ui/BattleMechanicsUiComponents.h"
#include "battle_rules/modifiers/BattleModifiersGameplayModuleInstaller.h"
#include "battle_rules/modifiers/BattleModifiersUiComponents.h"
#include "battle_rules/modifiers/BombsWarningView.h"
#include "battle_rules/modifiers/OrbitalStrikeWarningView.h"
#include "battle_rules/modifiers/debug/UIBattleRulesDevButton.h"
#include "battle_rules/objectives/battle_royale/BattleRoyaleComponents.h"
#include "battle_rules/objectives/gold_rush/GoldRushComponents.h"
#include "composition/abilities/AbilitiesBridges.h"
#include "composition/albums/AlbumsBindings.h"
#include "composition/battle/BattleLoopBindings.h"
#include "composition/battle/BattleMechanicsBindings.h"
#include "composition/battle/BattleSkinsSource.h"
#include "composition/battle/BotsBindings.h"
#include "composition/battle/BotsSheet.h"
#include "composition/battle/CombatObjectivesBindings.h"
#include "composition/battle/LevelTutorialPopupSpawner.h"
#include "composition/menu/GameTutorialsBindings.h"
#include "composition/menu/TutorialsDevLog.h"
#include "menu/shell/BackButtonWrapper.h"
#include "menu/tutorials/view/UITutorialView.h"
#include "platform/ui/BackButtonService.h"
#include "menu/tutorials/dev/UITutorialsDevButton.h"
#include "composition/core_upgrades/CoreUpgradesBindings.h"
#include "composition/daily/RoamingBonusBindings.h"
#include "composition/core_upgrades/CoreUpgradesCardBindings.h"
#include "composition/core_upgrades/CoreUpgradesScreenBindings.h"
#include "composition/albums/AlbumsScreenBindings.h"
#include "composition/core_upgrades/PerksBindings.h"
#include "composition/core_upgrades/PerksScreenBindings.h"
#include "composition/daily/DailyOperationsBindings.h"
#include "composition/daily/IdleEarningBindings.h"
#include "composition/devtools/DevToolModules.h"
#include "composition/economy/EconomyInstaller.h"
#include "composition/economy/PendingEconomySeams.h"
#include "composition/daily/LuckyWheelBindings.h"
#include "composition/economy/MiniShopBindings.h"
#include "composition/economy/StoreBindings.h"
#include "composition/menu/GameNotificationsBindings.h"
#include "composition/menu/MenuEconomyAdapters.h"
#include "composition/menu/NotificationsBindings.h"
#include "composition/menu/SettingsBindings.h"
#include "composition/monetization/AdsBindings.h"
#include "composition/monetization/PurchasesBindings.h"
#include "composition/monetization/PurchasesGameBindings.h"
#include "composition/offers/OffersBindings.h"
#include "composition/pvp/PvpBindings.h"
#include "composition/pvp/RegionRushBindings.h"
#include "composition/skins/UIInventoryRewardButton.h"
#include "composition/quests/BattlePassBindings.h"
#include "composition/quests/QuestsBindings.h"
#include "composition/skins/BoostersBindings.h"
#include "composition/skins/InventoryBindings.h"
#include "composition/skins/LevelSkinsBindings.h"
#include "composition/startup/ConsentStepAdapter.h"
#include "composition/startup/ProjectPlatformSettings.h"
#include "composition/startup/StartupFlow.h"
#include "economy/rewards/ui/RewardsUiInstaller.h"
#include "economy/rewards/ui/UIRewardsDevButton.h"
#include "menu/bottom_menu/BottomMenuGates.h"
#include "menu/region_progress/RegionProgressConfigsAssetInstaller.h"
#include "menu/region_progress/RegionProgressSystemAssetInstaller.h"
#include "menu/result/ResultScreensInstaller.h"
#include "menu/settings/SettingsUiComponents.h"
#include "menu/shell/IGameStarterService.h"
#include "menu/shell/MenuShellInstaller.h"
#include "menu/shell/PopupDISpawnService.h"
#include "menu/ui_kit/ButtonsFeedbackConfig.h"
#include "monetization/ads/GameAdsInstaller.h"
#include "monetization/consent/ConsentAssetInstaller.h"
#include "monetization/sdk/SdkAssetInstaller.h"
#include "monetization/uninstall/AttributionUninstallAppModuleInstaller.h"
#include "offers/ui/OfferUIComponents.h"
#include "platform/connectivity/Connectivity.h"
#include "platform/core/Log.h"
#include "platform/haptics/Haptics.h"
#include "platform/sdk/RemoteConfigService.h"
#include "platform/store/Json.h"
#include "services/analytics/app_info/IdentifierAnalyticsModuleInstaller.h"
#include "services/analytics/app_info/PlaytimeTrackerAppModuleInstaller.h"
#include "services/analytics/app_info/SessionInfoAnalyticsModuleInstaller.h"
#include "services/analytics/core/AnalyticsAssetInstaller.h"
#include "services/analytics/events/UIFlowAnalyticsComponents.h"
#include "services/analytics/wrappers/AnalyticsSdkInstaller.h"
#include "services/analytics/wrappers/AnalyticsWrapperInstallers.h"
#include "services/audio/AudioManagerAssetInstaller.h"
#include "services/audio/SoundManagerAudioModuleInstaller.h"
#include "services/audio/SoundsDevTool.h"
#include "services/vibrations/ExtendedVibrationModuleInstaller.h"
#include "services/vibrations/HapticsVibrationsInstaller.h"
#include "services/vibrations/VibrationsAssetInstaller.h"
#include "skins/inventory/ui/InventoryUiComponents.h"
#include "skins/debug/UISkinsDevButton.h"
#include "skins/inventory/ui/InventoryUiComponents.h"
#include "skins/manager/SkinsManagerInstaller.h"
#include "skins/upgrades/UpgradesInstaller.h"

namespace project {
namespace {

// Each key is used twice: to find the asset record, and as the name handed to the config's Load
// next to the json.
constexpr std::string_view ProjectConfigKey = "configs/project";
constexpr std::string_view SdkConfigKey = "configs/sdk";
constexpr std::string_view AdsConfigKey = "configs/ads";
// A new session starts after this long in the background.
constexpr double SessionTimeoutSeconds = 300.0;

// The analytics pipeline with its four back ends, in the order back ends receive events.
// The battle camera's values from the shipped config; a missing or broken file keeps the defaults.
brevok::Gameplays::BattleCameraConfig LoadBattleCameraConfig(const std::filesystem::path& assetsRoot) {
    // The path is built from the assets root and read as an ordinary file, unlike the configs that
    // ComposeApp loads by key through the asset store.
    const std::filesystem::path file = assetsRoot / "configs" / "battle_camera.json";
    std::ifstream stream(file);
    std::stringstream text;
    // Reading through the buffer does not touch the stream's own state flags, so the stream test
    // below still tells whether the file could be opened. A file that opens but does not parse is
    // caught by the discarded test instead.
    text << stream.rdbuf();
    const nlohmann::json document = platform::Json::Read(text.str(), platform::JsonComments::Allowed);
    // Both failures end in the same log entry with the full path, and start-up goes on.
    if (!stream || document.is_discarded()) {
        platform::Log::Error("AppComposition", "LoadBattleCameraConfig", "cannot read " + file.string());
        return {};
    }
    return brevok::Gameplays::BattleCameraConfig::Load(document, "configs/battle_camera.json");
}

void InstallAnalytics(platform::di::Container& container) {
    using namespace Dravik::Analytics;
    // The wrapper installers are locals handed over by address. They must stay alive until
    // InstallBindings returns, and they end with this function, so nothing bound to the container
    // may hold on to these pointers.
    AttributionAnalyticsWrapperAssetInstaller attribution;
    SocialAnalyticsWrapperAssetInstaller social;
    CloudAnalyticsAssetInstaller cloud;
    ShortVideoAnalyticsWrapperAssetInstaller shortVideo;
    MediationAnalyticsAssetInstaller mediation;
    // A new wrapper's place in this list matters, since the list gives the order of delivery: the
    // attribution wrapper stands first and the mediation one last.
    AnalyticsAssetInstaller({&attribution, &social, &cloud, &shortVideo, &mediation})
        .InstallBindings(container);
    // The identifier and playtime modules are installed on their own, after the pipeline, and are
    // not entries in its list.
    IdentifierAnalyticsModuleInstaller().InstallBindings(container);
    PlaytimeTrackerAppModuleInstaller().InstallBindings(container);
}

// App information: build, identifier and tester flag, session (with its analytics block),
// versions and the issue catchers.
void InstallAppInfo(platform::di::Container& container) {
    namespace AppInfo = Dravik::AppInfo;
    AppInfo::BuildInfoAssetInstaller().InstallBindings(container);
    AppInfo::VexmarIdentifierAssetInstaller().InstallBindings(container);
    // A named object is needed because the session installer takes the address of its analytics
    // block; it has to outlive the InstallBindings call that follows.
    Dravik::Analytics::SessionInfoAnalyticsModuleInstaller sessionAnalytics;
    AppInfo::SessionInfoAssetInstaller(AppInfo::SessionInfoConfig(SessionTimeoutSeconds), {&sessionAnalytics})
        .InstallBindings(container);
    AppInfo::AppVersionsHandlerAssetInstaller().InstallBindings(container);
    // The two catchers follow the same rule as the analytics wrappers above: locals passed by
    // address, alive until the installer has done its binding.
    AppInfo::AnalyticsIssuesCatherModuleInstaller analyticsIssues;
    AppInfo::CloudIssuesCatherModuleInstaller cloudIssues;
    AppInfo::IssuesCatchersAssetInstaller({&analyticsIssues, &cloudIssues}).InstallBindings(container);
}

// The start-up steps' services: SDK start-up, consent, purchases (with the billing stand-in's online
// services), ads, uninstall tracking and the runner.
void InstallStartup(platform::di::Container& container, const Dravik::SDK::SdkConfigs& sdkConfigs,
                    const Dravik::Ads::GameAdsInstaller& ads, const std::filesystem::path& assetsRoot) {
    Dravik::SDK::SdkAssetInstaller(sdkConfigs).InstallBindings(container);
    // The consent module is passed as a shared pointer, so the installer shares its ownership and
    // its life does not depend on a local here.
    Dravik::Consents::ConsentAssetInstaller(std::make_shared<Dravik::Consents::VexmarConsentAssetInstaller>())
        .InstallBindings(container);
    container.BindInterfacesTo<ConsentStepAdapter>().AsSingle();
    InstallPurchasesBindings(container, assetsRoot);
    // The parameter is const, so a copy is made and InstallBindings runs on that copy; the
    // installer captured in ComposeApp stays as it was.
    Dravik::Ads::GameAdsInstaller(ads).InstallBindings(container);
    Dravik::AttributionUninstall::AttributionUninstallAppModuleInstaller().InstallBindings(container);
    // The runner is bound after the services of the steps it runs, which keeps this function in
    // the order of service first, user second.
    Loading::AppInitializationAssetInstaller().InstallBindings(container);
}

// Sound, vibration and connectivity: the device's services, silent and without haptics headless.
void AddDeviceServices(platform::App& app) {
    // The settings are loaded right here, when ComposeApp calls this function, and not inside the
    // installer. The installer then works with finished copies and reads none of these files
    // itself.
    const std::filesystem::path assetsRoot = app.GetAssets().Root();
    const bool headless = app.RunOptions().headless;
    // With a run seed the sound settings get that same number in each run; without one they get a
    // fresh random number. The argument of value_or is evaluated in both cases, so the random
    // device is read even when a seed is given and its number is then dropped.
    Dravik::Audio::SoundManagerSettings sound{assetsRoot / "audio", headless,
                                              app.RunOptions().seed.value_or(std::random_device{}())};
    // The three loads below discard their result on purpose, as the void casts show. A failed load
    // is not reported at this level, and the start goes on with the settings as the object then
    // holds them.
    Dravik::Vibrations::VibrationsConfig vibrations;
    (void)Dravik::Vibrations::VibrationsConfig::TryLoadShipped(assetsRoot, vibrations);
    Dravik::Vibrations::VibrationSettings vibrationSettings;
    (void)Dravik::Vibrations::VibrationSettings::TryLoadShipped(assetsRoot, vibrationSettings);
    platform::ConnectivitySettings connectivity;
    (void)platform::ConnectivitySettings::TryLoadFile((assetsRoot / "configs" / "connectivity.json").string(),
                                                      connectivity);
    // Registration makes the component type known to the registry, and the line after it gives the
    // type an injector. The two calls belong together for a component that receives services.
    Connectivity::InternetCheckHandler::Register(app.Registry());
    app.Injectors().Add<Connectivity::InternetCheckHandler>();

    // The lambda copies the settings it uses, so it stays valid after this function has returned.
    // Do not name app inside it: capturing a reference with [=] copies the object it refers to,
    // which here would mean the App itself.
    app.Project().AddInstaller([=](platform::di::Container& container) {
        container.Bind<platform::IHapticsDevice>()
            .FromFactory([headless](platform::di::Container&) -> std::unique_ptr<platform::IHapticsDevice> {
                // The choice is made inside the factory, from the copied flag, and both branches
                // return the interface. Code that vibrates therefore needs no headless test of its
                // own.
                if (headless) {
                    return std::make_unique<platform::RecordingHapticsDevice>();
                }
                return std::make_unique<platform::SdlHapticsDevice>();
            })
            .AsSingle();
        // Bound under its interfaces and under its own type, with the settings copied into the
        // factory, so the check does not depend on the locals above.
        container.BindInterfacesAndSelfTo<platform::ConnectivityCheck>()
            .FromFactory([connectivity](platform::di::Container&) {
                return std::make_unique<platform::ConnectivityCheck>(connectivity);
            })
            .AsSingle()
            .NonLazy();

        // The modules are pushed one at a time because a braced list would have to copy them, and
        // a unique_ptr cannot be copied. The vibration modules below are gathered in the same way.
        std::vector<std::unique_ptr<Dravik::Audio::BaseAudioModuleInstaller>> audioModules;
        audioModules.push_back(std::make_unique<Dravik::Audio::SoundManagerAudioModuleInstaller>(sound));
        Dravik::Audio::AudioManagerAssetInstaller(std::move(audioModules)).InstallBindings(container);

        std::vector<std::unique_ptr<Dravik::Vibrations::BaseVibrationsModuleInstaller>> vibrationModules;
        vibrationModules.push_back(std::make_unique<Dravik::Vibrations::HapticsVibrationsInstaller>());
        vibrationModules.push_back(
            std::make_unique<Dravik::Vibrations::ExtendedVibrationModuleInstaller>(vibrationSettings));
        // The move hands the modules to the installer, so the vector must not be used after this
        // statement.
        Dravik::Vibrations::VibrationsAssetInstaller(vibrations, std::move(vibrationModules))
            .InstallBindings(container);

        // Made only when the developer panel is on.
        container.Bind<platform::BaseDevToolHandler>().To<Dravik::Audio::SoundsDevTool>().AsSingle();
        container.Bind<platform::BaseDevToolHandler>().To<Connectivity::ConnectivityDevTool>().AsSingle();
    });
}

}  // namespace

// Reads the run options, assets and data folder from the app, so these must be ready before the
// call. The method loads configs, registers components and adds installers, in an order that the
// installers further down rely on. A config that cannot be read does not stop it: the defaults
// stay in use, in some cases with an error in the log. The version string ends up in the remote
// configs installer.
void ComposeApp(platform::App& app, std::string appVersion) {
    namespace RemoteConfigs = Quenby::RemoteConfigs;
    namespace BalanceSheets = Quenby::BalanceSheets;

    // Applied ahead of everything else in this method, so that nothing below can draw from the
    // run's random source before the seed is in place. Without a seed the call is skipped.
    if (app.RunOptions().seed) {
        app::RunSeed::Apply(*app.RunOptions().seed);
    }
    // Held by a shared pointer because the installer lambda below needs the asset after this
    // method's locals are gone; the lambda copies the pointer and not the asset.
    auto asset = std::make_shared<RemoteConfigs::RemoteConfigsAsset>();
    // A failed read is logged and the start continues with the asset as it stands, so the
    // installer below must be able to work with an asset that has nothing loaded.
    if (!RemoteConfigs::RemoteConfigsAsset::TryLoadShipped(app.GetAssets().Root(), *asset)) {
        platform::Log::Error("AppComposition", "ComposeApp", "the shipped remote configs could not be read");
    }
    // The service options are settled here from the run's remote-config setting and the data
    // folder, then copied into the installer, so the run options are not consulted again when the
    // cloud module is made.
    platform::RemoteConfigServiceOptions serviceOptions =
        platform::RemoteConfigServiceOptions::Resolve(app.RunOptions().remoteConfig, app.Data().path);
    std::filesystem::path dataFolder = app.Data().path;
    app::ProjectConfig projectConfig;
    // The project, SDK and ads configs follow one pattern: a default object is made first and
    // replaced if the asset is found. A missing asset leaves the defaults in use without a log
    // entry here.
    if (auto record = app.GetAssets().Load(ProjectConfigKey)) {
        projectConfig = app::ProjectConfig::Load(record->Json(), std::string(ProjectConfigKey));
    }
    Dravik::SDK::SdkConfigs sdkConfigs;
    if (auto record = app.GetAssets().Load(SdkConfigKey)) {
        sdkConfigs = Dravik::SDK::SdkConfigs::Load(record->Json(), SdkConfigKey);
    }
    Dravik::Ads::AdsSettings adsSettings;
    if (auto record = app.GetAssets().Load(AdsConfigKey)) {
        adsSettings = Dravik::Ads::AdsSettings::Load(record->Json(), AdsConfigKey);
    }
    // The window shows ads as a test-ad overlay. A development run that no hand can click (headless
    // or scripted) gets the ads page's requests as buttons an input script can tap.
    const platform::Options& run = app.RunOptions();
    // The two flags are independent. A windowed run with the panel but no script gets the overlay
    // and no buttons; a headless run with the panel gets buttons and no overlay; a windowed run
    // with the panel and a script gets both. Without the panel there are no buttons in any run.
    const Dravik::Ads::GameAdsInstaller ads(adsSettings, !run.headless,
                                            run.devPanel && (run.headless || run.inputScript.has_value()));
    // Grids made from templates get the project's overlap query through Construct.
    app::SquaredGrid::Register(app.Registry());
    app.Injectors().Add<app::SquaredGrid>();
    // These three are registered without an injector, unlike the grid above.
    app::DevToolObjectToolsStateChecker::Register(app.Registry());
    app::UICanvasGroupVisibleDevListener::Register(app.Registry());
    app::UICanvasVisibleDevListener::Register(app.Registry());

    // Everything is captured by value, including the assets root, so this installer holds no
    // reference to a local of ComposeApp. The asset pointer is the exception in kind: its copy
    // shares the one loaded object.
    app.Project().AddInstaller([asset, serviceOptions, appVersion, dataFolder, projectConfig, sdkConfigs, ads,
                                assetsRoot = app.GetAssets().Root()](platform::di::Container& container) {
        app::ProjectContextInstaller(projectConfig).InstallBindings(container);
        container.BindInterfacesTo<ProjectPlatformSettings>().AsSingle();
        Dravik::Analytics::AnalyticsSdkInstaller().InstallBindings(container);
        InstallAnalytics(container);
        InstallAppInfo(container);

        // The remote-config modules go in as preferences, cloud and first-session detector. They
        // are pushed singly for the same reason as the audio modules: unique pointers cannot come
        // from a braced list.
        std::vector<std::unique_ptr<RemoteConfigs::BaseRemoteConfigsModuleInstaller>> modules;
        modules.push_back(std::make_unique<RemoteConfigs::PrefsRemoteConfigsModuleInstaller>());
        modules.push_back(std::make_unique<RemoteConfigs::CloudRemoteConfigsModuleInstaller>(
            asset->CloudProvider, serviceOptions));
        modules.push_back(
            std::make_unique<RemoteConfigs::RemoteConfigsOnFirstSessionDetectorModuleInstaller>());
        RemoteConfigs::RemoteConfigsAssetInstaller(asset->Consumers, std::move(modules), appVersion)
            .InstallBindings(container);
        Dravik::ABTesting::ABTestingAssetInstaller().InstallBindings(container);
        // Feature parsers join as their subsystems land; until then those features keep their
        // built-in values.
        BalanceSheets::CsvSheetParsers parsers{brevok::Gameplays::CampaignInstaller::SheetParsers()};
        // This parser is made by a function that returns a single one, so it is pushed directly;
        // the features that follow return collections and need a loop.
        parsers.All.push_back(brevok::Gameplays::MakeVisualStackingSheetParser());
        // The loop and those below share one form. The returned collection is a temporary that
        // lives until its loop ends, and each parser is moved out of it into the common list. The
        // reference has to be non-const, because a const element could not be moved from.
        for (auto& parser : EconomyInstaller::SheetParsers()) {
            parsers.All.push_back(std::move(parser));
        }
        for (auto& parser : brevok::Skins::Upgrades::UpgradesInstaller::SheetParsers()) {
            parsers.All.push_back(std::move(parser));
        }
        for (auto& parser : brevok::Skins::SkinsManagerInstaller::SheetParsers()) {
            parsers.All.push_back(std::move(parser));
        }
        for (auto& parser : BotsSheetParsers()) {
            parsers.All.push_back(std::move(parser));
        }
        for (auto& parser : NotificationsSheetParsers()) {
            parsers.All.push_back(std::move(parser));
        }
        for (auto& parser : BoostersSheetParsers()) {
            parsers.All.push_back(std::move(parser));
        }
        for (auto& parser : AdsSheetParsers()) {
            parsers.All.push_back(std::move(parser));
        }
        for (auto& parser : CoreUpgradesSheetParsers()) {
            parsers.All.push_back(std::move(parser));
        }
        for (auto& parser : OffersSheetParsers()) {
            parsers.All.push_back(std::move(parser));
        }
        for (auto& parser : QuestsSheetParsers()) {
            parsers.All.push_back(std::move(parser));
        }
        for (auto& parser : BattlePassSheetParsers()) {
            parsers.All.push_back(std::move(parser));
        }
        for (auto& parser : PvpSheetParsers()) {
            parsers.All.push_back(std::move(parser));
        }
        for (auto& parser : RegionRushSheetParsers()) {
            parsers.All.push_back(std::move(parser));
        }
        for (auto& parser : DailyOperationsSheetParsers()) {
            parsers.All.push_back(std::move(parser));
        }
        for (auto& parser : IdleEarningSheetParsers()) {
            parsers.All.push_back(std::move(parser));
        }
        for (auto& parser : RoamingBonusSheetParsers()) {
            parsers.All.push_back(std::move(parser));
        }
        // Binds configs and adds no parser, so the list simply continues to grow after it.
        InstallRoamingBonusConfigs(container, assetsRoot);
        for (auto& parser : LuckyWheelSheetParsers()) {
            parsers.All.push_back(std::move(parser));
        }
        for (auto& parser : AlbumsSheetParsers()) {
            parsers.All.push_back(std::move(parser));
        }
        // The complete list is moved into the installer, so a new feature's parsers must be added
        // above this statement. One pushed afterwards would go into a moved-from list and never
        // reach the parsing.
        BalanceSheets::CsvSheetsParsingAssetInstaller(std::move(parsers), {dataFolder})
            .InstallBindings(container);
        InstallBattlePassConfigs(container, assetsRoot);
        Loading::AppConfigsSceneAssetInstaller().InstallBindings(container);
        // The SDK configs and the ads installer loaded outside are used here, through their
        // captured copies.
        InstallStartup(container, sdkConfigs, ads, assetsRoot);
        app::GridPhysicsInstaller().InstallBindings(container);
    });
    // Adds its own project installer, which thereby stands between the app's base bindings above
    // and the feature installers below.
    AddDeviceServices(app);
    // The quests answer the notifications' and the mini shop's questions, so they bind first.
    app.Project().AddInstaller([](platform::di::Container& container) { InstallQuestsSeams(container); });
    // The region rush answers the notifications' and the mini shop's questions too.
    app.Project().AddInstaller(
        [assetsRoot = app.GetAssets().Root(), runSeed = run.seed](platform::di::Container& container) {
            // The seed is passed on as an optional, not as a plain number, so that a run without a
            // seed stays distinct from a run with seed 0.
            InstallRegionRushSeams(container, assetsRoot, runSeed);
        });
    app.Project().AddInstaller([assetsRoot = app.GetAssets().Root()](platform::di::Container& container) {
        // These seams are bound in an installer of their own, ahead of the notifications and of
        // the battle and economy bindings further down.
        InstallIdleEarningSeams(container, assetsRoot);
        InstallLuckyWheelSeams(container, assetsRoot);
    });
    // The game's own notification module is handed over in a list and gets the optional run seed
    // as well as the assets root.
    AddNotifications(app, {MakeGameNotificationsModule(app.GetAssets().Root(), app.RunOptions().seed)});
    // The battle builds on the app's and the devices' bindings, so it joins after them.
    // Bots take their searches' results on fixed frames when the run is repeatable.
    brevok::Bots::BotSearchTiming botTiming;
    // Both options are needed. A seed alone leaves the frame length open, so the same search could
    // end on a different frame next time; a fixed step alone leaves the random draws open. With a
    // seed and no fixed step the flag is false.
    botTiming.IsFixedFrames = run.seed.has_value() && run.fixedDt.has_value();
    // The bot timing is captured by value after it has been filled in, so it must not be changed
    // below this point: the installer would not see it.
    app.Project().AddInstaller([assetsRoot = app.GetAssets().Root(), botTiming, dataFolder,
                                runSeed = run.seed](platform::di::Container& container) {
        namespace Gameplays = brevok::Gameplays;
        // The order of the modules in this list is behaviour and not layout. Their links join one
        // damage chain, so moving an entry changes where its link stands in that chain. A new
        // module that adds a link has to be placed with this in mind, between the modifiers that
        // open the chain and the skills that end it.
        Gameplays::GameplayContextInstaller(
            {}, {std::make_shared<Gameplays::FightersAssetInstaller>(),
                 std::make_shared<Gameplays::PartialMoveGameplayModuleInstaller>(),
                 std::make_shared<Gameplays::LevelTutorialAssetInstaller>(),
                 std::make_shared<Gameplays::BattleInputInstaller>(),
                 // Carnage and iron defence open the damage chain; the shield's link comes
                 // next, before the berserker's.
                 std::make_shared<brevok::Gameplays::BattleModifiers::BattleModifiersGameplayModuleInstaller>(
                     brevok::Gameplays::BattleModifiers::BattleModifiersGameplayModuleInstaller::FromAssets(
                         assetsRoot)),
                 MakeBattleMechanicsInstaller(assetsRoot),
                 // Last: the berserker ends the damage chain that earlier modules' links start.
                 std::make_shared<brevok::Skills::SkillsGameplayModuleInstaller>(
                     brevok::Skills::RebornAfterDieFXConfig::Load(
                         (assetsRoot / "configs" / "skills" / "RebornAfterDieFXConfig.json").string())),
                 std::make_shared<brevok::Abilities::AbilitiesGameplayModuleInstaller>()})
            .InstallBindings(container);
        // The campaign and the economy are bound ahead of the features below, several of which,
        // such as the mini shop, the skins and the boosters, are installed in this same lambda.
        Gameplays::CampaignInstaller().InstallBindings(container);
        EconomyInstaller(assetsRoot).InstallBindings(container);
        // Before the mini shop and the settings, which keep their stand-ins only where PvP bound none.
        InstallPvp(container, assetsRoot, dataFolder, runSeed);
        InstallMiniShop(container, assetsRoot);
        brevok::Skins::Upgrades::UpgradesInstaller().InstallBindings(container);
        // Starts as a null json. If the file cannot be parsed, the error is logged and the object
        // still goes on to SkinsConfigData::Load, so that Load has to accept a document without
        // content.
        nlohmann::json skinsConfig;
        const std::filesystem::path skinsConfigPath = assetsRoot / "configs" / "skins_config.json";
        if (!platform::Json::TryParseFile(skinsConfigPath.string(), skinsConfig)) {
            platform::Log::Error(
                "AppComposition", "ComposeApp",
                skinsConfigPath.string() + " could not be read; the neutral skins are the defaults");
        }
        // The path is passed along with the json, as the keys are for the other configs.
        brevok::Skins::SkinsManagerInstaller(
            brevok::Skins::SkinsConfigData::Load(skinsConfig, skinsConfigPath.string()))
            .InstallBindings(container);
        InstallInventory(container);
        InstallBoosters(container, assetsRoot, runSeed);
        InstallCoreUpgrades(container, assetsRoot);
        // The bots receive the timing worked out above, so this installer does not have to look at
        // the run options to know whether results arrive on fixed frames.
        InstallBots(container, assetsRoot, botTiming);
        InstallLevelSkins(container);
        InstallAbilitiesSeams(container);
        // The battlefield is drawn under the menu's and battle's screens; the camera's values are
        // content.
        container.BindInterfacesTo<BattleSkinsSource>().AsSingle();
        // The camera file is read while this installer runs, not when ComposeApp is called. A
        // broken file therefore shows up in the log at that later point, and the views are still
        // installed with the default values.
        Gameplays::BattleViewsInstaller(LoadBattleCameraConfig(assetsRoot)).InstallBindings(container);
        InstallBattleMechanicsViews(container);
        // The skill and mechanics views are bound after the battle views, and after the modules
        // whose rules they show.
        brevok::Skills::InstallSkillsViews(container);
    });
    // The menu shell on top of the battle, and the battle loop that its play button starts.
    brevok::Menu::RegisterMenuComponents(app.Registry(), app.Injectors());
    // The registrations from here to the albums screen act on the app itself and bind nothing in a
    // container. They tell the registry which component types exist and the injectors how to
    // supply them with services. A new UI component that needs services has to be added to both,
    // which is why nearly all of these functions take the two together.
    brevok::Menu::RegisterSettingsComponents(app.Registry(), app.Injectors());
    project::Rewards::RegisterRewardsUiComponents(app.Registry(), app.Injectors());
    brevok::Inventory::RegisterInventoryUiComponents(app.Registry(), app.Injectors());
    RegisterBoostersComponents(app.Registry(), app.Injectors());
    RegisterCoreUpgradeCardsComponents(app.Registry(), app.Injectors());
    RegisterCoreUpgradesScreenComponents(app.Registry(), app.Injectors());
    RegisterPerksScreenComponents(app.Registry(), app.Injectors());
    // This one takes the registry alone, so no injector is added for it here; the building
    // authoring components below are registered in the same way.
    project::UIInventoryRewardButton::Register(app.Registry());
    RegisterStoreComponents(app.Registry(), app.Injectors());
    RegisterMiniShopComponents(app.Registry(), app.Injectors());
    RegisterAdsComponents(app.Registry(), app.Injectors());
    brevok::Gameplays::RegisterBattleUiComponents(app.Registry(), app.Injectors());
    brevok::Abilities::UI::RegisterAbilitiesUiComponents(app.Registry(), app.Injectors());
    brevok::Bonuses::UI::RegisterBonusesUiComponents(app.Registry(), app.Injectors());
    brevok::Gameplays::BattleMechanics::UI::RegisterBattleMechanicsUiComponents(app.Registry(),
                                                                                app.Injectors());
    brevok::Gameplays::BattleModifiers::RegisterBattleModifiersUiComponents(app.Registry(), app.Injectors());
    brevok::Gameplays::BattleModifiers::BombsWarningView::Register(app.Registry(), app.Injectors());
    brevok::Gameplays::BattleModifiers::OrbitalStrikeWarningView::Register(app.Registry(), app.Injectors());
    brevok::Gameplays::CombatObjectives::RegisterGoldRushComponents(app.Registry(), app.Injectors());
    brevok::Gameplays::CombatObjectives::RegisterBattleRoyaleComponents(app.Registry(), app.Injectors());
    brevok::Skins::UISkinsDevButton::Register(app.Registry(), app.Injectors());
    brevok::Gameplays::BattleModifiers::UIBattleRulesDevButton::Register(app.Registry(), app.Injectors());
    brevok::Gameplays::RegisterBuildingAuthoringComponents(app.Registry());
    brevok::Gameplays::RegisterLevelTutorialComponents(app.Registry(), app.Injectors());
    brevok::RegionProgress::RegisterRegionProgressComponents(app.Registry(), app.Injectors());
    // The offer popups report their shows to the UI-flow analytics.
    Dravik::Analytics::RegisterUIFlowAnalyticsComponents(app.Registry(), app.Injectors());
    brevok::OfferSystem::UI::RegisterOfferUIComponents(app.Registry(), app.Injectors());
    RegisterPvpComponents(app.Registry(), app.Injectors());
    RegisterQuestsComponents(app.Registry(), app.Injectors());
    RegisterBattlePassComponents(app.Registry(), app.Injectors());
    RegisterRegionRushComponents(app.Registry(), app.Injectors());
    RegisterDailyOperationsComponents(app.Registry(), app.Injectors());
    RegisterIdleEarningComponents(app.Registry(), app.Injectors());
    RegisterRoamingBonusComponents(app.Registry(), app.Injectors());
    RegisterLuckyWheelComponents(app.Registry(), app.Injectors());
    RegisterAlbumsComponents(app.Registry(), app.Injectors());
    RegisterAlbumsScreenComponents(app.Registry(), app.Injectors());
    // The same test as for the ads buttons above, and the two should change together. A windowed
    // run with the panel but no script has devPanel true and this flag false: it gets the
    // developer pages and none of the scripted battle buttons.
    const bool battleDevButtons = run.devPanel && (run.headless || run.inputScript.has_value());
    // The asset store is captured by reference while the flags and the seed are copied, so the app
    // must outlive this installer. Configs are loaded from the store when the installer runs.
    app.Project().AddInstaller([&assets = app.GetAssets(), battleDevButtons, devPanel = run.devPanel,
                                runSeed = run.seed](platform::di::Container& container) {
        // Stays null if the asset is missing, and the tutorial configs are then loaded from a null
        // document. No error is logged here in that case, unlike for the visuals and the button
        // feedback below.
        nlohmann::json bonusTutorials;
        if (auto asset = assets.Load("configs/bonus_tutorials")) {
            bonusTutorials = asset->Json();
        }
        // The bonus screen's tutorials join the menu's tutorial library, the region bar the main menu.
        brevok::RegionProgress::RegionProgressConfigsAssetInstaller::FromAssets(assets).InstallBindings(
            container);
        // A braced list works here because these modules are shared pointers, which can be copied,
        // where the unique pointers of the device services had to be pushed.
        brevok::Menu::MenuShellInstaller::TutorialModules tutorialModules{
            std::make_shared<brevok::Bonuses::Tutorials::SelectBonusTutorialAssetInstaller>(
                brevok::Bonuses::Tutorials::SelectBonusTutorialStarterConfigs::Load(bonusTutorials,
                                                                                    "configs/bonus_tutorials"))};
        // The game's tutorials are appended behind the bonus tutorial, so that one stays first in
        // the library's list.
        for (auto& module : MakeGameTutorialModules(assets)) {
            tutorialModules.push_back(std::move(module));
        }
        // Takes over the tutorial list by move and receives the features' main-menu modules as its
        // third argument. A feature that wants a place in the main menu has to be added to that
        // list; the region rush and the roaming bonus also get the developer flag.
        brevok::Menu::MenuShellInstaller(
            assets, std::move(tutorialModules),
            {std::make_shared<brevok::RegionProgress::RegionProgressSystemAssetInstaller>(),
             MakeRegionRushMainMenuModule(devPanel), MakeIdleEarningMainMenuModule(),
             MakeRoamingBonusMainMenuModule(devPanel), MakeLuckyWheelMainMenuModule(),
             MakeBattlePassMainMenuModule()})
            .InstallBindings(container);
        brevok::Gameplays::CombatObjectivesVisualConfig objectivesVisual;
        // A missing asset is logged and the default visuals are moved on to the battle loop, so
        // the battle still starts. The button feedback below is treated in the same way.
        if (auto asset = assets.Load("configs/combat_objectives_visual")) {
            objectivesVisual = brevok::Gameplays::CombatObjectivesVisualConfig::Load(
                asset->Json(), "configs/combat_objectives_visual");
        } else {
            platform::Log::Error("AppComposition", "ComposeApp",
                                 "configs/combat_objectives_visual is missing");
        }
        // The objectives' installers are made from the assets and passed in, so the battle loop
        // receives the objectives as a list and this function does not name them one by one.
        InstallBattleLoop(container, MakeCombatObjectiveInstallers(assets), std::move(objectivesVisual));
        // The level tutorial's popup comes from the menu's popup spawner.
        container.BindInterfacesTo<LevelTutorialPopupSpawner>().AsSingle();
        brevok::Gameplays::Analytics::GameplayAnalyticsInstaller().InstallBindings(container);
        brevok::Menu::ButtonsFeedbackConfig feedback;
        if (auto asset = assets.Load("configs/buttons_feedback")) {
            feedback = brevok::Menu::ButtonsFeedbackConfig::Load(asset->Json(), "configs/buttons_feedback");
        } else {
            platform::Log::Error("AppComposition", "ComposeApp", "configs/buttons_feedback is missing");
        }
        // This is the part of the result screens that lives as long as the project. The services
        // that must be new for each campaign battle are bound by the scene installer near the end.
        brevok::Menu::ResultScreensInstaller(std::move(feedback)).InstallBindings(container);
        InstallMenuEconomyAdapters(container);
        InstallSettings(container, assets, devPanel);
        // The tool for showing and hiding canvases is bound for developer runs and left out
        // otherwise; the flag passed to the installers around it makes the same distinction inside
        // them.
        if (devPanel) {
            app::UICanvasesVisibleDevToolInstaller().InstallBindings(container);
        }
        // The store gets the optional seed, like the boosters, the region rush and PvP, so its
        // draws can follow the run's seed where there is one.
        InstallStore(container, runSeed);
        // The interstitial after a level, the pre-ad popups and the banner window.
        InstallAdsBindings(container, assets);
        // The purchases' grants, popups, the Settings' restore and the developer page.
        InstallPurchasesGameBindings(container, devPanel);
        // The cards and the upgrades screen are bound apart from the core upgrades themselves,
        // which the battle's installer has bound already.
        InstallCoreUpgradeCards(container);
        InstallCoreUpgradesScreen(container);
        // The perk tree's services, its ads, the catch-up at start and the developer page.
        InstallPerks(container, assets.Root(), devPanel);
        // The offers' configs here, where the offers sheet fills them; the offer system with the menu scene.
        InstallOfferConfigs(container, assets.Root());
        // In a run without the flag this block binds nothing, so code outside it must not count on
        // any of these types being there.
        if (battleDevButtons) {
            container.Bind<brevok::Gameplays::BattleDevOutcomeButtons>().AsSingle();
            container.Bind<brevok::Gameplays::GameplayCompleteSimulator>().AsSingle();
            container.Bind<project::Rewards::RewardsDevButtons>().AsSingle();
            container.Bind<brevok::Skins::SkinsDevButtons>().AsSingle();
            container.Bind<Dravik::Tutorials::TutorialsDevButtons>().AsSingle();
            container.Bind<brevok::Gameplays::BattleModifiers::BattleRulesDevButtons>().AsSingle();
            // The classes above hold buttons and wait to be asked for. From here on the classes
            // are bound with their interfaces and marked NonLazy, because no other class has to
            // request a recorder, a digest or a log for it to do its work.
            container.BindInterfacesAndSelfTo<brevok::Gameplays::BattleDevAutoplay>().AsSingle().NonLazy();
            container.BindInterfacesAndSelfTo<brevok::Gameplays::AutoplayBattleStatsRecorder>()
                .AsSingle()
                .NonLazy();
            container.BindInterfacesAndSelfTo<brevok::Gameplays::BattleStateDigest>().AsSingle().NonLazy();
            // The mechanics' log has its own installing function; it stands under the flag with
            // the other logs, so an ordinary run does not write it.
            InstallBattleMechanicsDevLog(container);
            container.BindInterfacesAndSelfTo<brevok::Abilities::AbilitiesDevLog>().AsSingle().NonLazy();
            container.BindInterfacesAndSelfTo<brevok::App::Tutorials::TutorialsDevLog>().AsSingle().NonLazy();
        }
        // The album screens bind their popups and the bar's albums gate ahead of the albums.
        InstallAlbumsScreen(container);
        // The quests' seams were bound much earlier, before the notifications; this call adds the
        // quests themselves. The PvP unlock follows it because it ties into them.
        InstallQuests(container, assets.Root(), devPanel);
        InstallPvpQuestsUnlock(container);
        // Daily operations and albums take both flags, since the panel's pages and the scripted
        // buttons are switched on separately.
        InstallDailyOperations(container, assets.Root(), devPanel, battleDevButtons);
        InstallAlbums(container, assets.Root(), devPanel, battleDevButtons);
    });
    // Each scene named here gets the common scene context, and a new scene has to be added to the
    // list to get it too. The lambda captures nothing, so the loop variable is not kept. Main and
    // the three battle scenes get further installers below, added after the common one.
    for (const char* scene :
         {"Boot", "Loading", "Main", "AppConfigs", "MainSagaGameplayScene", "PVPGameplayScene",
          "DailyOperationGameplayScene"}) {
        app.Project().AddSceneInstaller(scene, [](platform::di::Container& container) {
            app::SceneContextInstaller().InstallBindings(container);
        });
    }
    // The offers start with the menu scene, once start-up has applied the offers sheet.
    app.Project().AddSceneInstaller("Main", [assetsRoot = app.GetAssets().Root(),
                                             devPanel = run.devPanel](platform::di::Container& container) {
        // Only the offer system is installed with the scene. Its configs were bound for the
        // project above, so they are already there when the scene's container is filled.
        InstallOffers(container, assetsRoot, devPanel);
    });
    // Each campaign battle gets fresh result-screen services with its mode scene.
    app.Project().AddSceneInstaller("MainSagaGameplayScene", [](platform::di::Container& container) {
        // The scene name must be spelled exactly as in the list above, since nothing but the
        // string ties this installer to its scene; the same holds for the installers around it.
        brevok::Menu::MainSagaResultScreensInstaller().InstallBindings(container);
    });
    // Each PvP battle gets its drawn result rewards and result controllers with its mode scene.
    app.Project().AddSceneInstaller("PVPGameplayScene",
                                    [](platform::di::Container& container) { InstallPvpGameplayScene(container); });
    // Each daily-operations battle gets the mode's result rewards and result controllers.
    app.Project().AddSceneInstaller("DailyOperationGameplayScene", [](platform::di::Container& container) {
        // Follows the pattern of the other two battle scenes: what belongs to one battle is bound
        // with the scene, so a second battle does not meet the first one's result.
        InstallDailyOperationsGameplayScene(container);
    });
}

// Composes nothing itself. It returns a set of callbacks that are each given the app when they are
// called, so it can be used before an app exists.
platform::Game ComposeGame(std::string appVersion) {
    platform::Game game;
    // The lambda owns a copy of the version and passes a further copy on each call, so it does not
    // depend on this function's parameter and could be called again with the same result.
    game.compose = [appVersion](platform::App& app) { ComposeApp(app, appVersion); };
    // The developer modules are made from the assets of the app passed in, at the time of the
    // call.
    game.devToolModules = [](platform::App& app) { return MakeDevToolModules(app.GetAssets()); };
    // The return type is written out so that the lambda returns the base pointer and not a pointer
    // to StartupFlow; ownership of the flow passes to the caller.
    game.firstFlow = [](platform::App& app) -> std::unique_ptr<platform::GameFlow> {
        return std::make_unique<StartupFlow>(app);
    };
    return game;
}

}  // namespace project
