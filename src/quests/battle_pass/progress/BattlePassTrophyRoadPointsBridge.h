// Turns trophy points of every quest collection into battle-pass points one for one while the pass
// is available; points that arrive while it is not are lost for the pass. PointsAdded follows each
// addition (the quest stars listen). Main thread.
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Dravik::Quests::TrophyRoad {
class TrophyRoadPointsService;
}

namespace brevok::BattlePass {

class BattlePassPointsService;
class BattlePassAvailabilityService;

class BattlePassTrophyRoadPointsBridge final : public platform::di::IInitializable,
                                               public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<Dravik::Quests::TrophyRoad::TrophyRoadPointsService&,
                                        BattlePassPointsService&, const BattlePassAvailabilityService&>;
    BattlePassTrophyRoadPointsBridge(Dravik::Quests::TrophyRoad::TrophyRoadPointsService& trophyPoints,
                                     BattlePassPointsService& points,
                                     const BattlePassAvailabilityService& availability)
        : _trophyPoints(trophyPoints), _points(points), _availability(availability) {}
    BattlePassTrophyRoadPointsBridge(const BattlePassTrophyRoadPointsBridge&) = delete;
    BattlePassTrophyRoadPointsBridge& operator=(const BattlePassTrophyRoadPointsBridge&) = delete;

    void Initialize() override;
    void Dispose() override { _subscriptions.Clear(); }

    platform::Event<int> PointsAdded;

private:
    Dravik::Quests::TrophyRoad::TrophyRoadPointsService& _trophyPoints;
    BattlePassPointsService& _points;
    const BattlePassAvailabilityService& _availability;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::BattlePass
