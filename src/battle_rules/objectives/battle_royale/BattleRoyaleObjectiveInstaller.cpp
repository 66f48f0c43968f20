/*
 * Wires the objective's objects into the container as single instances built around one shared
 * config. The runtime receives the cooldown, shrink and damage processes by reference and drives
 * them. The damage process is bound both to itself and to its interface because the runtime starts
 * and stops it by type while the battle step ticks it through the hook, and both must reach the
 * same instance.
 */
#include "battle_rules/objectives/battle_royale/BattleRoyaleObjectiveInstaller.h"

#include <memory>

#include "battle/camera/CameraController_v2.h"
#include "battle/forces/ForcesBalance.h"
#include "battle/levels/ILevelController.h"
#include "battle/objectives/ObjectiveTimerService.h"
#include "battle/state/BattleClock.h"
#include "battle/stats/ISkinsManager.h"
#include "battle_rules/objectives/battle_royale/BattleRoyaleBotInterestModifier.h"
#include "battle_rules/objectives/battle_royale/BattleRoyaleDeadZoneEffectPlayer.h"
#include "battle_rules/objectives/battle_royale/BattleRoyaleObjectiveRule.h"
#include "battle_rules/objectives/battle_royale/BattleRoyaleObjectiveRuntime.h"
#include "battle_rules/objectives/battle_royale/BattleRoyaleOutOfZoneDamageProcess.h"
#include "battle_rules/objectives/battle_royale/BattleRoyaleShrinkCooldownProcess.h"
#include "battle_rules/objectives/battle_royale/BattleRoyaleShrinkProcess.h"
#include "battle_rules/objectives/battle_royale/BattleRoyaleZoneVisualController.h"
#include "platform/di/Container.h"
#include "platform/loop/FrameLoop.h"
#include "services/vibrations/VibrationsController.h"

namespace brevok::Gameplays::CombatObjectives {

void BattleRoyaleObjectiveInstaller::InstallBindings(platform::di::Container& container) const {
    // The factory captures a copy of the settings, so it does not depend on the installer staying
    // alive. The runtime and the damage process keep references to the resulting single object,
    // which must outlive them.
    container.Bind<BattleRoyaleObjectiveConfig>()
        .FromFactory([config = _config](platform::di::Container&) {
            return std::make_unique<BattleRoyaleObjectiveConfig>(config);
        })
        .AsSingle();
    container.Bind<BattleRoyaleShrinkCooldownProcess>().AsSingle();
    container.Bind<BattleRoyaleShrinkProcess>().AsSingle();
    container.Bind<BattleRoyaleDeadZoneEffectPlayer>().AsSingle();
    // Its hook is the battle step's rules check, so the zone's damage runs on battle time.
    container.BindInterfacesAndSelfTo<BattleRoyaleOutOfZoneDamageProcess>().AsSingle();
    // The zone's events and Snapshot belong to the concrete class while activation goes through
    // the interface, so both bindings have to lead to one object.
    container.BindInterfacesAndSelfTo<BattleRoyaleObjectiveRuntime>().AsSingle().NonLazy();
    container.BindInterfacesTo<BattleRoyaleZoneVisualController>().AsSingle().NonLazy();
    // Its constructor takes ForcesBalance, which is not bound here and has to come from the
    // container's other bindings.
    container.BindInterfacesTo<BattleRoyaleObjectiveRule>().AsSingle();
    container.BindInterfacesTo<BattleRoyaleBotInterestModifier>().AsSingle();
}

}  // namespace brevok::Gameplays::CombatObjectives
