// Picks the objective of the coming battle from the runtime context, activates it when the battle
// starts, answers the completion check's question while it runs and resets everything at the stop
// (the timer, the selected type; the override stays). Main thread only.
#pragma once

#include <vector>

#include "battle/objectives/CombatObjectives.h"
#include "battle/state/StopType.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class GameplayStateController;
class ObjectiveTimerService;

class CombatObjectivesService final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<GameplayStateController&, CombatObjectiveRuntimeContext&,
                                        ObjectiveTimerService&, std::vector<ICombatObjectiveRule*>,
                                        std::vector<ICombatObjectiveRuntime*>>;
    CombatObjectivesService(GameplayStateController& state, CombatObjectiveRuntimeContext& context,
                            ObjectiveTimerService& timer, std::vector<ICombatObjectiveRule*> rules,
                            std::vector<ICombatObjectiveRuntime*> runtimes);
    CombatObjectivesService(const CombatObjectivesService&) = delete;
    CombatObjectivesService& operator=(const CombatObjectivesService&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] ECombatObjectiveType CurrentObjectiveType() const { return _objectiveContext.CurrentObjectiveType(); }
    // The active rule's answer; None when no objective is active.
    [[nodiscard]] CombatObjectiveResult Evaluate();

    platform::Event<> ObjectiveChanged;

private:
    void OnGameStarted();
    void OnGameStopped(StopType stopType);

    GameplayStateController& _gameplayStateController;
    CombatObjectiveRuntimeContext& _objectiveContext;
    ObjectiveTimerService& _objectiveTimerService;
    std::vector<ICombatObjectiveRule*> _objectiveRules;
    std::vector<ICombatObjectiveRuntime*> _objectiveRuntimes;
    ICombatObjectiveRule* _currentRule = nullptr;
    ICombatObjectiveRuntime* _currentRuntime = nullptr;
    platform::SubscriptionId _started = 0;
    platform::SubscriptionId _stopped = 0;
};

}  // namespace brevok::Gameplays
