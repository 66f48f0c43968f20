/*
 * Binds the two visibility services as singletons that exist without being asked for, and the fog
 * factory by its interface only, made on demand. The factory is shared, but each call to it
 * returns a new view owned by the caller, so counters never share a fade or an alpha.
 */
#include "battle_rules/modifiers/BattleModifiersGameplayModuleInstaller.h"

#include "battle/events/BuildingsEventsBus.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/levels/ILevelController.h"
#include "battle/state/GameplayStateController.h"
#include "battle_rules/modifiers/BattleModifierService.h"
#include "battle_rules/modifiers/FogOfWarBuildingsVisibilityService.h"
#include "battle_rules/modifiers/FogOfWarPopulationView.h"
#include "battle_rules/modifiers/StealthFightersVisibilityService.h"
#include "platform/di/Container.h"

namespace brevok::Gameplays::BattleModifiers {

void InstallVisibilityModifiers(platform::di::Container& container) {
    container.BindInterfacesAndSelfTo<FogOfWarBuildingsVisibilityService>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<StealthFightersVisibilityService>().AsSingle().NonLazy();
    // Every building's counter draws its fog through this.
    container.BindInterfacesTo<FogOfWarPopulationViewFactory>().AsSingle();
}

}  // namespace brevok::Gameplays::BattleModifiers
