// The one way a battle begins: the UI signal GAME/BATTLE, which the flow graph answers only on the
// main-menu node. From anywhere else the menu is first sent back to its main tab and the battle
// starts, once, when "UIMainMenuNode" is entered. Main thread only.
#pragma once

#include <string_view>

#include "platform/di/DiFwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/core/Event.h"

namespace brevok::Gameplays {

class EventUIDispatcher;
class IGameStartNavigation;

class GameStarterService final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    static constexpr std::string_view MainMenuNodeName = "UIMainMenuNode";

    using Inject = platform::di::Inject<IGameStartNavigation&, EventUIDispatcher&>;
    GameStarterService(IGameStartNavigation& navigation, EventUIDispatcher& uiDispatcher)
        : _navigation(navigation), _uiDispatcher(uiDispatcher) {}
    GameStarterService(const GameStarterService&) = delete;
    GameStarterService& operator=(const GameStarterService&) = delete;

    void Initialize() override;
    void Dispose() override;

    void StartLevel();
    void StartPvpLevel();

private:
    void RaiseBattle();

    IGameStartNavigation& _navigation;
    EventUIDispatcher& _uiDispatcher;
    bool _requestToStartBattle = false;
    platform::SubscriptionId _entered = 0;
};

}  // namespace brevok::Gameplays
