/*
 * Registers two single instances: the runtime is created even if nothing asks for it, while the
 * rule can be requested only through its interfaces.
 */
#include "battle/objectives/SkirmishObjectiveInstaller.h"

#include "battle/objectives/CombatObjectives.h"
#include "battle/state/GameplayStateController.h"
#include "platform/di/Container.h"

namespace brevok::Gameplays {

void SkirmishObjectiveInstaller::InstallBindings(platform::di::Container& container) const {
    container.BindInterfacesAndSelfTo<SkirmishObjectiveRuntime>().AsSingle().NonLazy();
    container.BindInterfacesTo<SkirmishObjectiveRule>().AsSingle();
}

}  // namespace brevok::Gameplays
