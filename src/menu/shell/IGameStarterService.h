// What the menu's play buttons ask of the game: start the campaign level (raising GAME/BATTLE once
// the main-menu node is current) or go to the PvP tab. The battle loop implements it.
#pragma once

#include "platform/di/Inject.h"

namespace brevok::Menu {

class IGameStarterService {
public:
    virtual ~IGameStarterService() = default;
    virtual void StartLevel() = 0;
    virtual void StartPvpLevel() = 0;
};

// Until a battle mode exists: says so in the log and starts nothing.
class NotBuiltGameStarterService final : public IGameStarterService {
public:
    using Interfaces = platform::di::Interfaces<IGameStarterService>;
    void StartLevel() override;
    void StartPvpLevel() override;
};

}  // namespace brevok::Menu
