// A granter of one kind of trophy reward item. Every bound granter is asked for every item of a
// claimed reward; each grants only its own kind. A granter writes what it grants to the settings
// store without committing: the claim commits the reward's state and its items together.
#pragma once

#include <string>

namespace Dravik::Quests::TrophyRoad {

class BaseTrophyRoadRewardData;

class ITrophyRewardCollect {
public:
    virtual ~ITrophyRewardCollect() = default;

    // Grants the item when it is of this granter's kind; true when it handled it.
    virtual bool TryCollect(const std::string& questsCollectionId, const BaseTrophyRoadRewardData& reward,
                            const std::string& placement) = 0;
};

}  // namespace Dravik::Quests::TrophyRoad
