/*
 * Declares the fighter services as singletons, so every system that asks for one gets the same
 * instance, then passes the container to the extra installers given at construction. Movement, the
 * stack calculator and collisions are created up front; the other services bound here wait until
 * something requests them. The two constructor values enter in different ways: the template as an
 * argument of the spawner, the modules as further binding steps.
 */
#include "battle/installers/FightersAssetInstaller.h"

#include "battle/collisions/FightersCollisionsSystem.h"
#include "battle/events/BuildingsEventsBus.h"
#include "battle/fighters/FighterEvents.h"
#include "battle/fighters/FighterLifeService.h"
#include "battle/fighters/IRebornAfterDieResolver.h"
#include "battle/groups/FighterGroupsSystem.h"
#include "battle/levels/ILevelController.h"
#include "battle/modes/GameplayConfigProvider.h"
#include "battle/movement/FighterMovementSystem.h"
#include "battle/movement/ITutorialSystem.h"
#include "battle/occupation/BuildingOccupyService.h"
#include "battle/stacking/FighterStackCalculator.h"
#include "battle/stacking/FighterStackTypeResolver.h"
#include "battle/stacking/FighterStackVisualConfigs.h"
#include "battle/stacking/FighterStacksDistributor.h"
#include "battle/stacking/VisualStackingConfig.h"
#include "battle/stacking/VisualStackingConfigWrapper.h"
#include "battle/state/BattleClock.h"
#include "battle/stats/StatsController.h"
#include "battle/data/BattleStepEvents.h"
#include "battle/waves/FighterWaveSystem.h"
#include "battle/waves/FightersBurstWaveCalculator.h"
#include "battle/waves/FightersWaveSpawner.h"
#include "battle/waves/WaveFighterDuplicator.h"
#include "platform/core/Clock.h"
#include "platform/di/Container.h"

namespace brevok::Gameplays {

void FightersAssetInstaller::InstallBindings(platform::di::Container& container) {
    // The template belongs to this installer and is not bound in the container, so it has to be
    // handed to the spawner's constructor explicitly.
    container.BindInterfacesAndSelfTo<FightersSpawner>().AsSingle().WithArguments(_fighterTemplate);
    container.BindInterfacesAndSelfTo<FightersWaveSpawner>().AsSingle();
    container.Bind<FightersBurstWaveCalculator>().AsSingle();
    container.Bind<FighterLifeService>().AsSingle();
    container.Bind<FighterEvents>().AsSingle();
    // Created even if no other service asks for it.
    container.BindInterfacesAndSelfTo<FighterMovementSystem>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<FighterWaveSystem>().AsSingle();
    container.BindInterfacesAndSelfTo<FighterGroupsSystem>().AsSingle();
    container.BindInterfacesAndSelfTo<WaveFighterDuplicator>().AsSingle();

    // Visual stacking.
    container.Bind<VisualStackingConfig>().AsSingle();
    container.Bind<FighterStackVisualConfigs>().AsSingle();
    container.Bind<VisualStackingConfigWrapper>().AsSingle();
    container.BindInterfacesAndSelfTo<FighterStackCalculator>().AsSingle().NonLazy();
    container.Bind<FighterStacksDistributor>().AsSingle();
    container.Bind<FighterStackTypeResolver>().AsSingle();
    // Collisions.
    container.BindInterfacesAndSelfTo<FightersCollisionsSystem>().AsSingle().NonLazy();

    // Runs last and in list order, so a module can count on the bindings above being declared, and
    // a later module on those of an earlier one. An empty list adds nothing; the entries must not
    // be null, as each is dereferenced.
    for (const auto& installer : _modulesInstallers) {
        installer->InstallBindings(container);
    }
}

}  // namespace brevok::Gameplays
