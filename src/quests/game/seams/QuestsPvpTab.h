// Whether the bottom menu has an open PvP tab for the "Start PVP Game" GO to switch to; the PvP
// feature implements it and raises IsOpenChanged when that changes.
#pragma once

#include "platform/core/Event.h"

namespace brevok::Quests::StartPvpGame {

class IQuestsPvpTab {
public:
    virtual ~IQuestsPvpTab() = default;
    [[nodiscard]] virtual bool IsOpen() const = 0;

    // (is open) when the tab appears or goes.
    platform::Event<bool> IsOpenChanged;
};

}  // namespace brevok::Quests::StartPvpGame
