// One reward of a trophy road: its id (unique within its road), its configured threshold of points
// and what it grants. The sheet changes the last two in place.
#pragma once

#include <memory>
#include <string>

#include "quests/trophy_road/config/TrophyRoadRewardsData.h"

namespace Dravik::Quests::TrophyRoad {

class TrophyRoadRewardConfig {
public:
    TrophyRoadRewardConfig() = default;
    TrophyRoadRewardConfig(std::string id, int pointsToClaim, std::shared_ptr<const TrophyRoadRewardsData> rewardsData)
        : _id(std::move(id)), _pointsToClaim(pointsToClaim), _rewardsData(std::move(rewardsData)) {}

    [[nodiscard]] const std::string& Id() const { return _id; }
    [[nodiscard]] int PointsToClaim() const { return _pointsToClaim; }
    // Null when the reward grants nothing.
    [[nodiscard]] const std::shared_ptr<const TrophyRoadRewardsData>& RewardsData() const { return _rewardsData; }

    // Always replaces the threshold; replaces the rewards data only when the current one is null or
    // not equal to the new one, so an equal record keeps the existing instance.
    void SetBalance(int pointsToClaim, std::shared_ptr<const TrophyRoadRewardsData> rewardsData);

private:
    std::string _id;
    int _pointsToClaim = 0;
    std::shared_ptr<const TrophyRoadRewardsData> _rewardsData;
};

}  // namespace Dravik::Quests::TrophyRoad
