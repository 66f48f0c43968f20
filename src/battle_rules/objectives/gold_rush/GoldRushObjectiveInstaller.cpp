/*
 * Binds the gold rush's settings, runtime, rule and bot modifier in a container, one instance of
 * each.
 */
#include "battle_rules/objectives/gold_rush/GoldRushObjectiveInstaller.h"

#include <memory>

#include "battle/events/BuildingsEventsBus.h"
#include "battle/forces/ForcesBalance.h"
#include "battle/levels/ILevelController.h"
#include "battle/state/BattleClock.h"
#include "battle_rules/objectives/gold_rush/GoldRushBotInterestModifier.h"
#include "battle_rules/objectives/gold_rush/GoldRushObjectiveRule.h"
#include "battle_rules/objectives/gold_rush/GoldRushObjectiveRuntime.h"
#include "platform/di/Container.h"

namespace brevok::Gameplays::CombatObjectives {

void GoldRushObjectiveInstaller::InstallBindings(platform::di::Container& container) const {
    // The lambda holds its own copy of the settings, so the factory does not depend on the
    // installer's lifetime.
    container.Bind<GoldRushObjectiveConfig>()
        .FromFactory([config = _config](platform::di::Container&) {
            return std::make_unique<GoldRushObjectiveConfig>(config);
        })
        .AsSingle();
    // Bound as itself too, because the bot modifier asks for the concrete class. NonLazy creates
    // it without waiting for a first request.
    container.BindInterfacesAndSelfTo<GoldRushObjectiveRuntime>().AsSingle().NonLazy();
    container.BindInterfacesTo<GoldRushObjectiveRule>().AsSingle();
    container.BindInterfacesTo<GoldRushBotInterestModifier>().AsSingle();
}

}  // namespace brevok::Gameplays::CombatObjectives
