// What one trophy-road reward grants: its items in order, of any concrete reward data type.
#pragma once

#include <memory>
#include <vector>

#include "quests/trophy_road/config/BaseTrophyRoadRewardData.h"

namespace Dravik::Quests::TrophyRoad {

class TrophyRoadRewardsData {
public:
    using RewardList = std::vector<std::shared_ptr<const BaseTrophyRoadRewardData>>;

    TrophyRoadRewardsData() = default;
    explicit TrophyRoadRewardsData(RewardList rewards) : _rewards(std::move(rewards)) {}
    virtual ~TrophyRoadRewardsData() = default;

    // Entries may be null (they grant nothing).
    [[nodiscard]] const RewardList& Rewards() const { return _rewards; }
    // False for null; true for this instance; else true when both hold as many items and each pair
    // at one index is non-null and equal by the item's own Equals.
    [[nodiscard]] virtual bool Equals(const TrophyRoadRewardsData* other) const;

private:
    RewardList _rewards;
};

}  // namespace Dravik::Quests::TrophyRoad
