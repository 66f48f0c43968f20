// The trophy road's reward states as the library's analytics hear them. The trophy road's entity
// state updater implements it.
#pragma once

#include "platform/core/Event.h"

namespace Dravik::Quests::TrophyRoad {
class TrophyRoadRewardWrapper;
}

namespace Dravik::Quests::Analytics {

class ITrophyRoadRewardEvents {
public:
    virtual ~ITrophyRoadRewardEvents() = default;

    // Raised after every state change of every reward.
    [[nodiscard]] virtual platform::Event<TrophyRoad::TrophyRoadRewardWrapper&>& RewardStateChangedEvent() = 0;
};

}  // namespace Dravik::Quests::Analytics
