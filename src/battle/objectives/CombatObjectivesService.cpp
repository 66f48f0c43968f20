/*
 * Ties the objective's life to the battle's state events. The start event looks up the runtime and
 * rule for the context's current type, and Evaluate then asks that rule until the stop event
 * clears both. Initialize has to run before the first start event, or no objective is picked.
 */
#include "battle/objectives/CombatObjectivesService.h"

#include "battle/objectives/ObjectiveTimerService.h"
#include "battle/state/GameplayStateController.h"

namespace brevok::Gameplays {

CombatObjectivesService::CombatObjectivesService(GameplayStateController& state,
                                                 CombatObjectiveRuntimeContext& context,
                                                 ObjectiveTimerService& timer,
                                                 std::vector<ICombatObjectiveRule*> rules,
                                                 std::vector<ICombatObjectiveRuntime*> runtimes)
    : _gameplayStateController(state),
      _objectiveContext(context),
      _objectiveTimerService(timer),
      _objectiveRules(std::move(rules)),
      _objectiveRuntimes(std::move(runtimes)) {}

void CombatObjectivesService::Initialize() {
    _started = _gameplayStateController.GameStarted.Subscribe([this] { OnGameStarted(); });
    _stopped = _gameplayStateController.GameStopped.Subscribe([this](StopType type) { OnGameStopped(type); });
}

void CombatObjectivesService::Dispose() {
    _gameplayStateController.GameStarted.Unsubscribe(_started);
    _gameplayStateController.GameStopped.Unsubscribe(_stopped);
    _started = _stopped = 0;
}

CombatObjectiveResult CombatObjectivesService::Evaluate() {
    return _currentRule != nullptr ? _currentRule->Evaluate() : CombatObjectiveResult::None();
}

// The rule and runtime are fixed here for the whole battle; a later change to the context shows in
// CurrentObjectiveType() but not in Evaluate().
void CombatObjectivesService::OnGameStarted() {
    const ECombatObjectiveType type = _objectiveContext.CurrentObjectiveType();
    // Cleared first, so a type without a match leaves null here instead of the previous battle's
    // objective.
    _currentRuntime = nullptr;
    _currentRule = nullptr;
    for (ICombatObjectiveRuntime* runtime : _objectiveRuntimes) {
        if (runtime->Type() == type) {
            _currentRuntime = runtime;
            break;
        }
    }
    for (ICombatObjectiveRule* rule : _objectiveRules) {
        if (rule->Type() == type) {
            _currentRule = rule;
            break;
        }
    }
    if (_currentRuntime != nullptr) {
        _currentRuntime->Activate();
    }
    // Raised after activation, so listeners find the new runtime already active.
    ObjectiveChanged.Invoke();
}

void CombatObjectivesService::OnGameStopped(StopType) {
    if (_currentRuntime != nullptr) {
        _currentRuntime->Deactivate();
    }
    _currentRuntime = nullptr;
    _currentRule = nullptr;
    // Follows Deactivate, so whatever the runtime published to the timer while stopping is cleared
    // too.
    _objectiveTimerService.Reset();
    // With GOLD_RUSH selected and DOMINATION as override, the selection returns to SKIRMISH but
    // the next battle still runs DOMINATION.
    _objectiveContext.ResetToDefault();
    ObjectiveChanged.Invoke();
}

}  // namespace brevok::Gameplays
