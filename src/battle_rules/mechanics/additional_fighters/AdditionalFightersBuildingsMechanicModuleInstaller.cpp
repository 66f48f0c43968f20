#include "battle_rules/mechanics/additional_fighters/AdditionalFightersBuildingsMechanicModuleInstaller.h"

#include "platform/di/Container.h"

namespace brevok::Gameplays::BattleMechanics {

void AdditionalFightersBuildingsMechanicModuleInstaller::InstallBindings(platform::di::Container&) {}

}  // namespace brevok::Gameplays::BattleMechanics
