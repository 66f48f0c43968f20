/*
 * Two vectors trade places on each step: the Queue methods append to one while Apply walks the
 * other, so an order queued from inside a send cannot invalidate the loop. Rows hold raw building
 * pointers, which is why a level's unload empties the waiting list.
 */
#include "battle/commands/BattleCommands.h"

#include <string>

#include "battle/levels/ILevelController.h"
#include "battle/waves/FightersWaveSpawner.h"

namespace brevok::Gameplays {

BattleCommands::BattleCommands(FightersWaveSpawner* sender, ILevelController* levelController)
    : _sender(sender), _levelController(levelController) {
    _commands.reserve(ReservedCommands);
    _applying.reserve(ReservedCommands);
}

void BattleCommands::Initialize() {
    if (_levelController) {
        _subscriptions.Add(_levelController->LevelUnloaded,
                           [this](const std::string&, LevelInfo&) { Clear(); });
    }
}

void BattleCommands::Dispose() {
    _subscriptions.Clear();
    Clear();
}

void BattleCommands::QueueSend(Building& source, Building& target, bool isPartialMove) {
    _commands.push_back({&source, &target, isPartialMove});
}

void BattleCommands::QueueStop(Building& source) {
    // The null target is what marks a stop; Apply branches on it.
    _commands.push_back({&source, nullptr, false});
}

void BattleCommands::Apply() {
    if (_commands.empty()) {
        return;
    }
    // A send's listeners may queue more orders: those wait for the step after.
    _applying.swap(_commands);
    for (const Command& command : _applying) {
        // Without a sender the loop ends at once, and the clear below still discards the batch.
        if (!_sender) {
            break;
        }
        if (command.Target) {
            _sender->SpawnAndSend(*command.Source, *command.Target, command.IsPartialMove);
        } else {
            _sender->StopSending(*command.Source);
        }
    }
    // Rows left here would return as waiting orders at the next swap. The capacity stays.
    _applying.clear();
}

}  // namespace brevok::Gameplays
