// Binds the reward hand-out (TrophyRoadRewardIssueService, made at container start) and its config.
// A module of the trophy road's installer; the quests popup (IQuestViewController) and
// QuestsRewardsViewProvider are bound by the quest UI module.
#pragma once

#include "quests/game/rewards/TrophyRoadRewardIssueConfig.h"
#include "quests/trophy_road/services/BaseTrophyRoadAssetInstaller.h"

namespace brevok::Quests::TrophyRoad {

class TrophyRoadRewardIssueAssetInstaller final
    : public Dravik::Quests::TrophyRoad::BaseTrophyRoadAssetInstaller {
public:
    explicit TrophyRoadRewardIssueAssetInstaller(TrophyRoadRewardIssueConfig config = {})
        : _config(std::move(config)) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    TrophyRoadRewardIssueConfig _config;
};

}  // namespace brevok::Quests::TrophyRoad
