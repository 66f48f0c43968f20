#include "battle_rules/mechanics/propaganda/PropagandaBuildingsMechanicModuleInstaller.h"

#include "platform/di/Container.h"

namespace brevok::Gameplays::BattleMechanics {

void PropagandaBuildingsMechanicModuleInstaller::InstallBindings(platform::di::Container&) {}

}  // namespace brevok::Gameplays::BattleMechanics
