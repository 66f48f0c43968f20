// Whether daily operations are available: today's data with at least one mission was prepared by the
// last check, and the gate is open. False at start-up until a check reports; a level-up re-evaluates
// the gate with the last reported flag. AvailableStateChanged is raised only on a change, after the
// new state is stored. Main thread.
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class GameplayDataController;
}

namespace brevok::App::DailyOperations::Configs {

class DailyOperationsConfigProvider;

class DailyOperationsAvailableStateProvider final : public platform::di::IInitializable,
                                                    public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<DailyOperationsConfigProvider&, Gameplays::GameplayDataController&>;
    DailyOperationsAvailableStateProvider(DailyOperationsConfigProvider& configProvider,
                                          Gameplays::GameplayDataController& gameplayData)
        : _configProvider(configProvider), _gameplayDataController(gameplayData) {}
    DailyOperationsAvailableStateProvider(const DailyOperationsAvailableStateProvider&) = delete;
    DailyOperationsAvailableStateProvider& operator=(const DailyOperationsAvailableStateProvider&) = delete;

    // Subscribes to LevelNumChanged, forgets any prepared data and refreshes.
    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] bool IsAvailableState() const { return _isAvailableState; }
    [[nodiscard]] int AvailableFromLevel() const;
    // Stores what the last day check found (today's data with at least one mission) and refreshes.
    void SyncStateAfterGenerationCheck(bool hasRuntimeDataPrepared);

    platform::Event<bool> AvailableStateChanged;

private:
    void Refresh();

    DailyOperationsConfigProvider& _configProvider;
    Gameplays::GameplayDataController& _gameplayDataController;
    bool _isAvailableState = false;
    bool _hasRuntimeDataPrepared = false;
    platform::SubscriptionId _levelNumChanged = 0;
};

}  // namespace brevok::App::DailyOperations::Configs
