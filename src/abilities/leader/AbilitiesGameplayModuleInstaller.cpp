/*
 * Registers the leader ability objects of a battle so the container can build and share them. The
 * two timers count cooldown and active time per owner, the service is bound next to them, and the
 * eight behaviours supply the effects. Every binding is a single instance, because timers and
 * behaviours keep per-owner state that all their users have to see as one.
 */
#include "abilities/leader/AbilitiesGameplayModuleInstaller.h"

#include "abilities/leader/AbilitiesSoundsPlayer.h"
#include "abilities/leader/AbilityCooldownTimer.h"
#include "abilities/leader/AbilityDurationTimer.h"
#include "abilities/leader/IActiveBotOwners.h"
#include "abilities/leader/ILeaderAbilityBehaviour.h"
#include "abilities/leader/LeaderAbilityService.h"
#include "abilities/leader/LeaderBerserkerBehaviour.h"
#include "abilities/leader/LeaderFreezeBehaviour.h"
#include "abilities/leader/LeaderIncreaseSpeedBehaviour.h"
#include "abilities/leader/LeaderInvincibilityBehaviour.h"
#include "abilities/leader/LeaderPoisonBehaviour.h"
#include "abilities/leader/LeaderProductionBoostBehaviour.h"
#include "abilities/leader/LeaderSabotageBehaviour.h"
#include "abilities/leader/LeaderShieldBehaviour.h"
#include "abilities/skills/ISkillsSkinsSource.h"
#include "abilities/skills/SkillSystem.h"
#include "battle/buildings/IShieldBuildingsService.h"
#include "battle/events/BuildingsEventsBus.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/forces/ForcesBalance.h"
#include "battle/levels/ILevelController.h"
#include "battle/occupation/BuildingOccupyService.h"
#include "battle/reinforcements/ReinforcementService.h"
#include "battle/state/GameplayStateController.h"
#include "battle/stats/IUpgradeValuesController.h"
#include "battle/stats/StatsController.h"
#include "platform/core/Clock.h"
#include "platform/di/Container.h"

namespace brevok::Abilities {

void AbilitiesGameplayModuleInstaller::InstallBindings(platform::di::Container& container) {
    // A timer keeps its running countdowns in its own map, so a second instance would report no
    // timer for an owner started on the first.
    container.BindInterfacesAndSelfTo<AbilityCooldownTimer>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<AbilityDurationTimer>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<LeaderAbilityService>().AsSingle().NonLazy();
    container.Bind<AbilitiesSoundsPlayer>().AsSingle().NonLazy();
    // InternalApply stores the owner's duration inside the behaviour and StartTimedEffect reads it
    // there later, so applying the skill and activating it must reach the same object.
    container.BindInterfacesTo<LeaderSabotageBehaviour>().AsSingle();
    container.BindInterfacesTo<LeaderIncreaseSpeedBehaviour>().AsSingle();
    container.BindInterfacesTo<LeaderInvincibilityBehaviour>().AsSingle();
    container.BindInterfacesTo<LeaderProductionBoostBehaviour>().AsSingle();
    container.BindInterfacesTo<LeaderBerserkerBehaviour>().AsSingle();
    container.BindInterfacesTo<LeaderFreezeBehaviour>().AsSingle();
    container.BindInterfacesTo<LeaderPoisonBehaviour>().AsSingle();
    container.BindInterfacesTo<LeaderShieldBehaviour>().AsSingle();
}

}  // namespace brevok::Abilities
