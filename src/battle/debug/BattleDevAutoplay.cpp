/*
 * Plays battles by a script that queues sends at fixed step counts. Step counts its calls while a
 * battle runs, the GameStarted handler sets the count back to zero, and on the steps that are due
 * SendOnce gives each owned building a target from WeakestTarget and decides whether to send.
 * Initialize has to run before a battle starts for the count to begin with it.
 */
#include "battle/debug/BattleDevAutoplay.h"

#include "battle/buildings/Building.h"
#include "battle/commands/BattleCommands.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/state/GameplayStateController.h"
#include "platform/core/Log.h"

#include <span>

namespace brevok::Gameplays {

void BattleDevAutoplay::Initialize() {
    _subscriptions.Add(_state.GameStarted, [this] { _battleStep = 0; });
}

void BattleDevAutoplay::Dispose() {
    _subscriptions.Clear();
}

void BattleDevAutoplay::Enable() {
    if (!_enabled) {
        platform::Log::Info("BattleDevAutoplay", "Enable",
                            "every side but the neutral one plays by a script");
    }
    _enabled = true;
}

void BattleDevAutoplay::Step() {
    if (!_state.IsGameStarted()) {
        return;
    }
    // Counted even while switched off, so the sending steps stay at 0, 50, 100 and so on: switched
    // on at step 30, the script first sends at step 50.
    const int step = _battleStep++;
    if (_enabled && step % StepsBetweenSends == 0) {
        SendOnce();
    }
}

namespace {

// The building with the fewest units among those side does not own, neutral ones only when asked
// (and there are some); the first such in the stage's order on a tie.
Building* WeakestTarget(std::span<Building* const> buildings, app::PlayerType side, bool neutralFirst) {
    Building* target = nullptr;
    // The second pass runs only when the first found nothing. After a neutral-only pass it widens
    // the search to all other owners; otherwise it repeats the same search and the result stays
    // null.
    for (const bool neutralOnly : {neutralFirst, false}) {
        for (Building* building : buildings) {
            if (building->Owner() != side &&
                (!neutralOnly || building->Owner() == app::PlayerType::Neutral) &&
                (target == nullptr || building->CurrentPopulation() < target->CurrentPopulation())) {
                target = building;
            }
        }
        if (target != nullptr) {
            break;
        }
    }
    return target;
}

}  // namespace

void BattleDevAutoplay::SendOnce() {
    LevelInfo* level = _levels.CurrentLevel();
    if (level == nullptr) {
        return;
    }
    for (Building* source : level->CurrentBuildings()) {
        const app::PlayerType side = source->Owner();
        if (side == app::PlayerType::Neutral) {
            continue;
        }
        const bool player = side == app::PlayerType::Player;
        Building* target = WeakestTarget(level->CurrentBuildings(), side, !player);
        if (target == nullptr) {
            continue;
        }
        // Against a target of 10 units a player building needs at least 13, while another side's
        // building sends from 9 units up, whatever the target holds.
        const bool send = player ? source->CurrentPopulation() > target->CurrentPopulation() + StrikeMargin
                                 : source->CurrentPopulation() > MinUnitsToSend;
        if (send) {
            _commands.QueueSend(*source, *target, false);
        }
    }
}

}  // namespace brevok::Gameplays
