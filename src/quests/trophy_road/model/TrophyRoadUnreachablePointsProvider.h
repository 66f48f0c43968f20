// The points a collection's road cannot be paid: the trophy amounts of the collection's disabled
// quests. Every threshold of the road is lowered by it, recomputed at every query.
#pragma once

#include <string>

#include "platform/di/Inject.h"

namespace Dravik::Quests {
class QuestsContainer;
}

namespace Dravik::Quests::TrophyRoad {

class TrophyRoadUnreachablePointsProvider {
public:
    using Inject = platform::di::Inject<const QuestsContainer&>;
    explicit TrophyRoadUnreachablePointsProvider(const QuestsContainer& questsContainer)
        : _questsContainer(questsContainer) {}
    TrophyRoadUnreachablePointsProvider(const TrophyRoadUnreachablePointsProvider&) = delete;
    TrophyRoadUnreachablePointsProvider& operator=(const TrophyRoadUnreachablePointsProvider&) = delete;

    // The sum of TrophyRewardAmount over the collection's quests that are not enabled; 0 for an
    // unknown collection.
    [[nodiscard]] int GetUnreachablePoints(const std::string& collectionId) const;

private:
    const QuestsContainer& _questsContainer;
};

}  // namespace Dravik::Quests::TrophyRoad
