// The gift box in which claimed trophy-road rewards are presented. Read from the "giftBox" record
// of configs/trophy_road_reward_issue.json ("isEnabled", "closedSprite", "openedSprite", "glowRect"
// {"x", "y", "width", "height"}); a missing file or key keeps the default (no box).
#pragma once

#include <filesystem>

#include "economy/rewards/RewardsViewData.h"

namespace brevok::Quests::TrophyRoad {

class TrophyRoadRewardIssueConfig {
public:
    TrophyRoadRewardIssueConfig() = default;
    explicit TrophyRoadRewardIssueConfig(project::Rewards::GiftBoxData giftBoxData)
        : _giftBoxData(std::move(giftBoxData)) {}

    // The config in the assets folder's configs/trophy_road_reward_issue.json; problems are logged.
    [[nodiscard]] static TrophyRoadRewardIssueConfig FromAssets(const std::filesystem::path& assetsRoot);

    [[nodiscard]] const project::Rewards::GiftBoxData& GiftBoxData() const { return _giftBoxData; }

private:
    project::Rewards::GiftBoxData _giftBoxData;
};

}  // namespace brevok::Quests::TrophyRoad
