// The battle modifiers' UI components, registered for templates and made injectable: the HUD's
// fog-of-war notice (UIFogOfWarPopulationWidgetController) needs BattleModifiers::BattleModifierService,
// Gameplays::GameplayStateController and Gameplays::ILevelController. Call once in set-up code.
#pragma once

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Gameplays::BattleModifiers {

void RegisterBattleModifiersUiComponents(platform::ComponentRegistry& registry,
                                         platform::di::ComponentInjectors& injectors);

}  // namespace brevok::Gameplays::BattleModifiers
