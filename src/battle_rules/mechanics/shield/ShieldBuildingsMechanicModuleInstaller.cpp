#include "battle_rules/mechanics/shield/ShieldBuildingsMechanicModuleInstaller.h"

#include "platform/di/Container.h"

namespace brevok::Gameplays::BattleMechanics {

void ShieldBuildingsMechanicModuleInstaller::InstallBindings(platform::di::Container&) {}

}  // namespace brevok::Gameplays::BattleMechanics
