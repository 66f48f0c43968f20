/*
 * Switches collections on and off by passing the id through the lists of quest services. The map
 * of active states guards both directions, so each service sees activation and deactivation
 * alternate for an id once an activation has succeeded.
 */
#include "quests/library/systems/QuestSystemsController.h"

namespace Dravik::Quests {

QuestSystemsController::QuestSystemsController(std::vector<IQuestModule*> questModules,
                                               std::vector<IQuestInitializableModule*> questInitSystems,
                                               std::vector<IQuestDisposableModule*> questDisposeSystems)
    : _questModules(std::move(questModules)),
      _questInitSystems(std::move(questInitSystems)),
      _questDisposeSystems(std::move(questDisposeSystems)) {}

void QuestSystemsController::Activate(const std::string& questTypeId) {
    if (IsActive(questTypeId)) {
        return;
    }
    // All initializers finish before the first Activate, so listeners set up here are in place
    // when modules start to raise events.
    for (IQuestInitializableModule* module : _questInitSystems) {
        module->InitializeSystem(questTypeId);
    }
    for (IQuestModule* module : _questModules) {
        module->Activate(questTypeId);
    }
    // The state is set before the event, so a listener that calls IsActive gets the new answer;
    // the hooks above still see the old one.
    _activeStates[questTypeId] = true;
    QuestSystemStateChanged.Invoke(questTypeId, true);
}

void QuestSystemsController::Deactivate(const std::string& questTypeId) {
    if (!IsActive(questTypeId)) {
        return;
    }
    // Modules run in the same order as on activation, not in reverse.
    for (IQuestModule* module : _questModules) {
        module->Deactivate(questTypeId);
    }
    for (IQuestDisposableModule* module : _questDisposeSystems) {
        module->DisposeSystem(questTypeId);
    }
    _activeStates[questTypeId] = false;
    QuestSystemStateChanged.Invoke(questTypeId, false);
}

bool QuestSystemsController::IsActive(const std::string& questTypeId) const {
    // An id that was never activated is looked up without being added to the map.
    auto found = _activeStates.find(questTypeId);
    return found != _activeStates.end() && found->second;
}

}  // namespace Dravik::Quests
