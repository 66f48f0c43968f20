// Under ROBIN_HOOD production goes on as usual, and every interval the weakest side still alive
// (the fewest fighters in all, the first in player order on a tie, the player before the bots)
// receives one invincible air drop at each of its buildings, sized by its Spawn stat. The loop runs
// from the battle's start to its stop or the level's unload and publishes its interval countdown on
// the modifier timer. Main thread only.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "app/types/PlayerType.h"
#include "battle/reinforcements/ReinforcementData.h"
#include "battle_rules/modifiers/PeriodicModifierLoop.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class Building;
class ForcesBalance;
class GameplayStateController;
class ILevelController;
class StatsController;
}  // namespace brevok::Gameplays

namespace brevok::Gameplays::Reinforcements {
class ReinforcementService;
}

namespace brevok::Gameplays::BattleModifiers {

class BattleModifierService;
class BattleModifierTimerService;
struct RobinHoodBattleModifierConfig;

class RobinHoodReinforcementService final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<BattleModifierService&, BattleModifierTimerService&, GameplayStateController&,
                                        ILevelController&, ForcesBalance&, StatsController&,
                                        Reinforcements::ReinforcementService&>;
    RobinHoodReinforcementService(BattleModifierService& modifiers, BattleModifierTimerService& timer,
                                  GameplayStateController& gameplayState, ILevelController& levelController,
                                  ForcesBalance& forces, StatsController& stats,
                                  Reinforcements::ReinforcementService& reinforcements);
    ~RobinHoodReinforcementService() override;
    RobinHoodReinforcementService(const RobinHoodReinforcementService&) = delete;
    RobinHoodReinforcementService& operator=(const RobinHoodReinforcementService&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] bool IsRunning() const { return _loop.IsRunning(); }
    // The living owner with the smallest full amount (Neutral never); false when none is alive.
    [[nodiscard]] bool TryGetWeakestOwner(app::PlayerType& weakest) const;

private:
    void OnGameStarted();
    void StopLoop();
    platform::Task<void> RunLoop(std::span<Building* const> buildings, platform::CancellationToken token);

    BattleModifierService& _battleModifierService;
    BattleModifierTimerService& _battleModifierTimerService;
    GameplayStateController& _gameplayStateController;
    ILevelController& _levelController;
    ForcesBalance& _forcesBalance;
    StatsController& _statsController;
    Reinforcements::ReinforcementService& _reinforcementService;
    const RobinHoodBattleModifierConfig* _config = nullptr;
    PeriodicModifierLoop _loop;
    // Reused by every cycle: the delivery copies the records it is given.
    std::vector<Reinforcements::ReinforcementData> _records;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::Gameplays::BattleModifiers
