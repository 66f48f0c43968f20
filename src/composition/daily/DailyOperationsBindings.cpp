/*
 * Wires daily operations into three places: the main container, the battle scene's container and
 * the component registry, and hands out the mode's sheet parsers. The main installer binds the
 * model first, then the battle services, the providers, analytics, the popups and the menu
 * handlers, and last the developer tools that the flags allow. Its entry points do not call one
 * another, so the composition has to call each at its own stage.
 */
#include "composition/daily/DailyOperationsBindings.h"

#include "battle/analytics/GameplayAnalytics.h"
#include "battle/analytics/ILeaderAbilityUsage.h"
#include "battle/analytics/IStartBonusesAnalytics.h"
#include "battle/analytics/LevelLoadoutAnalyticsDataSaver.h"
#include "battle/completion/GameplayCompleteHandler.h"
#include "battle/completion/IFightersReinforcement.h"
#include "battle/gameplay/GameplayController.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelsContainer.h"
#include "battle/start/GameStarterService.h"
#include "battle/state/EndGameEventDispatcher.h"
#include "battle/state/GameplayStateController.h"
#include "battle_rules/modifiers/BattleModifierService.h"
#include "bots/configs/BotGroupsConfig.h"
#include "bots/configs/BotsBehavioursProvider.h"
#include "bots/configs/BotsPresetsProvider.h"
#include "bots/skins/BotSkinsUpgradesConfig.h"
#include "daily/operations/DailyOperationsModelInstaller.h"
#include "daily/operations/analytics/DailyOperationsGameplayAnalytics.h"
#include "daily/operations/analytics/DailyOperationsGameplayAnalyticsHandler.h"
#include "daily/operations/battle_ui/DailyOperationsBattleUiComponents.h"
#include "daily/operations/config/DailyOperationsAvailableStateProvider.h"
#include "daily/operations/config/DailyOperationsConfigProvider.h"
#include "daily/operations/devtools/DailyOperationsDevActions.h"
#include "daily/operations/devtools/DailyOperationsDevTool.h"
#include "daily/operations/devtools/UIDailyOperationsDevButton.h"
#include "daily/operations/gameplay/DailyOperationsBattleContext.h"
#include "daily/operations/gameplay/DailyOperationsGameplayLauncher.h"
#include "daily/operations/gameplay/DailyOperationsLevelSystem.h"
#include "daily/operations/gameplay/DailyOperationsMenuPopupRequestState.h"
#include "app/info/IDateTimeProvider.h"
#include "battle/objectives/CombatObjectivesVisualConfig.h"
#include "battle_rules/modifiers/BattleModifiersVisualConfig.h"
#include "daily/operations/config/DailyOperationsContentCheck.h"
#include "daily/operations/config/DailyOperationsRewardGiftBoxesConfig.h"
#include "daily/operations/data/DailyOperationsPrefsProvider.h"
#include "daily/operations/data/DailyOperationsSystem.h"
#include "menu/shell/PopupDISpawnService.h"
#include "menu/tutorials/TutorialSystem.h"
#include "daily/operations/menu/DailyOperationsTutorialStarter.h"
#include "daily/operations/menu/DailyOperationsWindowQueueHandler.h"
#include "daily/operations/popup/DailyOperationsPopupController.h"
#include "daily/operations/popup/DailyOperationsPopupProviders.h"
#include "daily/operations/ui/DailyOperationsUiComponents.h"
#include "daily/operations/generation/DailyOperationsGeneratorController.h"
#include "daily/operations/providers/DailyOperationsBotSkinLevelResolver.h"
#include "daily/operations/providers/DailyOperationsBotSkinsDataProvider.h"
#include "daily/operations/providers/DailyOperationsBotsConfigsProvider.h"
#include "daily/operations/providers/DailyOperationsLevelSkinsModeProvider.h"
#include "daily/operations/providers/DailyOperationsUpgradesModeProvider.h"
#include "daily/operations/queries/DailyOperationsProgressService.h"
#include "daily/operations/queries/DailyOperationsStateQueryService.h"
#include "daily/operations/results/DailyOperationsGameplayResultHandler.h"
#include "daily/operations/results/DailyOperationsGameplaySceneInstaller.h"
#include "platform/devpanel/BaseDevToolHandler.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/di/Container.h"
#include "services/analytics/core/Analytic.h"
#include "services/analytics/saves/AnalyticsEventsDataSaver.h"
#include "skins/level_skins/NeutralSkinsDataProvider.h"
#include "skins/level_skins/SkinsConfig.h"
#include "skins/skin_system/SkinSystem.h"
#include "skins/upgrades/UpgradesConfigs.h"

