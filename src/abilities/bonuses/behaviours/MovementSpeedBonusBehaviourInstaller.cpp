/*
 * Registers MovementSpeedBonus as a single instance through its interfaces, so users depend on
 * IBonus and the lifecycle hooks, not on the class. The bonus's constructor dependencies are not
 * bound here and must come from other bindings.
 */
#include "abilities/bonuses/behaviours/MovementSpeedBonusBehaviourInstaller.h"

#include "abilities/bonuses/BonusAmountService.h"
#include "abilities/bonuses/BonusConfigs.h"
#include "abilities/bonuses/behaviours/MovementSpeedBonus.h"
#include "abilities/leader/AbilitiesSoundsPlayer.h"
#include "battle/levels/ILevelController.h"
#include "battle/stats/StatsController.h"
#include "platform/di/Container.h"
#include "services/analytics/events/LevelActionAnalytics.h"

namespace brevok::Bonuses {

void MovementSpeedBonusBehaviourInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesTo<MovementSpeedBonus>().AsSingle();
}

}  // namespace brevok::Bonuses
