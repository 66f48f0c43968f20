/*
 * Registers the fog-of-war population widget's controller by passing both the component registry
 * and the injectors to the controller's own Register.
 */
#include "battle_rules/modifiers/BattleModifiersUiComponents.h"

#include "battle_rules/modifiers/UIFogOfWarPopulationWidgetController.h"

namespace brevok::Gameplays::BattleModifiers {

void RegisterBattleModifiersUiComponents(platform::ComponentRegistry& registry,
                                         platform::di::ComponentInjectors& injectors) {
    UIFogOfWarPopulationWidgetController::Register(registry, injectors);
}

}  // namespace brevok::Gameplays::BattleModifiers
