// What the popup service needs of the battle-pass popup "UIBattlePassPopup" (a component on the
// popup's root): show it for a placement, ask it to close, and hear once that it has closed.
#pragma once

#include <string_view>

#include "platform/core/Event.h"

namespace brevok::BattlePass {

class IBattlePassPopup {
public:
    virtual ~IBattlePassPopup() = default;
    virtual void Show(std::string_view placement) = 0;
    virtual void Close() = 0;

    // Raised once, when the popup has hidden or is destroyed.
    platform::Event<> Closed;
};

}  // namespace brevok::BattlePass
