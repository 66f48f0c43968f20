/*
 * Compares two reward lists index by index, so the same items in another order count as different.
 */
#include "quests/trophy_road/config/TrophyRoadRewardsData.h"

namespace Dravik::Quests::TrophyRoad {

bool TrophyRoadRewardsData::Equals(const TrophyRoadRewardsData* other) const {
    if (other == nullptr) {
        return false;
    }
    if (other == this) {
        return true;
    }
    if (_rewards.size() != other->_rewards.size()) {
        return false;
    }
    for (std::size_t i = 0; i < _rewards.size(); ++i) {
        // The null tests guard the dereference that follows; two null entries at one index also
        // make the lists unequal.
        if (_rewards[i] == nullptr || other->_rewards[i] == nullptr ||
            !_rewards[i]->Equals(*other->_rewards[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace Dravik::Quests::TrophyRoad
