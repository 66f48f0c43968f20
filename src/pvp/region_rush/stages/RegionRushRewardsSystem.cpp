#include "pvp/region_rush/stages/RegionRushRewardsSystem.h"

#include "economy/rewards/RewardSeams.h"
#include "economy/rewards/RewardsEntitiesProvider.h"
#include "economy/rewards/RewardsTooltipsDataProvider.h"
#include "platform/core/Log.h"
#include "platform/store/ISettingsStore.h"
#include "pvp/region_rush/stages/RegionRushConfigWrapper.h"
#include "pvp/region_rush/stages/RegionRushPlayerWinStreakSystem.h"
#include "pvp/region_rush/stages/RegionRushRewardsIssueService.h"
#include "pvp/region_rush/stages/RegionRushStageController.h"

namespace brevok::RegionRush {

RegionRushRewardsSystem::RegionRushRewardsSystem(
    platform::ISettingsStore& store, const RegionRushConfigWrapper& config,
    const RegionRushStageController& stages, project::Rewards::RewardsEntitiesProvider& parser,
    const project::Rewards::RewardsTooltipsDataProvider& tooltips,
    project::Rewards::IRewardsViewController& view, IRegionRushRewardsIssue& issue)
    : _store(store),
      _config(config),
      _stages(stages),
      _parser(parser),
      _tooltips(tooltips),
      _view(view),
      _issue(issue) {
    _isCollected = _store.GetInt(Key, 0) == 1;
}

bool RegionRushRewardsSystem::TryCollectStageRewards(std::function<void()> completed,
                                                     const std::function<void()>& beforeGrant) {
    if (_isCollected) {
        if (completed) {
            completed();
        }
        return false;
    }
    CollectStageRewards(std::move(completed), beforeGrant);
    return true;
}

void RegionRushRewardsSystem::CollectStageRewards(std::function<void()> completed,
                                                  const std::function<void()>& beforeGrant) {
    // Read before the move: afterwards the current stage is the next one.
    const std::vector<project::Rewards::RewardEntityData> rewards = GetRewards();
    // The mark and the move are only set in the store here; the grant's one commit writes them with
    // the rewards, so a kill at any point pays once or not at all.
    _isCollected = true;
    _store.SetInt(Key, 1);
    if (beforeGrant) {
        beforeGrant();
    }
    if (!_issue.CollectRewards(rewards)) {
        platform::Log::Error("RegionRushRewardsSystem", "CollectStageRewards",
                             "the stage rewards were refused; nothing granted");
    }
    if (rewards.empty()) {
        _store.Save();
    }
    _view.Show(rewards, {}, {}, {}, std::move(completed));
    RewardsCollected.Invoke();
}

std::vector<project::Rewards::RewardEntityData> RegionRushRewardsSystem::GetRewards() const {
    return _parser.ParseRewards(GetRawRewards().RewardsCollectionData.Rewards());
}

const RegionRushRewardsData& RegionRushRewardsSystem::GetRawRewards() const {
    return _config.GetDataForStage(_stages.CurrentStageIndex()).RewardsData;
}

std::vector<Dravik::Tooltips::TooltipData> RegionRushRewardsSystem::GetTooltipRewards() const {
    std::vector<Dravik::Tooltips::TooltipData> tooltips;
    for (const auto& reward : GetRewards()) {
        tooltips.push_back(_tooltips.CreateRewardData(reward));
    }
    return tooltips;
}

void RegionRushRewardsSystem::ResetRequested(bool) {
    _isCollected = false;
    _store.SetInt(Key, 0);
}

bool RegionRushRewardsProvider::CanCollectStageRewards() const {
    return _winStreak.CanCollectStageRewards() && !_rewards.IsRewardsCollected();
}

bool RegionRushRewardsProvider::TryCollectStageRewards(std::function<void()> completed,
                                                       const std::function<void()>& beforeGrant) {
    // A stage not won pays nothing: after a claim the next stage is not collected yet, so the
    // collected mark alone would let a second claim pay for it.
    if (!_winStreak.CanCollectStageRewards()) {
        if (completed) {
            completed();
        }
        return false;
    }
    return _rewards.TryCollectStageRewards(std::move(completed), beforeGrant);
}

std::vector<Dravik::Tooltips::TooltipData> RegionRushRewardsProvider::GetStageTooltipRewards() const {
    return _rewards.GetTooltipRewards();
}

}  // namespace brevok::RegionRush
