/*
 * Adds up the disabled quests' amounts afresh: for amounts 10, 20 and 5 with the 20 and the 5
 * disabled, the result is 25.
 */
#include "quests/trophy_road/model/TrophyRoadUnreachablePointsProvider.h"

#include "quests/library/model/QuestsContainer.h"

namespace Dravik::Quests::TrophyRoad {

int TrophyRoadUnreachablePointsProvider::GetUnreachablePoints(const std::string& collectionId) const {
    int points = 0;
    for (const QuestWrapper* quest : _questsContainer.GetAllByType(collectionId)) {
        if (!quest->IsEnabled()) {
            points += quest->TrophyRewardAmount();
        }
    }
    return points;
}

}  // namespace Dravik::Quests::TrophyRoad
