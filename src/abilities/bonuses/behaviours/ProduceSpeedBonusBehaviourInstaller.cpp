/*
 * Registers ProduceSpeedBonus as a single instance behind its interfaces. The config, amount
 * service, level and stats controllers, analytics and sounds player that its constructor takes
 * must be bound elsewhere for it to be created.
 */
#include "abilities/bonuses/behaviours/ProduceSpeedBonusBehaviourInstaller.h"

#include "abilities/bonuses/BonusAmountService.h"
#include "abilities/bonuses/BonusConfigs.h"
#include "abilities/bonuses/behaviours/ProduceSpeedBonus.h"
#include "abilities/leader/AbilitiesSoundsPlayer.h"
#include "battle/levels/ILevelController.h"
#include "battle/stats/StatsController.h"
#include "platform/di/Container.h"
#include "services/analytics/events/LevelActionAnalytics.h"

namespace brevok::Bonuses {

void ProduceSpeedBonusBehaviourInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesTo<ProduceSpeedBonus>().AsSingle();
}

}  // namespace brevok::Bonuses
