/*
 * Registers ExtraBaseBonus through its interfaces and ExtraBaseReinforcement under its own type,
 * each as a single instance.
 */
#include "abilities/bonuses/behaviours/ExtraBaseBonusBehaviourInstaller.h"

#include "abilities/bonuses/BonusAmountService.h"
#include "abilities/bonuses/BonusConfigs.h"
#include "abilities/bonuses/behaviours/ExtraBaseBonus.h"
#include "abilities/bonuses/behaviours/ExtraBaseReinforcement.h"
#include "battle/levels/ILevelController.h"
#include "battle/reinforcements/ReinforcementService.h"
#include "battle/stats/StatsController.h"
#include "platform/di/Container.h"
#include "services/analytics/events/LevelActionAnalytics.h"

namespace brevok::Bonuses {

void ExtraBaseBonusBehaviourInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesTo<ExtraBaseBonus>().AsSingle();
    // Bound by concrete type because the ExtraBaseBonus constructor asks for an
    // ExtraBaseReinforcement reference; without this binding that dependency could not be
    // supplied.
    container.Bind<ExtraBaseReinforcement>().AsSingle();
}

}  // namespace brevok::Bonuses
