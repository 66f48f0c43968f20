// What the menu's play buttons ask of the game: start the campaign level (raising GAME/BATTLE once
// the main-menu node is current) or go to the PvP tab. The battle loop implements it.
#pragma once

namespace brevok::Menu {

class IGameStarterService {
public:
    virtual ~IGameStarterService() = default;
    virtual void StartLevel() = 0;
    virtual void StartPvpLevel() = 0;
};

}  // namespace brevok::Menu
