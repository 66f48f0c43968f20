#include "battle_rules/mechanics/shield/ShieldBuildingsMechanicModuleInstaller.h"

#include "battle/fighters/FighterLifeService.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle_rules/mechanics/common/BattleMechanicViews.h"
#include "battle_rules/mechanics/shield/ShieldBuildingsService.h"
#include "platform/di/Container.h"

namespace brevok::Gameplays::BattleMechanics {

// To itself too: objectives, strikes and abilities ask it about shields.
void ShieldBuildingsMechanicModuleInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesAndSelfTo<ShieldBuildingsService>().AsSingle().NonLazy();
}

}  // namespace brevok::Gameplays::BattleMechanics
