#include "battle_rules/mechanics/speed_zones/MovementSpeedZonesMechanicModuleInstaller.h"

#include "platform/di/Container.h"

namespace brevok::Gameplays::BattleMechanics {

void MovementSpeedZonesMechanicModuleInstaller::InstallBindings(platform::di::Container&) {}

}  // namespace brevok::Gameplays::BattleMechanics
