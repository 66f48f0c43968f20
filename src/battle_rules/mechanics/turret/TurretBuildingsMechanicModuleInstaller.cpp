#include "battle_rules/mechanics/turret/TurretBuildingsMechanicModuleInstaller.h"

#include "platform/di/Container.h"

namespace brevok::Gameplays::BattleMechanics {

void TurretBuildingsMechanicModuleInstaller::InstallBindings(platform::di::Container&) {}

}  // namespace brevok::Gameplays::BattleMechanics
