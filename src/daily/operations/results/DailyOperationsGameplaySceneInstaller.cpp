/*
 * Binds the battle scene's five objects, each a single instance made without waiting for a first
 * request. The win and lose controllers take ILevelResultRewardsProvider in their constructors, so
 * the provider bound here settles what a result pays, and the registrar and the HUD bring the mode
 * into the shared result and battle screens.
 */
#include "daily/operations/results/DailyOperationsGameplaySceneInstaller.h"

#include "battle/analytics/GameplayAnalyticsModeRouter.h"
#include "battle/meta/MetaConfig.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/state/EndGameEventDispatcher.h"
#include "daily/operations/battle_ui/DailyOperationsBattleHud.h"
#include "platform/ui/UiSystem.h"
#include "daily/operations/gameplay/DailyOperationsBattleContext.h"
#include "daily/operations/queries/DailyOperationsStateQueryService.h"
#include "daily/operations/results/DailyOperationsLevelResultRewardsProvider.h"
#include "daily/operations/results/DailyOperationsLoseScreenController.h"
#include "daily/operations/results/DailyOperationsWinScreenController.h"
#include "menu/result/ResultScreensRegistrar.h"
#include "menu/seams/MenuEconomySeams.h"
#include "menu/shell/UIRemoteConfigs.h"
#include "platform/di/Container.h"

namespace brevok::DailyOperations::Gameplay {

void DailyOperationsGameplaySceneInstaller::InstallBindings(platform::di::Container& container) {
    namespace Mode = App::DailyOperations::Gameplay;
    // Bound under its interface without the concrete type, because both controllers below ask for
    // ILevelResultRewardsProvider and not for this class.
    container.BindInterfacesTo<Mode::DailyOperationsLevelResultRewardsProvider>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<Mode::DailyOperationsWinScreenController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<Mode::DailyOperationsLoseScreenController>().AsSingle().NonLazy();
    container.BindInterfacesTo<Menu::ResultScreensRegistrar>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<App::DailyOperations::UI::DailyOperationsBattleHud>().AsSingle().NonLazy();
}

}  // namespace brevok::DailyOperations::Gameplay
