/*
 * Registers the objectives feature in a container. Each objective installer in the list adds its
 * own bindings first, then the shared config, context, timer and service are bound.
 */
#include "battle/objectives/CombatObjectivesFeatureInstaller.h"

#include "battle/objectives/CombatObjectivesService.h"
#include "battle/objectives/ObjectiveTimerService.h"
#include "battle/objectives/SkirmishObjectiveInstaller.h"
#include "battle/state/GameplayStateController.h"
#include "platform/di/Container.h"

namespace brevok::Gameplays {

// Delegates to the other constructor with one skirmish installer and an empty visual config, so
// GetVisualData throws for every type under this default.
CombatObjectivesFeatureInstaller::CombatObjectivesFeatureInstaller()
    : CombatObjectivesFeatureInstaller({std::make_shared<SkirmishObjectiveInstaller>()}, {}) {}

CombatObjectivesFeatureInstaller::CombatObjectivesFeatureInstaller(
    std::vector<std::shared_ptr<const BaseCombatObjectiveInstaller>> objectiveInstallers,
    CombatObjectivesVisualConfig visualConfig)
    : _objectiveInstallers(std::move(objectiveInstallers)), _visualConfig(std::move(visualConfig)) {}

void CombatObjectivesFeatureInstaller::InstallBindings(platform::di::Container& container) const {
    for (const auto& installer : _objectiveInstallers) {
        installer->InstallBindings(container);
    }
    // Only the entry list is passed, because that vector is the config's single injected
    // constructor parameter.
    container.Bind<CombatObjectivesVisualConfig>().AsSingle().WithArguments(_visualConfig.VisualData());
    container.Bind<CombatObjectiveRuntimeContext>().AsSingle().NonLazy();
    container.Bind<ObjectiveTimerService>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<CombatObjectivesService>().AsSingle().NonLazy();
}

}  // namespace brevok::Gameplays
