/*
 * Turns two battle events into Abort calls on the bound controller. Both callbacks capture this
 * router, so Unbind has to remove them before the router or the controller goes away.
 */
#include "bots/debuts/DebutLifecycleTriggerRouter.h"

#include "battle/forces/ForcesBalance.h"
#include "battle/state/GameplayStateController.h"
#include "bots/debuts/BotDebutController.h"

namespace brevok::Bots {

void DebutLifecycleTriggerRouter::Bind(BotDebutController& controller, app::PlayerType owner) {
    // Drops the earlier pair first; otherwise its ids would be overwritten and could no longer be
    // unsubscribed.
    Unbind();
    _controller = &controller;
    _owner = owner;
    _playerDied = _forcesBalance.PlayerDied.Subscribe([this](app::PlayerType died) {
        if (_controller != nullptr && died == _owner) {
            _controller->Abort();
        }
    });
    _gameStopped = _gameplayStateController.GameStopped.Subscribe([this](Gameplays::StopType) {
        if (_controller != nullptr) {
            _controller->Abort();
        }
    });
}

void DebutLifecycleTriggerRouter::Unbind() {
    // The id is zeroed after use, which makes repeated Unbind calls harmless.
    if (_playerDied != 0) {
        _forcesBalance.PlayerDied.Unsubscribe(_playerDied);
        _playerDied = 0;
    }
    if (_gameStopped != 0) {
        _gameplayStateController.GameStopped.Unsubscribe(_gameStopped);
        _gameStopped = 0;
    }
    _controller = nullptr;
}

}  // namespace brevok::Bots
