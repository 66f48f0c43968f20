/*
 * Gathers the registration of the daily operations menu components into one call. The function
 * hands the same registry and injectors to the static Register method of each component class, and
 * keeps nothing itself. What a component is called in a scene, and which of its fields a scene can
 * fill, is decided in that class's own Register method, not here.
 */
#include "daily/operations/ui/DailyOperationsUiComponents.h"

#include "app/info/IDateTimeProvider.h"
#include "app/project/ProjectRoutinesRunner.h"
#include "battle/objectives/CombatObjectivesVisualConfig.h"
#include "battle_rules/modifiers/BattleModifiersVisualConfig.h"
#include "daily/operations/config/DailyOperationsAvailableStateProvider.h"
#include "daily/operations/config/DailyOperationsConfigProvider.h"
#include "daily/operations/config/DailyOperationsRewardGiftBoxesConfig.h"
#include "daily/operations/data/DailyOperationsCurrentRuntimeDataController.h"
#include "daily/operations/menu/UIDailyOperationsMenuEntry.h"
#include "daily/operations/popup/DailyOperationsPopupController.h"
#include "daily/operations/queries/DailyOperationsProgressService.h"
#include "daily/operations/queries/DailyOperationsStateQueryService.h"
#include "economy/rewards/RewardsTooltipsDataProvider.h"
#include "menu/ui_kit/TooltipSystem.h"
#include "platform/di/Container.h"
#include "platform/ui/UiSystem.h"
#include "daily/operations/ui/UICombatObjectiveInfoWidget.h"
#include "daily/operations/ui/UIDailyModifierInfoWidget.h"
#include "daily/operations/ui/UIDailyOperationsOperationsListController.h"
#include "daily/operations/ui/UIDailyOperationsPopup.h"
#include "daily/operations/ui/UIDailyOperationsSidePopups.h"
#include "daily/operations/ui/UIModifierInfoWidget.h"
#include "daily/operations/ui/UIOperationItem.h"

namespace brevok::App::DailyOperations::UI {

// Both arguments are only borrowed for the duration of the call and passed on unchanged.
void RegisterDailyOperationsUiComponents(platform::ComponentRegistry& registry,
                                         platform::di::ComponentInjectors& injectors) {
    // Registration goes class by class, so a new component of these screens needs its own line
    // here as well as its own Register method. UICombatObjectiveInfoWidget, for example, uses the
    // call to give the injectors its scene name and four field names.
    UICombatObjectiveInfoWidget::Register(registry, injectors);
    UIModifierInfoWidget::Register(registry, injectors);
    UIOperationTitleWidget::Register(registry, injectors);
    UIOperationRewardInfoWidget::Register(registry, injectors);
    UIOperationInfoWidget::Register(registry, injectors);
    UIOperationItem::Register(registry, injectors);
    UIDailyOperationsOperationsListController::Register(registry, injectors);
    UIModifierTimerWidget::Register(registry, injectors);
    UIDailyOperationsPopup::Register(registry, injectors);
    UIDailyModifierInfoWidget::Register(registry, injectors);
    UIDailyOperationsRulesPopup::Register(registry, injectors);
    UIModifierInfoForDailyOperationsPopup::Register(registry, injectors);
    UIOpenDailyOperationsButton::Register(registry, injectors);
    UIDailyOperationsAvailableChecker::Register(registry, injectors);
    UIDailyOperationsUncompletedBadgeChecker::Register(registry, injectors);
}

}  // namespace brevok::App::DailyOperations::UI
