// Turns trophy-road reward items into the economy's reward records, for granting and for the
// rewards popup: the game's three item kinds parse through the economy's rewards provider; any
// other item parses to nothing. Show opens the rewards popup without the doubling offer and with
// the popup's own texts. Main thread only.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "battle/rewards/RewardEntityData.h"
#include "economy/rewards/RewardsViewData.h"
#include "platform/di/Inject.h"

namespace project::Rewards {
class IRewardsViewController;
class RewardsEntitiesProvider;
}  // namespace project::Rewards
namespace Dravik::Quests::TrophyRoad {
class BaseTrophyRoadRewardData;
class TrophyRoadRewardWrapper;
}  // namespace Dravik::Quests::TrophyRoad

namespace brevok::Quests::UI {

class QuestsRewardsViewProvider final {
public:
    using Inject = platform::di::Inject<project::Rewards::RewardsEntitiesProvider&,
                                        project::Rewards::IRewardsViewController&>;
    QuestsRewardsViewProvider(project::Rewards::RewardsEntitiesProvider& rewardsEntitiesProvider,
                              project::Rewards::IRewardsViewController& rewardsViewController)
        : _rewardsEntitiesProvider(rewardsEntitiesProvider), _rewardsViewController(rewardsViewController) {}
    QuestsRewardsViewProvider(const QuestsRewardsViewProvider&) = delete;
    QuestsRewardsViewProvider& operator=(const QuestsRewardsViewProvider&) = delete;

    // The economy's record of a game item; false with the all-zero record for another item or null.
    bool TryParseReward(const Dravik::Quests::TrophyRoad::BaseTrophyRoadRewardData* data,
                        project::Rewards::RewardEntityData& reward);
    // Every item of the wrapper that parses, in order.
    [[nodiscard]] std::vector<project::Rewards::RewardEntityData> ParseRewards(
        const Dravik::Quests::TrophyRoad::TrophyRoadRewardWrapper& wrapper);
    // ParseRewards, then the next Show.
    void Show(const Dravik::Quests::TrophyRoad::TrophyRoadRewardWrapper& wrapper,
              const project::Rewards::GiftBoxData& giftBoxData, std::function<void()> completed);
    // The rewards popup with the rewards in the gift box; completed runs when the player closes it
    // (at once, with a warning, for an empty list).
    void Show(std::span<const project::Rewards::RewardEntityData> rewards,
              const project::Rewards::GiftBoxData& giftBoxData, std::function<void()> completed);

private:
    project::Rewards::RewardsEntitiesProvider& _rewardsEntitiesProvider;
    project::Rewards::IRewardsViewController& _rewardsViewController;
};

}  // namespace brevok::Quests::UI