namespace project {
namespace {

namespace Daily = brevok::App::DailyOperations;

}  // namespace

// The using directive inside lets names such as Gameplay and Analytics mean the mode's own nested
// namespaces in this function only; the other functions spell out Daily. The two flags are
// independent: with devPanel false and devButtons true, the page is left out and the buttons are
// still bound.
void InstallDailyOperations(platform::di::Container& container, const std::filesystem::path& assetsRoot,
                            bool devPanel, bool devButtons) {
    using namespace Daily;
    // The installer is a temporary that ends with this statement, so a binding it makes must not
    // refer back to it.
    DailyOperationsModelInstaller::FromAssets(assetsRoot).InstallBindings(container);

    // The battle context and the popup request state are single, so every class that injects one
    // of them gets the same object and sees what the others have left in it.
    container.Bind<Gameplay::DailyOperationsBattleContext>().AsSingle();
    container.Bind<Gameplay::DailyOperationsMenuPopupRequestState>().AsSingle();
    // Bound under its interfaces and its own type as one object, so code that follows the level
    // system through an interface and code that names the class work on the same state.
    container.BindInterfacesAndSelfTo<Gameplay::DailyOperationsLevelSystem>().AsSingle();
    container.Bind<Gameplay::DailyOperationsGameplayLauncher>().AsSingle();
    // Non-lazy, like the analytics handler, the window queue handler and the tutorial starter
    // below. These four are bound by interface only, and without NonLazy each would not be made
    // until something asked for one of its interfaces.
    container.BindInterfacesTo<Gameplay::DailyOperationsGameplayResultHandler>().AsSingle().NonLazy();

    // The providers of bot configs, level skins mode and upgrades mode are bound by interface
    // only, so a class should inject the interface. The two bot skin classes between them are
    // bound as themselves and are injected by class.
    container.BindInterfacesTo<Gameplay::DailyOperationsBotsConfigsProvider>().AsSingle();
    container.Bind<Gameplay::DailyOperationsBotSkinLevelResolver>().AsSingle();
    container.Bind<Gameplay::DailyOperationsBotSkinsDataProvider>().AsSingle();
    container.BindInterfacesTo<Gameplay::DailyOperationsLevelSkinsModeProvider>().AsSingle();
    container.BindInterfacesTo<Gameplay::DailyOperationsUpgradesModeProvider>().AsSingle();

    container.Bind<Analytics::DailyOperationsGameplayAnalytics>().AsSingle();
    container.BindInterfacesTo<Analytics::DailyOperationsGameplayAnalyticsHandler>().AsSingle().NonLazy();

    // Bound whatever the flags say, so a class that injects it can be resolved with the page and
    // the buttons both off.
    container.Bind<DevTools::DailyOperationsDevActions>().AsSingle();
    // The popup and its side popups, the menu's queue turn and the introduction tutorial's starter.
    container.Bind<Configs::DailyOperationsContentCheck>().AsSingle();
    container.Bind<ModifierInfoForDailyOperationsPopupProvider>().AsSingle();
    container.Bind<DailyOperationsRulesPopupProvider>().AsSingle();
    container.Bind<DailyOperationsPopupController>().AsSingle();
    container.BindInterfacesTo<DailyOperationsWindowQueueHandler>().AsSingle().NonLazy();
    // The config is loaded once, when this statement runs, and the factory keeps its own copy. The
    // factory therefore needs neither assetsRoot nor the file later, and a change to the file
    // after this point is not seen. The object it makes is a copy of that captured value, held
    // once for the container.
    container.Bind<DailyOperationsTutorialStarterConfig>()
        .FromFactory([config = DailyOperationsModelInstaller::LoadTutorialStarterConfig(assetsRoot)](
                         platform::di::Container&) { return std::make_unique<DailyOperationsTutorialStarterConfig>(config); })
        .AsSingle();
    container.BindInterfacesTo<DailyOperationsTutorialStarter>().AsSingle().NonLazy();

    // Added under the base handler type beside the other pages, such as the perks page, so it must
    // not replace their bindings.
    if (devPanel) {
        container.Bind<platform::BaseDevToolHandler>().To<DevTools::DailyOperationsDevTool>().AsSingle();
    }
    // With the flag off there is no binding for this type, so code that looks for it must allow
    // for its absence.
    if (devButtons) {
        container.Bind<DevTools::DailyOperationsDevButtons>().AsSingle();
    }
}

// Kept apart from InstallDailyOperations because it fills a battle scene's container, not the main
// one. This installer lives in brevok::DailyOperations, while the Daily alias stands for
// brevok::App::DailyOperations, so the name has to be written in full.
void InstallDailyOperationsGameplayScene(platform::di::Container& container) {
    brevok::DailyOperations::Gameplay::DailyOperationsGameplaySceneInstaller().InstallBindings(container);
}

// The parsers come from a static call that needs no container and no assets root, so the sheets
// can be set up without InstallDailyOperations having run.
std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>> DailyOperationsSheetParsers() {
    return Daily::DailyOperationsModelInstaller::SheetParsers();
}

void RegisterDailyOperationsComponents(platform::ComponentRegistry& registry,
                                       platform::di::ComponentInjectors& injectors) {
    // This function is not given the developer flags, so the button component is registered even
    // when InstallDailyOperations has left DailyOperationsDevButtons unbound.
    Daily::DevTools::UIDailyOperationsDevButton::Register(registry, injectors);
    Daily::UI::RegisterDailyOperationsUiComponents(registry, injectors);
    Daily::UI::RegisterDailyOperationsBattleUiComponents(registry, injectors);
}

}  // namespace project
