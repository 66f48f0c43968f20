// Shows granted battle-pass rewards in the rewards popup, equal rewards combined into one entry (the
// grant itself stays per claim): with the popup's own texts after a claim, with the catalogue's
// season-end terms ("VALUE" the ended season's number) after a season change. Nothing to show opens
// nothing. Main thread.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "battle/rewards/RewardEntityData.h"
#include "platform/async/Task.h"
#include "platform/di/Inject.h"
#include "quests/battle_pass/claims/BattlePassSeasonChangeResult.h"

namespace project::Rewards {
class IRewardsViewController;
}

namespace brevok::BattlePass {

class BattlePassCatalogConfig;

class BattlePassRewardsPresenter {
public:
    using Inject =
        platform::di::Inject<project::Rewards::IRewardsViewController&, const BattlePassCatalogConfig&>;
    BattlePassRewardsPresenter(project::Rewards::IRewardsViewController& view,
                               const BattlePassCatalogConfig& config)
        : _view(view), _config(config) {}
    BattlePassRewardsPresenter(const BattlePassRewardsPresenter&) = delete;
    BattlePassRewardsPresenter& operator=(const BattlePassRewardsPresenter&) = delete;

    // With no rewards only calls completed (when given).
    void Show(std::span<const project::Rewards::RewardEntityData> rewards, std::function<void()> completed);
    // Ends when the popup calls back; at once when nothing was granted.
    platform::Task<void> ShowSeasonEndAsync(BattlePassSeasonChangeResult result);
    // Equal type, id and payload add their amounts; first-occurrence order.
    [[nodiscard]] static std::vector<project::Rewards::RewardEntityData> CombineRewards(
        std::span<const project::Rewards::RewardEntityData> rewards);

private:
    project::Rewards::IRewardsViewController& _view;
    const BattlePassCatalogConfig& _config;
};

}  // namespace brevok::BattlePass
