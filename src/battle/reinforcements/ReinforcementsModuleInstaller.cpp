/*
 * Registers the delivery service and the offer that uses it as one shared instance each.
 */
#include "battle/reinforcements/ReinforcementsModuleInstaller.h"

#include "battle/core/BattleRandom.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/levels/ILevelController.h"
#include "battle/reinforcements/AutoBattlerSystem.h"
#include "battle/reinforcements/FightersReinforcement.h"
#include "battle/reinforcements/IReinforcementPopups.h"
#include "battle/reinforcements/ReinforcementService.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/state/BattleClock.h"
#include "battle/state/GameplayStateController.h"
#include "battle/stats/ISkinsManager.h"
#include "platform/core/Clock.h"
#include "platform/di/Container.h"

namespace brevok::Gameplays::Reinforcements {

void ReinforcementsModuleInstaller::InstallBindings(platform::di::Container& container) const {
    // FightersReinforcement takes this service by reference; a single instance means the drops it
    // requests land in the same queue that ApplyDrops empties.
    container.BindInterfacesAndSelfTo<ReinforcementService>().AsSingle();
    // NonLazy has the offer built without waiting for something to ask for it.
    container.BindInterfacesAndSelfTo<FightersReinforcement>().AsSingle().NonLazy();
}

}  // namespace brevok::Gameplays::Reinforcements
