/*
 * Binds the turret service to the container under its declared interfaces as one shared instance,
 * created without waiting for a first request because no code here asks for it by type.
 */
#include "battle_rules/mechanics/turret/TurretBuildingsMechanicModuleInstaller.h"

#include "battle/fighters/FighterLifeService.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle_rules/mechanics/common/BattleMechanicViews.h"
#include "battle_rules/mechanics/turret/TurretBuildingsService.h"
#include "platform/di/Container.h"

namespace brevok::Gameplays::BattleMechanics {

void TurretBuildingsMechanicModuleInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesTo<TurretBuildingsService>().AsSingle().NonLazy();
}

}  // namespace brevok::Gameplays::BattleMechanics
