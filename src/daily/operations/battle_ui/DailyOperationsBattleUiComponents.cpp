/*
 * Calls the static Register of each battle component, so the template names and field bindings
 * stay in the component's own source. All calls write to the same registry, and the components
 * that take injected services also get the injectors.
 */
#include "daily/operations/battle_ui/DailyOperationsBattleUiComponents.h"

#include "daily/operations/battle_ui/UIBattleModifierTimerDailyOperationWidget.h"
#include "daily/operations/battle_ui/UICurrentModifierInfoWidget.h"
#include "daily/operations/battle_ui/UIGameplayDailyOperationWidget.h"
#include "daily/operations/battle_ui/UIGoDailyOperationContainer.h"
#include "daily/operations/battle_ui/UIObjectiveTimerDailyOperationWidget.h"
#include "daily/operations/battle_ui/UITimerDailyOperationWidget.h"
#include "daily/operations/battle_ui/UITimersDailyOperationWidget.h"
#include "daily/operations/domination_hud/UIDominationObjectiveAnimatedGrid.h"
#include "daily/operations/domination_hud/UIDominationObjectiveCountdownWidget.h"
#include "daily/operations/domination_hud/UIDominationObjectivePlayerProgressBarWidget.h"
#include "daily/operations/domination_hud/UIDominationObjectiveProgressWidget.h"
#include "daily/operations/domination_hud/UIDominationProgressBarSegment.h"

namespace brevok::App::DailyOperations::UI {

// A new battle component needs its own call here.
void RegisterDailyOperationsBattleUiComponents(platform::ComponentRegistry& registry,
                                               platform::di::ComponentInjectors& injectors) {
    UIGoDailyOperationContainer::Register(registry, injectors);
    UIGameplayDailyOperationWidget::Register(registry, injectors);
    UICurrentModifierInfoWidget::Register(registry, injectors);
    UIObjectiveTimerDailyOperationWidget::Register(registry, injectors);
    UIBattleModifierTimerDailyOperationWidget::Register(registry, injectors);
    // The modifier row above refers to a component of this type through its _timerWidget field, so
    // the inner row is registered as a type of its own.
    UITimerDailyOperationWidget::Register(registry, injectors);
    // Registered without injectors, like the progress bar, the grid and the segment below. If one
    // of these comes to need injected services, both its Register signature and its call here have
    // to change.
    UITimersDailyOperationWidget::Register(registry);
    UIDominationObjectiveProgressWidget::Register(registry, injectors);
    UIDominationObjectivePlayerProgressBarWidget::Register(registry);
    UIDominationObjectiveAnimatedGrid::Register(registry);
    UIDominationObjectiveCountdownWidget::Register(registry, injectors);
    UIDominationProgressBarSegment::Register(registry);
}

}  // namespace brevok::App::DailyOperations::UI
