/*
 * Assembles the quests and the trophy road in one container. InstallQuests first fills two type
 * registries, then uses them to load the configs, and after that installs the quest system, the
 * trophy road that goes with it, the remote configs and, if wanted, the developer page. Most of
 * the work is done by installers that take lists of modules, so a feature is added by putting a
 * module in the right list. The seams for the notifications and the mini shop are bound by a call
 * of their own.
 */
#include "composition/quests/QuestsBindings.h"

#include "app/balance/BaseCsvSheetParser.h"
#include "app/balance/ShippedBalanceSheets.h"
#include "battle/progress/ILevelProvider.h"
#include "platform/core/Log.h"
#include "platform/devpanel/BaseDevToolHandler.h"
#include "platform/di/Container.h"
#include "quests/game/analytics/QuestsAnalyticsHandler.h"
#include "quests/game/installers/QuestsGameInstallers.h"
#include "quests/game/remote/GameplayLevelProvider.h"
#include "quests/game/remote/QuestsRemoteConfig.h"
#include "quests/game/rewards/GameTrophyRoadModules.h"
#include "quests/game/seams/QuestsFeatureSeams.h"
#include "quests/game/seams/QuestsPvpTab.h"
#include "quests/game/sheet/QuestsCsvSheetParsingProcessor.h"
#include "quests/game/sheet/QuestsSheetFactories.h"
#include "quests/game/targets/QuestTargets.h"
#include "quests/game/ui/QuestsUIComponents.h"
#include "quests/game/view_flow/QuestViewFlowBehaviours.h"
#include "quests/library/config/QuestDataTypeRegistry.h"
#include "quests/library/config/QuestsConfigsAssetInstaller.h"
#include "quests/library/model/QuestsCollectionIdContainer.h"
#include "quests/library/model/QuestsContainer.h"
#include "quests/library/panel/IQuestViewController.h"
#include "quests/library/systems/QuestStateHandler.h"
#include "quests/library/systems/QuestSystemsController.h"
#include "quests/library/systems/QuestsAssetInstaller.h"
#include "quests/library/systems/QuestsProvider.h"
#include "quests/library/systems/QuestsStateUpdater.h"
#include "quests/library/timer/QuestResetTimerService.h"
#include "quests/trophy_road/config/TrophyRewardDataTypeRegistry.h"
#include "quests/trophy_road/config/TrophyRoadConfigsInstaller.h"
#include "quests/trophy_road/debug/QuestsDevToolHandler.h"
#include "quests/trophy_road/points/TrophyRoadPointsService.h"
#include "quests/trophy_road/services/TrophyRoadAssetInstaller.h"
#include "quests/trophy_road/view/TrophyRoadComponents.h"

namespace project {

// Kept apart from InstallQuests so that the two adapters can be bound at another time. Both are
// bound by interface, so their users do not depend on the quest classes.
void InstallQuestsSeams(platform::di::Container& container) {
    container.BindInterfacesTo<brevok::Quests::QuestsNotificationsSource>().AsSingle();
    container.BindInterfacesTo<brevok::Quests::QuestsMiniShop>().AsSingle();
}

void InstallQuests(platform::di::Container& container, const std::filesystem::path& assetsRoot,
                   bool devPanel) {
    namespace Quests = brevok::Quests;
    // Both registries are local and are filled before they go to FromAssets, because the game's
    // quest and reward types have to be known when the configs are set up. A new type must be
    // registered ahead of those calls.
    Dravik::Quests::QuestDataTypeRegistry questTypes;
    Quests::RegisterGameQuestDataTypes(questTypes);
    Dravik::Quests::TrophyRoad::TrophyRewardDataTypeRegistry rewardTypes;
    Quests::RegisterGameTrophyRewardTypes(rewardTypes);
    // The trophy road's config installer is built first, as an argument, and travels inside the
    // quests' one. The single InstallBindings call at the end thus covers both, with no separate
    // call for the trophy road's configs.
    Dravik::Quests::QuestsConfigsAssetInstaller::FromAssets(
        assetsRoot, questTypes,
        std::make_shared<Dravik::Quests::TrophyRoad::TrophyRoadConfigsInstaller>(
            Dravik::Quests::TrophyRoad::TrophyRoadConfigsInstaller::FromAssets(assetsRoot, rewardTypes)))
        .InstallBindings(container);
    Quests::BalanceSheets::QuestsBalanceSheetsFactoriesAssetInstaller().InstallBindings(container);

    container.BindInterfacesTo<Quests::Remote::GameplayLevelProvider>().AsSingle();
    // The lists are nested: the requirements module carries its own list, which now holds just the
    // game-enter requirement. A further requirement goes in that inner list, a further quest
    // module in the outer one.
    Dravik::Quests::QuestsAssetInstaller(
        {std::make_shared<Quests::QuestRequirementsModuleInstaller>(
             std::vector<std::shared_ptr<Dravik::Quests::BaseRequirementsModuleInstaller>>{
                 std::make_shared<Quests::GameEnterRequirementInstaller>()}),
         std::make_shared<Dravik::Quests::ViewFlow::QuestViewFlowModuleInstaller>(),
         std::make_shared<Quests::QuestsUIModuleInstaller>(),
         std::make_shared<Dravik::Quests::Analytics::QuestsAnalyticsModuleInstaller>(
             Dravik::Quests::Analytics::QuestsAnalyticsConfig::FromAssets(assetsRoot))})
        .InstallBindings(container);
    Dravik::Quests::TrophyRoad::TrophyRoadAssetInstaller(
        Quests::TrophyRoad::GameTrophyRoadModules(assetsRoot))
        .InstallBindings(container);
    Quests::QuestsRemoteConfigsModuleInstaller().InstallBindings(container);
    // Without the panel the developer page is not bound at all, so nothing creates it.
    if (devPanel) {
        container.Bind<platform::BaseDevToolHandler>().To<Dravik::Quests::QuestsDevToolHandler>().AsSingle();
    }
}

std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>> QuestsSheetParsers() {
    return Quenby::BalanceSheets::ShippedSheetParsers<
        Dravik::Quests::BalanceSheets::CsvSheets::QuestsCsvSheetParser>("quests", "QuestsBindings");
}

void RegisterQuestsComponents(platform::ComponentRegistry& registry,
                              platform::di::ComponentInjectors& injectors) {
    // The trophy road has its own templates and register function, so both calls are needed for
    // the full set of components.
    brevok::Quests::RegisterQuestsUIComponents(registry, injectors);
    Dravik::Quests::TrophyRoad::RegisterTrophyRoadComponents(registry, injectors);
}

}  // namespace project
