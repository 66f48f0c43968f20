/*
 * Registers the domination objective's services as single instances, so the rule and the bots'
 * modifier read the snapshot of one shared runtime.
 */
#include "battle_rules/objectives/domination/DominationObjectiveInstaller.h"

#include <memory>

#include "battle/events/BuildingsEventsBus.h"
#include "battle/forces/ForcesBalance.h"
#include "battle/levels/ILevelController.h"
#include "battle/state/BattleClock.h"
#include "battle_rules/objectives/domination/DominationBotInterestModifier.h"
#include "battle_rules/objectives/domination/DominationObjectiveRule.h"
#include "battle_rules/objectives/domination/DominationObjectiveRuntime.h"
#include "platform/di/Container.h"

namespace brevok::Gameplays::CombatObjectives {

void DominationObjectiveInstaller::InstallBindings(platform::di::Container& container) const {
    // The factory holds a copy of the config, independent of this installer's lifetime.
    container.Bind<DominationObjectiveConfig>()
        .FromFactory([config = _config](platform::di::Container&) {
            return std::make_unique<DominationObjectiveConfig>(config);
        })
        .AsSingle();
    // Bound to its own type as well, because the rule and the modifier both inject the concrete
    // class.
    container.BindInterfacesAndSelfTo<DominationObjectiveRuntime>().AsSingle().NonLazy();
    container.BindInterfacesTo<DominationObjectiveRule>().AsSingle();
    container.BindInterfacesTo<DominationBotInterestModifier>().AsSingle();
}

}  // namespace brevok::Gameplays::CombatObjectives
