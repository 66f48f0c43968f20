// Under DROPSHIP no building produces population: from the battle's pre-start every building's
// production is locked, and every interval each owned building receives an invincible air drop
// sized by its owner's Spawn stat, one building after the other. The locks are never released; they
// end with the stage's buildings. The record of locked populations is forgotten when the level
// unloads, so a later level's population, even at the address of an earlier one, is locked for its
// own battle. Main thread only.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <unordered_set>

#include "battle_rules/modifiers/PeriodicModifierLoop.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class BattleClock;
class Building;
class GameplayStateController;
class ILevelController;
class Population;
class Stage;
class StatsController;
}  // namespace brevok::Gameplays

namespace brevok::Gameplays::Reinforcements {
class ReinforcementService;
}

namespace brevok::Gameplays::BattleModifiers {

class BattleModifierService;
class BattleModifierTimerService;
struct DropshipBattleModifierConfig;

class DropshipReinforcementService final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<BattleModifierService&, BattleModifierTimerService&, GameplayStateController&,
                                        ILevelController&, StatsController&, Reinforcements::ReinforcementService&,
                                        BattleClock&>;
    DropshipReinforcementService(BattleModifierService& modifiers, BattleModifierTimerService& timer,
                                 GameplayStateController& gameplayState, ILevelController& levelController,
                                 StatsController& stats, Reinforcements::ReinforcementService& reinforcements,
                                 BattleClock& clock);
    ~DropshipReinforcementService() override;
    DropshipReinforcementService(const DropshipReinforcementService&) = delete;
    DropshipReinforcementService& operator=(const DropshipReinforcementService&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] bool IsRunning() const { return _loop.IsRunning(); }
    // The populations this service has locked since the level loaded.
    [[nodiscard]] std::size_t LockedPopulationsCount() const { return _lockedPopulations.size(); }

private:
    [[nodiscard]] bool IsActive() const;
    void OnGamePreStarted();
    void OnGameStarted();
    void OnLevelUnloaded();
    void StopProduction(std::span<Building* const> buildings);
    void StopLoop();
    platform::Task<void> RunLoop(std::span<Building* const> buildings, platform::CancellationToken token);

    BattleModifierService& _battleModifierService;
    BattleModifierTimerService& _battleModifierTimerService;
    GameplayStateController& _gameplayStateController;
    ILevelController& _levelController;
    StatsController& _statsController;
    Reinforcements::ReinforcementService& _reinforcementService;
    BattleClock& _clock;
    const DropshipBattleModifierConfig* _config = nullptr;
    std::unordered_set<const Population*> _lockedPopulations;
    PeriodicModifierLoop _loop;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::Gameplays::BattleModifiers
