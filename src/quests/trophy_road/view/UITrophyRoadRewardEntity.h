// The view of one shown trophy-road reward, as the road's services use it: the look of a state, a
// tap, and the collection and placement it was shown for. The road's view derives from it.
#pragma once

#include <string>

#include "platform/core/Event.h"
#include "quests/trophy_road/config/ETrophyRewardState.h"

namespace Dravik::Quests::TrophyRoad {

class UITrophyRoadRewardEntity {
public:
    virtual ~UITrophyRoadRewardEntity() = default;

    // Shows the look of the state; the wrapper's own state is not touched.
    virtual void SetState(ETrophyRewardState state) = 0;
    [[nodiscard]] virtual const std::string& QuestsCollectionId() const = 0;
    [[nodiscard]] virtual const std::string& Placement() const = 0;

    // This entity, on a tap.
    platform::Event<UITrophyRoadRewardEntity&> Clicked;

protected:
    UITrophyRoadRewardEntity() = default;
};

}  // namespace Dravik::Quests::TrophyRoad
