/*
 * Raises the battle signal at once when the menu is already on its main node, or else keeps the
 * request in one flag and sends the menu there. The subscription made in Initialize later redeems
 * that flag, so a deferred start needs Initialize to have run.
 */
#include "battle/start/GameStarterService.h"

#include "battle/signals/EventUIDispatcher.h"
#include "battle/start/IGameStartNavigation.h"
#include "platform/core/Log.h"

namespace brevok::Gameplays {

void GameStarterService::Initialize() {
    _entered = _navigation.NodeEntered.Subscribe([this](const std::string& node) {
        if (node == MainMenuNodeName && _requestToStartBattle) {
            // Cleared before the signal goes out, so one request yields one battle even if the
            // node is entered again meanwhile.
            _requestToStartBattle = false;
            RaiseBattle();
        }
    });
}

void GameStarterService::Dispose() {
    _requestToStartBattle = false;
    _navigation.NodeEntered.Unsubscribe(_entered);
    _entered = 0;
}

void GameStarterService::StartLevel() {
    if (_navigation.CurrentNodeName() == MainMenuNodeName) {
        RaiseBattle();
        return;
    }
    // Set before the navigation call: if the node were entered during that call, the subscription
    // would otherwise find no request.
    _requestToStartBattle = true;
    _navigation.SetMainTabImmediately();
}

void GameStarterService::StartPvpLevel() { _navigation.SetPvpTabImmediately(); }

void GameStarterService::RaiseBattle() {
    platform::Log::Info("GameStarterService", "StartLevel", "battle requested");
    _uiDispatcher.RaiseStreamSignal(Signals::GAME::BATTLE);
}

}  // namespace brevok::Gameplays
