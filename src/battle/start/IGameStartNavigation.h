// What starting a battle needs of the menu: the UI flow's current node and its entries, the bottom
// menu's way back to a tab, and its Entered moment. The menu lives above the battle, so the
// composition root adapts the menu's flow handler and bottom-menu controller to this. Main thread.
#pragma once

#include <string>

#include "platform/core/Event.h"

namespace brevok::Gameplays {

class IGameStartNavigation {
public:
    virtual ~IGameStartNavigation() = default;
    // The current UI node's name; "" before any.
    [[nodiscard]] virtual std::string CurrentNodeName() const = 0;
    // Records the main (or PvP) tab as the next one and goes back to the menu at once (GoToMenu).
    virtual void SetMainTabImmediately() = 0;
    virtual void SetPvpTabImmediately() = 0;

    platform::Event<const std::string&> NodeEntered;
    // The bottom menu's navigation screen was entered.
    platform::Event<> MenuEntered;
};

}  // namespace brevok::Gameplays
