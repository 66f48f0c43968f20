/*
 * Registers the two speed zone services with the container as non-lazy singles, bound through the
 * interfaces they declare.
 */
#include "battle_rules/mechanics/speed_zones/MovementSpeedZonesMechanicModuleInstaller.h"

#include "battle/fighters/FightersSpawner.h"
#include "battle/stats/StatsController.h"
#include "battle_rules/mechanics/common/BattleMechanicViews.h"
#include "battle_rules/mechanics/speed_zones/SlowDownZonesService.h"
#include "battle_rules/mechanics/speed_zones/SpeedUpZonesService.h"
#include "platform/di/Container.h"

namespace brevok::Gameplays::BattleMechanics {

void MovementSpeedZonesMechanicModuleInstaller::InstallBindings(platform::di::Container& container) {
    // Slow-down first: the services' order is the preview's icon order.
    container.BindInterfacesTo<SlowDownZonesService>().AsSingle().NonLazy();
    // A separate service with its own logics and fighter lists, so a fighter can carry impacts
    // from both kinds at once.
    container.BindInterfacesTo<SpeedUpZonesService>().AsSingle().NonLazy();
}

}  // namespace brevok::Gameplays::BattleMechanics
