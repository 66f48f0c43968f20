/*
 * Subscribes in Initialize and checks availability at each event, so a pass that opens or closes
 * later is respected without subscribing again.
 */
#include "quests/battle_pass/progress/BattlePassTrophyRoadPointsBridge.h"

#include "quests/battle_pass/progress/BattlePassPointsService.h"
#include "quests/battle_pass/season/BattlePassAvailabilityService.h"
#include "quests/trophy_road/points/TrophyRoadPointsService.h"

namespace brevok::BattlePass {

void BattlePassTrophyRoadPointsBridge::Initialize() {
    _subscriptions.Add(_trophyPoints.PointsAdded, [this](int points, const std::string&) {
        if (!_availability.IsAvailable()) {
            return;
        }
        _points.AddPoints(points);
        // Listeners run only after the points service has handled the same amount.
        PointsAdded.Invoke(points);
    });
}

}  // namespace brevok::BattlePass
