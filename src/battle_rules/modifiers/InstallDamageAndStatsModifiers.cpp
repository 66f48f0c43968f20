/*
 * Binds the two damage links and six modifier services as singletons of the container. The links
 * are bound by interface alone and wait until something asks for them, while the services are also
 * bound by their own type and marked NonLazy, so that they exist without being asked for.
 */
#include "battle_rules/modifiers/BattleModifiersGameplayModuleInstaller.h"

#include "battle/events/BuildingsEventsBus.h"
#include "battle/fighters/IFightersSpawner.h"
#include "battle/levels/ILevelController.h"
#include "battle/state/GameplayStateController.h"
#include "battle/stats/StatsController.h"
#include "battle_rules/modifiers/BattleModifierService.h"
#include "battle_rules/modifiers/CarnageDamageModifier.h"
#include "battle_rules/modifiers/CarnageModifierService.h"
#include "battle_rules/modifiers/IronDefenceBuildingEffectsService.h"
#include "battle_rules/modifiers/IronDefenceDamageModifier.h"
#include "battle_rules/modifiers/OvercrowdedLimitImpactService.h"
#include "battle_rules/modifiers/OverflowPopulationCapService.h"
#include "battle_rules/modifiers/SlowDownStatsImpactService.h"
#include "battle_rules/modifiers/TurboSpeedStatsImpactService.h"
#include "platform/di/Container.h"

namespace brevok::Gameplays::BattleModifiers {

void InstallDamageAndStatsModifiers(platform::di::Container& container) {
    // Links of the damage chain, in the chain's order: carnage, then iron defence.
    container.BindInterfacesTo<CarnageDamageModifier>().AsSingle();
    // Its constructor throws std::logic_error when the lookup gives no iron defence config, and so
    // does that of the effects service below.
    container.BindInterfacesTo<IronDefenceDamageModifier>().AsSingle();
    container.BindInterfacesAndSelfTo<CarnageModifierService>().AsSingle().NonLazy();
    // Nothing has to call this service: it acts on the events it subscribes to in Initialize, so
    // without NonLazy the effect might never appear.
    container.BindInterfacesAndSelfTo<IronDefenceBuildingEffectsService>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<OvercrowdedLimitImpactService>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<OverflowPopulationCapService>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<SlowDownStatsImpactService>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<TurboSpeedStatsImpactService>().AsSingle().NonLazy();
}

}  // namespace brevok::Gameplays::BattleModifiers
