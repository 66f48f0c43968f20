/*
 * Runs a repeating coroutine that waits out a countdown, picks the weakest living side and sends
 * fighters to each building it owns. OnGameStarted starts the loop when the modifier, config and
 * stage are all present, and StopLoop cancels it through the token held by the loop object. Each
 * cycle reads forces, stats and owners anew, so captures and upgrades count from the next drop.
 * The record vector is shared by all cycles, which is sound only while a single loop runs.
 */
#include "battle_rules/modifiers/RobinHoodReinforcementService.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "app/types/EUpgradeType.h"
#include "app/types/PlayerTypeExtensions.h"
#include "battle/buildings/Building.h"
#include "battle/forces/ForcesBalance.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/Stage.h"
#include "battle/reinforcements/ReinforcementService.h"
#include "battle/state/GameplayStateController.h"
#include "battle/stats/StatsController.h"
#include "battle_rules/modifiers/BattleModifierService.h"
#include "battle_rules/modifiers/BattleModifierTimerService.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/core/Log.h"

namespace brevok::Gameplays::BattleModifiers {

RobinHoodReinforcementService::RobinHoodReinforcementService(
    BattleModifierService& modifiers, BattleModifierTimerService& timer, GameplayStateController& gameplayState,
    ILevelController& levelController, ForcesBalance& forces, StatsController& stats,
    Reinforcements::ReinforcementService& reinforcements)
    : _battleModifierService(modifiers),
      _battleModifierTimerService(timer),
      _gameplayStateController(gameplayState),
      _levelController(levelController),
      _forcesBalance(forces),
      _statsController(stats),
      _reinforcementService(reinforcements),
      _config(modifiers.TryGetConfig<RobinHoodBattleModifierConfig>()) {}

RobinHoodReinforcementService::~RobinHoodReinforcementService() = default;

void RobinHoodReinforcementService::Initialize() {
    _subscriptions.Add(_gameplayStateController.GameStarted, [this] { OnGameStarted(); });
    _subscriptions.Add(_gameplayStateController.GameStopped, [this](StopType) { StopLoop(); });
    _subscriptions.Add(_levelController.LevelUnloaded, [this](const std::string&, LevelInfo&) { StopLoop(); });
}

void RobinHoodReinforcementService::Dispose() {
    _subscriptions.Clear();
    StopLoop();
}

void RobinHoodReinforcementService::OnGameStarted() {
    LevelInfo* level = _levelController.CurrentLevel();
    if (_config == nullptr || _battleModifierService.CurrentModifierType() != EBattleModifierType::ROBIN_HOOD ||
        level == nullptr || level->CurrentStage() == nullptr) {
        // A start that does not qualify still ends any loop left from an earlier battle.
        StopLoop();
        return;
    }
    // Begin replaces the cancellation source without cancelling it, so without this stop a second
    // GameStarted could leave two loops running on the same records.
    StopLoop();
    _records.reserve(level->CurrentStage()->Buildings().size());
    // The coroutine holds a span, not a copy, of the buildings of the stage current at this
    // moment. That list must stay in place while the loop runs, and a later change of stage is not
    // picked up until the battle starts again.
    RunLoop(level->CurrentStage()->Buildings(), _loop.Begin()).Forget();
}

void RobinHoodReinforcementService::StopLoop() {
    _loop.Stop(_battleModifierTimerService, EBattleModifierType::ROBIN_HOOD);
}

// The found flag lets the first living side in whatever its amount, since smallest starts at 0 and
// nothing would be below it. With amounts 12, 9 and 9 the second side wins. When nobody qualifies,
// weakest is left as the caller set it.
bool RobinHoodReinforcementService::TryGetWeakestOwner(app::PlayerType& weakest) const {
    bool found = false;
    float smallest = 0.0f;
    for (const app::PlayerType owner : app::PlayerTypeExtensions::ALL_PLAYERS) {
        if (owner == app::PlayerType::Neutral || !_forcesBalance.IsPlayerAlive(owner)) {
            continue;
        }
        const float amount = _forcesBalance.GetPlayerFullAmount(owner);
        // Strictly smaller: the first of equal owners keeps the place.
        if (!found || amount < smallest) {
            weakest = owner;
            smallest = amount;
            found = true;
        }
    }
    return found;
}

platform::Task<void> RobinHoodReinforcementService::RunLoop(std::span<Building* const> buildings,
                                                            platform::CancellationToken token) {
    // The floor keeps a zero or negative interval from asking for a countdown of no length.
    const float interval = std::max(_config->CheckIntervalSeconds, 0.01f);
    const float multiplier = std::max(_config->SpawnMultiplier, 0.0f);
    const bool showPlanes = _config->ShowPlanes;
    try {
        while (true) {
            // The loop's only wait, and it comes first: the opening drop falls one full interval
            // after the start, and every continue below leads back to a new countdown instead of
            // spinning.
            co_await _battleModifierTimerService.RunCountdownAsync(EBattleModifierType::ROBIN_HOOD, interval, token);
            app::PlayerType weakest = app::PlayerType::Neutral;
            if (!TryGetWeakestOwner(weakest)) {
                continue;
            }
            // A Spawn stat of 2.5 with a multiplier of 1.5 gives 3.75, floored to 3; 0.4 times 2
            // gives 0 and the cycle is skipped. The number is per building, not shared out: a side
            // with three buildings receives 9.
            const int fighters = std::max(
                static_cast<int>(std::floor(_statsController.GetStat(weakest, app::EUpgradeType::Spawn) * multiplier)), 0);
            if (fighters < 1) {
                continue;
            }
            // Clearing keeps the capacity reserved at the start, so refilling does not allocate
            // while the side's buildings fit in it.
            _records.clear();
            for (Building* building : buildings) {
                if (building->Owner() == weakest) {
                    _records.push_back({building, fighters, true});
                }
            }
            // A side can count as alive while owning none of these buildings, and then there is
            // nowhere to deliver.
            if (_records.empty()) {
                continue;
            }
            platform::Log::Info(
                "RobinHoodReinforcementService", "RunLoop",
                fmt::format("{} gets {} at {} buildings",
                            app::PlayerTypeExtensions::ALL_PLAYERS_NAMES[static_cast<std::size_t>(weakest)], fighters,
                            _records.size()));
            _reinforcementService.CreateAndSendFighters(weakest, _records, showPlanes);
        }
    } catch (const platform::OperationCanceledError&) {
        // Cancellation surfaces as this exception from the countdown wait and is the normal end of
        // the loop. Other exceptions are not caught here and end the loop through the task.
        co_return;
    }
}

}  // namespace brevok::Gameplays::BattleModifiers
