/*
 * Runs the dropship cycle as a coroutine that belongs to the battle: pre-start locks production,
 * start launches the loop, and stop, level unload or Dispose cancels it. Each cycle waits out the
 * timer service's countdown, locks any population not yet recorded, then walks the stage's
 * buildings and asks the reinforcement service for a drop on each owned one. The loop works on a
 * span of the stage's buildings, so it must be stopped before they go.
 */
#include "battle_rules/modifiers/DropshipReinforcementService.h"

#include <cmath>

#include <fmt/format.h>

#include "app/types/EUpgradeType.h"
#include "battle/buildings/Building.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/Stage.h"
#include "battle/population/Population.h"
#include "battle/reinforcements/ReinforcementService.h"
#include "battle/state/BattleClock.h"
#include "battle/state/GameplayStateController.h"
#include "battle/stats/StatsController.h"
#include "battle_rules/modifiers/BattleModifierService.h"
#include "battle_rules/modifiers/BattleModifierTimerService.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/core/Log.h"

namespace brevok::Gameplays::BattleModifiers {

// The config is looked up once, here, unlike the current modifier type, which IsActive reads on
// each call.
DropshipReinforcementService::DropshipReinforcementService(
    BattleModifierService& modifiers, BattleModifierTimerService& timer, GameplayStateController& gameplayState,
    ILevelController& levelController, StatsController& stats, Reinforcements::ReinforcementService& reinforcements,
    BattleClock& clock)
    : _battleModifierService(modifiers),
      _battleModifierTimerService(timer),
      _gameplayStateController(gameplayState),
      _levelController(levelController),
      _statsController(stats),
      _reinforcementService(reinforcements),
      _clock(clock),
      _config(modifiers.TryGetConfig<DropshipBattleModifierConfig>()) {}

DropshipReinforcementService::~DropshipReinforcementService() = default;

void DropshipReinforcementService::Initialize() {
    _subscriptions.Add(_gameplayStateController.GamePreStarted, [this] { OnGamePreStarted(); });
    _subscriptions.Add(_gameplayStateController.GameStarted, [this] { OnGameStarted(); });
    _subscriptions.Add(_gameplayStateController.GameStopped, [this](StopType) { StopLoop(); });
    _subscriptions.Add(_levelController.LevelUnloaded, [this](const std::string&, LevelInfo&) { OnLevelUnloaded(); });
}

void DropshipReinforcementService::Dispose() {
    _subscriptions.Clear();
    StopLoop();
}

// Also guards the config pointer: RunLoop dereferences it unchecked and is started only after this
// returned true.
bool DropshipReinforcementService::IsActive() const {
    return _config != nullptr && _battleModifierService.CurrentModifierType() == EBattleModifierType::DROPSHIP;
}

void DropshipReinforcementService::OnGamePreStarted() {
    LevelInfo* level = _levelController.CurrentLevel();
    if (IsActive() && level != nullptr && level->CurrentStage() != nullptr) {
        StopProduction(level->CurrentStage()->Buildings());
    }
}

void DropshipReinforcementService::OnGameStarted() {
    LevelInfo* level = _levelController.CurrentLevel();
    if (!IsActive() || level == nullptr || level->CurrentStage() == nullptr) {
        return;
    }
    // Ends a loop left from an earlier start before Begin hands out a new token, so two loops
    // never drop side by side.
    StopLoop();
    RunLoop(level->CurrentStage()->Buildings(), _loop.Begin()).Forget();
}

void DropshipReinforcementService::OnLevelUnloaded() {
    StopLoop();
    // The level's populations go with it; a later one may be built where one of them was.
    _lockedPopulations.clear();
}

void DropshipReinforcementService::StopProduction(std::span<Building* const> buildings) {
    for (Building* building : buildings) {
        Population& population = building->GetPopulation();
        // The insert succeeds only for a population not seen before, so each is locked once
        // however often this runs. RunLoop relies on that when it calls this every cycle.
        if (_lockedPopulations.insert(&population).second) {
            population.SetLockedPopulationProduction(true);
        }
    }
}

void DropshipReinforcementService::StopLoop() {
    _loop.Stop(_battleModifierTimerService, EBattleModifierType::DROPSHIP);
}

platform::Task<void> DropshipReinforcementService::RunLoop(std::span<Building* const> buildings,
                                                           platform::CancellationToken token) {
    // The settings are copied once, so one run of the loop keeps the same values throughout.
    const float interval = _config->DropIntervalSeconds;
    const float multiplier = _config->SpawnMultiplier;
    const float delay = _config->DelayBetweenBasesSeconds;
    const bool showPlanes = _config->ShowPlanes;
    try {
        while (true) {
            // The wait comes first, so the first drop lands one full interval after the start. A
            // stage with only neutral buildings still pauses here each cycle.
            co_await _battleModifierTimerService.RunCountdownAsync(EBattleModifierType::DROPSHIP, interval, token);
            StopProduction(buildings);
            int drops = 0;
            for (Building* building : buildings) {
                // Read now: a building captured earlier in the cycle gets its drop for its new owner.
                const app::PlayerType owner = building->Owner();
                if (owner == app::PlayerType::Neutral) {
                    continue;
                }
                // The fraction is cut off, not rounded: a stat of 7 with a multiplier of 1.5 gives
                // 10.5, so 10 fighters. A product below 1 gives 0, and the send is still made and
                // counted.
                const int fighters =
                    static_cast<int>(std::trunc(_statsController.GetStat(owner, app::EUpgradeType::Spawn) * multiplier));
                _reinforcementService.CreateAndSendFighters(owner, {building, fighters, true}, showPlanes);
                ++drops;
                // Follows every drop, the last one included, while skipped neutral buildings add
                // no wait. With an interval of 20, a delay of 0.5 and 4 owned buildings, a cycle
                // takes about 22 seconds.
                co_await _clock.Delay(delay, token);
            }
            platform::Log::Info("DropshipReinforcementService", "RunLoop", fmt::format("dropped on {} buildings", drops));
        }
    } catch (const platform::OperationCanceledError&) {
        // Cancellation is the normal way out of the endless loop, so it ends the task quietly;
        // other exceptions are not caught here.
        co_return;
    }
}

}  // namespace brevok::Gameplays::BattleModifiers
