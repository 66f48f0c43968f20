/*
 * Sends fighters to randomly drawn targets on a timer. While the switch is on and a battle runs,
 * Tick counts frame time down, and when the countdown runs out SendAll goes once over the stage's
 * buildings. The countdown stands still while switched off or between battles.
 */
#include "battle/debug/BattleDevAutoSender.h"

#include "battle/buildings/Building.h"
#include "battle/core/BattleRandom.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/state/GameplayStateController.h"
#include "battle/waves/FightersWaveSpawner.h"
#include "platform/core/Clock.h"

namespace brevok::Gameplays {

void BattleDevAutoSender::Tick() {
    if (!_enabled || !_state.IsGameStarted()) {
        return;
    }
    _untilNext -= _clock.DeltaTime();
    if (_untilNext > 0.0f) {
        return;
    }
    // Restarts from the full interval, so one long frame causes one round of sends and not
    // several.
    _untilNext = SendInterval;
    SendAll();
}

void BattleDevAutoSender::SendAll() {
    LevelInfo* level = _levels.CurrentLevel();
    if (!level) {
        return;
    }
    const auto buildings = level->CurrentBuildings();
    if (buildings.size() < 2) {
        return;
    }
    for (Building* source : buildings) {
        if (source->Owner() == app::PlayerType::Neutral || !source->IsActive() ||
            source->CurrentPopulation() < 4 || _sender.IsSending(*source)) {
            continue;
        }
        // The draw covers the source too; a building that draws itself sits this round out.
        Building* target =
            buildings[static_cast<std::size_t>(_random.Range(0, static_cast<int>(buildings.size())))];
        if (target != source) {
            _sender.SpawnAndSend(*source, *target, false);
        }
    }
}

}  // namespace brevok::Gameplays
