/*
 * Registers the propaganda service with the container under its declared interface, as one shared
 * instance. It is marked non-lazy so that its creation does not wait for something to request it.
 */
#include "battle_rules/mechanics/propaganda/PropagandaBuildingsMechanicModuleInstaller.h"

#include "battle/stats/ISkinsManager.h"
#include "battle/stats/StatsController.h"
#include "battle_rules/mechanics/common/BattleMechanicViews.h"
#include "battle_rules/mechanics/propaganda/PropagandaBuildingsService.h"
#include "platform/di/Container.h"

namespace brevok::Gameplays::BattleMechanics {

void PropagandaBuildingsMechanicModuleInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesTo<PropagandaBuildingsService>().AsSingle().NonLazy();
}

}  // namespace brevok::Gameplays::BattleMechanics
