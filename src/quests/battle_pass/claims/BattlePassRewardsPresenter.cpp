/*
 * Merges granted rewards into display entries and hands them to the popup, reporting the end
 * through a callback in Show and through an awaitable task in ShowSeasonEndAsync. Both deal with
 * an empty list before touching the view, so a waiting caller goes on even when no popup opens.
 * The merging works on copies and leaves the caller's rewards as they were.
 */
#include "quests/battle_pass/claims/BattlePassRewardsPresenter.h"

#include <string>

#include "economy/rewards/RewardSeams.h"
#include "platform/async/TaskCompletionSource.h"
#include "quests/battle_pass/model/BattlePassCatalogConfig.h"

namespace brevok::BattlePass {

void BattlePassRewardsPresenter::Show(std::span<const project::Rewards::RewardEntityData> rewards,
                                      std::function<void()> completed) {
    if (rewards.empty()) {
        // Calling an empty std::function throws std::bad_function_call, hence the test.
        if (completed) {
            completed();
        }
        return;
    }
    const std::vector<project::Rewards::RewardEntityData> combined = CombineRewards(rewards);
    _view.Show(combined, project::Rewards::GiftBoxData{}, project::Rewards::DoubleRewardsData{},
               project::Rewards::LocalizationData{}, std::move(completed));
}

// The result is taken by value, so the coroutine frame holds its own copy and does not depend on
// an object of the caller.
platform::Task<void> BattlePassRewardsPresenter::ShowSeasonEndAsync(BattlePassSeasonChangeResult result) {
    if (result.Rewards.empty()) {
        co_return;
    }
    project::Rewards::LocalizationData localization;
    localization.TitleLocalizedString = _config.SeasonEndRewardsLocalization().TitleLocalizedString;
    localization.DescriptionLocalizedString =
        _config.SeasonEndRewardsLocalization().DescriptionLocalizedString;
    // Only the title gets the number, as text: ended season 4 gives "4".
    localization.TitleParameters["VALUE"] = std::to_string(result.EndedSeasonNumber);
    // Joins the popup's callback to co_await: the callback completes its own copy of this source,
    // and the coroutine then resumes.
    platform::TaskCompletionSource<void> hidden;
    const std::vector<project::Rewards::RewardEntityData> combined = CombineRewards(result.Rewards);
    _view.Show(combined, project::Rewards::GiftBoxData{}, project::Rewards::DoubleRewardsData{}, localization,
               [hidden]() mutable { hidden.TrySetResult(); });
    co_await hidden.Task();
}

std::vector<project::Rewards::RewardEntityData> BattlePassRewardsPresenter::CombineRewards(
    std::span<const project::Rewards::RewardEntityData> rewards) {
    std::vector<project::Rewards::RewardEntityData> combined;
    // Each reward is added to the entry that equals it or appended as a new one: amounts 100 of A,
    // 5 of B and 50 of A become 150 of A and 5 of B. An equal entry can exist only once, so the
    // search stops at the first match.
    for (const project::Rewards::RewardEntityData& reward : rewards) {
        bool merged = false;
        for (project::Rewards::RewardEntityData& entry : combined) {
            if (entry.RewardType == reward.RewardType && entry.RewardId == reward.RewardId &&
                entry.Data == reward.Data) {
                entry.RewardAmount += reward.RewardAmount;
                merged = true;
                break;
            }
        }
        if (!merged) {
            combined.push_back(reward);
        }
    }
    return combined;
}

}  // namespace brevok::BattlePass
