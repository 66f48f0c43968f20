/*
 * Binds the pool that holds the strike warnings, when the container has a scene, and then the four
 * services as singletons created without being asked for. The pool is built by a factory when it
 * is first needed, and its objects are made through the container.
 */
#include "battle_rules/modifiers/BattleModifiersGameplayModuleInstaller.h"

#include <memory>

#include "battle/forces/ForcesBalance.h"
#include "battle/levels/ILevelController.h"
#include "battle/occupation/BuildingOccupyService.h"
#include "battle/reinforcements/ReinforcementService.h"
#include "battle/state/BattleClock.h"
#include "battle/state/GameplayStateController.h"
#include "battle/stats/StatsController.h"
#include "battle_rules/mechanics/shield/ShieldBuildingsService.h"
#include "battle_rules/modifiers/BattleModifierService.h"
#include "battle_rules/modifiers/BattleModifierTimerService.h"
#include "battle_rules/modifiers/BombsModifierService.h"
#include "battle_rules/modifiers/DropshipReinforcementService.h"
#include "battle_rules/modifiers/OrbitalStrikeModifierService.h"
#include "battle_rules/modifiers/RobinHoodReinforcementService.h"
#include "platform/di/Container.h"
#include "platform/di/ObjectContext.h"
#include "platform/pool/ObjectPool.h"
#include "services/vibrations/VibrationsController.h"

namespace brevok::Gameplays::BattleModifiers {

void InstallPeriodicModifiers(platform::di::Container& container) {
    // The warnings' pool lives in the container's scene; a container without one (a test of the
    // rules alone) runs the modifiers without warnings.
    if (platform::di::ObjectContext* objects = container.GetObjectContext(); objects != nullptr && objects->scene) {
        container.Bind<platform::ObjectPool>()
            .FromFactory([objects](platform::di::Container& c) {
                // The pool keeps a callback that refers to the container and works on the
                // context's scene, so both must outlive any spawning from it.
                return std::make_unique<platform::ObjectPool>(
                    *objects->scene, [&c](std::string_view key, platform::GameObject* parent) {
                        // Going through the container lets a template's components receive their
                        // dependencies, as OrbitalStrikeWarningView does in Construct.
                        return platform::di::InstantiateTemplate(c, key, parent);
                    });
            })
            .AsSingle();
    }
    container.BindInterfacesAndSelfTo<DropshipReinforcementService>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<RobinHoodReinforcementService>().AsSingle().NonLazy();
    // Takes the pool as a pointer that may be null, so it still strikes when the binding above was
    // skipped.
    container.BindInterfacesAndSelfTo<OrbitalStrikeModifierService>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<BombsModifierService>().AsSingle().NonLazy();
}

}  // namespace brevok::Gameplays::BattleModifiers
