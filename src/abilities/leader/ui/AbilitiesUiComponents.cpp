/*
 * Forwards the registry and the injectors to the static Register of each ability HUD component,
 * small widgets first and the panels and popup after them.
 */
#include "abilities/leader/ui/AbilitiesUiComponents.h"

#include "abilities/leader/ui/UIAbilityBattleCryWidget.h"
#include "abilities/leader/ui/UIAbilityButtonWidget.h"
#include "abilities/leader/ui/UIAbilityGoWidget.h"
#include "abilities/leader/ui/UIAbilityIndicatorWidget.h"
#include "abilities/leader/ui/UIAbilityWaveWidget.h"
#include "abilities/leader/ui/UIEnemyAbilitiesView.h"
#include "abilities/leader/ui/UIGameplayAbilitiesView.h"
#include "abilities/leader/ui/UILeaderSpeedupActivationPopup.h"

namespace brevok::Abilities::UI {

void RegisterAbilitiesUiComponents(platform::ComponentRegistry& registry,
                                   platform::di::ComponentInjectors& injectors) {
    // Each class names itself and binds its own template fields inside Register, so this list
    // holds no field names. Nothing here discovers classes by itself: a new HUD component needs
    // its own line.
    UIAbilityBattleCryWidget::Register(registry, injectors);
    UIAbilityIndicatorWidget::Register(registry, injectors);
    UIAbilityWaveWidget::Register(registry, injectors);
    UIAbilityGoWidget::Register(registry, injectors);
    UIAbilityButtonWidget::Register(registry, injectors);
    UIGameplayAbilitiesView::Register(registry, injectors);
    UIEnemyAbilitiesView::Register(registry, injectors);
    UILeaderSpeedupActivationPopup::Register(registry, injectors);
}

}  // namespace brevok::Abilities::UI
