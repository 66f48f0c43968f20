// What the quest library tells the game's analytics. Every bound handler gets every call, in binding
// order, from QuestsAnalyticsBridge.
#pragma once

#include <string>

namespace Dravik::Quests {
class QuestWrapper;
namespace TrophyRoad {
class TrophyRoadRewardWrapper;
}
}  // namespace Dravik::Quests

namespace Dravik::Quests::Analytics {

class IQuestsAnalyticsHandler {
public:
    virtual ~IQuestsAnalyticsHandler() = default;

    // The player opened the collection's quest list.
    virtual void TrackQuestCollectionOpened(const std::string& questCollectionId) = 0;
    // The collection's timer fired; the quests still hold their states from before the reset.
    virtual void TrackQuestCollectionReset(const std::string& questCollectionId) = 0;
    // A requirement of the quest counted: the sums of its counts after and before.
    virtual void TrackQuestProgressChanged(QuestWrapper& questWrapper, int currentProgress, int previousProgress) = 0;
    virtual void TrackQuestStateChanged(QuestWrapper& questWrapper) = 0;
    // The collection's trophy-road points changed to points.
    virtual void TrackTrophyRoadPointsChanged(int points, const std::string& questCollectionId) = 0;
    virtual void TrackTrophyRoadRewardStateChanged(TrophyRoad::TrophyRoadRewardWrapper& rewardWrapper) = 0;
};

}  // namespace Dravik::Quests::Analytics
