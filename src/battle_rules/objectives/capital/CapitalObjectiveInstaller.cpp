/*
 * Registers the capital objective's services in the container, each as a single instance, so the
 * rule asks the same runtime that hears the captures.
 */
#include "battle_rules/objectives/capital/CapitalObjectiveInstaller.h"

#include <memory>

#include "battle/events/BuildingsEventsBus.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/forces/ForcesBalance.h"
#include "battle/groups/FighterGroupsSystem.h"
#include "battle/levels/ILevelController.h"
#include "battle/state/BattleClock.h"
#include "battle/views/BuildingViewsRegistry.h"
#include "battle/waves/FightersWaveSpawner.h"
#include "battle_rules/mechanics/shield/ShieldBuildingsService.h"
#include "battle_rules/modifiers/BattleModifierService.h"
#include "battle_rules/objectives/capital/CapitalBotInterestModifier.h"
#include "battle_rules/objectives/capital/CapitalObjectiveRule.h"
#include "battle_rules/objectives/capital/CapitalObjectiveRuntime.h"
#include "platform/di/Container.h"
#include "platform/tween/TweenManager.h"

namespace brevok::Gameplays::CombatObjectives {

void CapitalObjectiveInstaller::InstallBindings(platform::di::Container& container) const {
    // The factory captures its own copy of the config, so it does not depend on this installer
    // still existing when it runs. CapitalObjectiveRuntime keeps a reference to the instance made
    // here.
    container.Bind<CapitalObjectiveConfig>()
        .FromFactory([config = _config](platform::di::Container&) {
            return std::make_unique<CapitalObjectiveConfig>(config);
        })
        .AsSingle();
    // The binding to itself is needed because the rule injects the concrete class, which its
    // Interfaces list does not offer.
    container.BindInterfacesAndSelfTo<CapitalObjectiveRuntime>().AsSingle().NonLazy();
    container.BindInterfacesTo<CapitalObjectiveRule>().AsSingle();
    container.BindInterfacesTo<CapitalBotInterestModifier>().AsSingle();
}

}  // namespace brevok::Gameplays::CombatObjectives
