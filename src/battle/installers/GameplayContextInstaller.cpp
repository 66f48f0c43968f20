/*
 * Declares the battle's core singletons in one container, in an order that matters: the step
 * events first, then the core services, three fixed sub-installers, the simulation services with
 * the step that drives them, and last the modules given at construction. The body only declares
 * bindings and resolves none itself, so a service may depend on a type that is bound further down
 * or by a module. Services marked NonLazy are created without being asked for; the others appear
 * with their first user.
 */
#include "battle/installers/GameplayContextInstaller.h"

#include "battle/areas/BuildingAreasSystem.h"
#include "battle/buildings/IBuildingViewsFactory.h"
#include "battle/collisions/FightersCollisionsSystem.h"
#include "battle/commands/BattleCommands.h"
#include "battle/completion/GameplayCompleteHandler.h"
#include "battle/core/BattleRandom.h"
#include "battle/debug/BattleDevAutoplay.h"
#include "battle/events/BuildingsEventsBus.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/fighters/IFightersSpawner.h"
#include "battle/forces/ForcesBalance.h"
#include "battle/gameplay/BattleStepFeedback.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelTemplateFactory.h"
#include "battle/modes/GameModeCapabilitiesRegistry.h"
#include "battle/modes/GameplayConfigProvider.h"
#include "battle/modes/GameplayConfigsModuleInstaller.h"
#include "battle/movement/FighterMovementSystem.h"
#include "battle/occupation/BuildingOccupyService.h"
#include "battle/occupation/IBuildingDamageModifier.h"
#include "battle/production/PopulationProductionSystem.h"
#include "battle/progress/GameplayDataController.h"
#include "battle/progress/GameplayWinCountSetuper.h"
#include "battle/reinforcements/ReinforcementService.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/state/BattleClock.h"
#include "battle/state/GameEventDispatcherAssetInstaller.h"
#include "battle/state/GameplayStateController.h"
#include "battle/state/GameplayUIHandler.h"
#include "battle/stats/IUpgradesController.h"
#include "battle/stats/StatsController.h"
#include "battle/stats/StatsInstaller.h"
#include "battle/step/BattleStep.h"
#include "battle/step/IBattleRulesTickable.h"
#include "battle/data/BattleStepEvents.h"
#include "battle/waves/FightersWaveSpawner.h"
#include "battle/waves/WaveFighterDuplicator.h"
#include "platform/assets/Assets.h"
#include "platform/core/Clock.h"
#include "platform/di/Container.h"
#include "platform/store/ISettingsStore.h"
#include "platform/ui/SignalService.h"
#include "services/vibrations/ExtendedVibration.h"

namespace brevok::Gameplays {

void GameplayContextInstaller::InstallBindings(platform::di::Container& container) {
    // First, so its hand-out comes before the views' late work and its unload flush before theirs.
    container.BindInterfacesAndSelfTo<BattleStepEvents>().AsSingle().NonLazy();
    // New bindings belong below the step events, never above them, or the running order that the
    // first binding secures is lost.
    container.BindInterfacesAndSelfTo<BattleStepFeedback>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<GameModeCapabilitiesRegistry>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<BuildingsEventsBus>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<BuildingOccupyService>().AsSingle().NonLazy();
    // Not NonLazy: the instance is made when the first service that depends on it is created, and
    // later users share it. BattleClock is bound the same way.
    container.BindInterfacesAndSelfTo<BattleRandom>().AsSingle();
    container.BindInterfacesAndSelfTo<EventUIDispatcher>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<BattleClock>().AsSingle();
    container.BindInterfacesAndSelfTo<GameplayStateController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<GameplayUIHandler>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<GameplayDataController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<GameplayWinCountSetuper>().AsSingle().NonLazy();

    // These three installers are always part of the battle, unlike the modules at the end. Each is
    // a temporary used for one call on the same container.
    StatsInstaller().InstallBindings(container);
    // The configuration given to this installer's constructor goes into the container by this
    // route.
    GameplayConfigsModuleInstaller(_gameplayConfig).InstallBindings(container);
    GameEventDispatcherAssetInstaller().InstallBindings(container);

    // Left to be created on demand. LevelController takes it by reference in its constructor, so
    // creating that controller brings the factory into being.
    container.BindInterfacesAndSelfTo<LevelTemplateFactory>().AsSingle();
    container.BindInterfacesAndSelfTo<PopulationProductionSystem>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<ForcesBalance>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<BuildingAreasSystem>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<BattleCommands>().AsSingle().NonLazy();
    // The one hook of the battle's simulation: the services above and below are its phases.
    container.BindInterfacesAndSelfTo<BattleStep>().AsSingle().NonLazy();

    // Last, so the modules find the core bindings declared. They run in list order, which lets one
    // module build on another placed before it. The entries must not be null.
    for (const auto& installer : _modulesInstallers) {
        installer->InstallBindings(container);
    }
}

}  // namespace brevok::Gameplays
