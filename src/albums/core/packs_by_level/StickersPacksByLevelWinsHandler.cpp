/*
 * Turns a won campaign battle into one saved win by subscribing to the battle's stop event and
 * forwarding matching stops to the progress controller.
 */
#include "albums/core/packs_by_level/StickersPacksByLevelWinsHandler.h"

#include "albums/core/packs_by_level/StickersPacksByLevelWinsRuntimeDataController.h"
#include "battle/levels/ILevelController.h"
#include "battle/state/GameplayStateController.h"

namespace brevok::App::Albums::StickersPacksByLevel {

void StickersPacksByLevelWinsHandler::Initialize() {
    // Dropping an earlier subscription first keeps a repeated Initialize from counting each win
    // twice.
    Dispose();
    _stopped =
        _gameplay.GameStopped.Subscribe([this](Gameplays::StopType stopType) { OnGameStopped(stopType); });
}

void StickersPacksByLevelWinsHandler::Dispose() {
    // An id of 0 means not subscribed, so a second Dispose does nothing.
    if (_stopped != 0) {
        _gameplay.GameStopped.Unsubscribe(_stopped);
        _stopped = 0;
    }
}

void StickersPacksByLevelWinsHandler::OnGameStopped(Gameplays::StopType stopType) {
    if (stopType != Gameplays::StopType::Win || _levels.GameMode() != Gameplays::EGameMode::MAIN_SAGA) {
        return;
    }
    _runtimeData.IncWinsCounter();
}

}  // namespace brevok::App::Albums::StickersPacksByLevel
