/*
 * Equals answers false for null, so passing null rewards data clears the current data, while an
 * equal record changes only the threshold.
 */
#include "quests/trophy_road/config/TrophyRoadRewardConfig.h"

namespace Dravik::Quests::TrophyRoad {

void TrophyRoadRewardConfig::SetBalance(int pointsToClaim,
                                        std::shared_ptr<const TrophyRoadRewardsData> rewardsData) {
    _pointsToClaim = pointsToClaim;
    if (_rewardsData == nullptr || !_rewardsData->Equals(rewardsData.get())) {
        _rewardsData = std::move(rewardsData);
    }
}

}  // namespace Dravik::Quests::TrophyRoad
