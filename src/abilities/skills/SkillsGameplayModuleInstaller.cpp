/*
 * Registers the skin skills' objects in the container, each as a single instance. SkillSystem
 * takes its behaviours as a list of ISkillBehaviour pointers, so a behaviour bound here by its
 * interfaces reaches it without being named there. SkillSystem and the ghosts' effect system are
 * marked NonLazy; the behaviours are not, and come into being when something asks for them.
 */
#include "abilities/skills/SkillsGameplayModuleInstaller.h"

#include <memory>

#include "abilities/skills/DuplicateOnSpawnBehaviour.h"
#include "abilities/skills/ISkillBehaviour.h"
#include "abilities/skills/ISkillsSkinsSource.h"
#include "abilities/skills/IncreaseProductionAfterDamageBehaviour.h"
#include "abilities/skills/IncreaseSelfAttackSpeedBehaviour.h"
#include "abilities/skills/PauseProductionAfterCaptureBehaviour.h"
#include "abilities/skills/RebornAfterDieBehaviour.h"
#include "abilities/skills/RebornAfterDieFXSystem.h"
#include "abilities/skills/ReduceProductionAfterDamageBehaviour.h"
#include "abilities/skills/ReduceSelfDefenceSpeedBehaviour.h"
#include "abilities/skills/SkillSystem.h"
#include "abilities/skills/SlowDownInBuildingAreaBehaviour.h"
#include "abilities/skills/UnlimitedPopulationProduceBehaviour.h"
#include "battle/core/BattleRandom.h"
#include "battle/events/BuildingsEventsBus.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/levels/ILevelController.h"
#include "battle/state/BattleClock.h"
#include "battle/state/GameplayStateController.h"
#include "battle/stats/ISkinsManager.h"
#include "battle/stats/StatsController.h"
#include "battle/waves/FighterWaveSystem.h"
#include "battle/waves/WaveFighterDuplicator.h"
#include "platform/core/Clock.h"
#include "platform/di/Container.h"

namespace brevok::Skills {

void SkillsGameplayModuleInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesAndSelfTo<SkillSystem>().AsSingle().NonLazy();
    // The lambda holds its own copy of the config, so the factory can run after this installer is
    // gone. The instance it makes is a further copy, and later changes to the installer's field
    // don't reach it.
    container.Bind<RebornAfterDieFXConfig>().AsSingle().FromFactory(
        [config = _rebornAfterDieFXConfig](platform::di::Container&) {
            return std::make_unique<RebornAfterDieFXConfig>(config);
        });
    container.BindInterfacesAndSelfTo<RebornAfterDieFXSystem>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<RebornAfterDieBehaviour>().AsSingle();
    // From here on the behaviours are bound by interface only. Each must report its own SkillType,
    // since SkillSystem throws std::logic_error when two share a kind.
    container.BindInterfacesTo<IncreaseSelfAttackSpeedBehaviour>().AsSingle();
    container.BindInterfacesTo<ReduceSelfDefenceSpeedBehaviour>().AsSingle();
    // The fighters' installer binds the wave duplicator this skill calls.
    container.BindInterfacesTo<DuplicateOnSpawnBehaviour>().AsSingle();
    container.BindInterfacesTo<ReduceProductionAfterDamageBehaviour>().AsSingle();
    container.BindInterfacesTo<UnlimitedPopulationProduceBehaviour>().AsSingle();
    container.BindInterfacesTo<IncreaseProductionAfterDamageBehaviour>().AsSingle();
    container.BindInterfacesTo<SlowDownInBuildingAreaBehaviour>().AsSingle();
    container.BindInterfacesTo<PauseProductionAfterCaptureBehaviour>().AsSingle();
}

}  // namespace brevok::Skills
