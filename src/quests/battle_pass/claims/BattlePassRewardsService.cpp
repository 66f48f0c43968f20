/*
 * Turns battle-pass claims into granted rewards. The entry points have the claims factory build a
 * list, and ClaimRewards checks it, records it and passes it to the collector. ClaimRewardsAndShow
 * and the season-end collection then raise RewardsClaimed; the first goes on to the presenter, the
 * second returns the rewards. An empty result stands for both nothing to claim and a refused
 * grant.
 */
#include "quests/battle_pass/claims/BattlePassRewardsService.h"

#include "economy/rewards/RewardsCollector.h"
#include "platform/core/Log.h"
#include "quests/battle_pass/claims/BattlePassRewardClaimsFactory.h"
#include "quests/battle_pass/claims/BattlePassRewardsPresenter.h"
#include "quests/battle_pass/progress/BattlePassStateService.h"

namespace brevok::BattlePass {

namespace {

constexpr const char* ResourceType = "battle_pass";
constexpr const char* ResourceId = "battle_pass_reward";
constexpr const char* Placement = "battle_pass";

}  // namespace

// The list from CreateClaim is a temporary that lives until this call returns, so RewardsClaimed
// listeners may read it while they are called but must not keep a reference to it.
void BattlePassRewardsService::Claim(int level, EBattlePassTrack track, std::function<void()> completed) {
    ClaimRewardsAndShow(_claims.CreateClaim(level, track), EBattlePassRewardClaimReason::Manual,
                        std::move(completed));
}

void BattlePassRewardsService::ClaimAllAvailableRewards(std::function<void()> completed) {
    ClaimRewardsAndShow(_claims.CreateAllAvailableClaims(), EBattlePassRewardClaimReason::ClaimAll,
                        std::move(completed));
}

void BattlePassRewardsService::ClaimEndlessReward(std::function<void()> completed) {
    ClaimRewardsAndShow(_claims.CreateEndlessClaim(), EBattlePassRewardClaimReason::Manual,
                        std::move(completed));
}

void BattlePassRewardsService::ClaimRewardsAndShow(const std::vector<BattlePassRewardClaim>& claims,
                                                   EBattlePassRewardClaimReason reason,
                                                   std::function<void()> completed) {
    const Rewards rewards = ClaimRewards(claims);
    // A refused grant claimed nothing, so nothing is reported as claimed.
    static const std::vector<BattlePassRewardClaim> None;
    RewardsClaimed.Invoke(rewards.empty() ? None : claims, reason);
    // Runs even when nothing was granted: completed is handed over here and is not called anywhere
    // in this class.
    _presenter.Show(rewards, std::move(completed));
}

BattlePassRewardsService::Rewards BattlePassRewardsService::CollectAvailableRewardsForSeasonEnd(
    const std::function<void()>& beforeCommit) {
    // Kept in a local because the list is needed twice, for the grant and again for the event
    // after it.
    const std::vector<BattlePassRewardClaim> claims = _claims.CreateAllAvailableClaims();
    Rewards rewards = ClaimRewards(claims, beforeCommit);
    static const std::vector<BattlePassRewardClaim> None;
    RewardsClaimed.Invoke(rewards.empty() ? None : claims, EBattlePassRewardClaimReason::SeasonEnd);
    return rewards;
}

BattlePassRewardsService::Rewards BattlePassRewardsService::ClaimRewards(
    std::span<const BattlePassRewardClaim> claims, const std::function<void()>& beforeCommit) {
    Rewards rewards;
    if (claims.empty()) {
        return rewards;
    }
    rewards.reserve(claims.size());
    // The loop only checks and collects. Nothing is written until every claim has passed, so
    // leaving from inside it needs no rollback.
    for (const BattlePassRewardClaim& claim : claims) {
        std::string error;
        if (!project::Rewards::RewardsCollector::IsGrantable(claim.Reward, error)) {
            platform::Log::Error(
                "BattlePassRewardsService", "ClaimRewards",
                "level " + std::to_string(claim.Level) + ": " + error + "; nothing was claimed");
            // Returns a fresh empty list, not the part gathered so far. If the second of three
            // claims fails, rewards already holds one entry, and returning it would make callers
            // report a grant that never happened.
            return {};
        }
        rewards.push_back(claim.Reward);
    }
    // The claimed record is written first and committed by the grant's one transaction, so the two
    // survive a kill together or not at all. The whole list is granted at once; its analytics carry
    // the level of the last claim.
    const BattlePassRuntimeData before = _state.Data();
    _state.WriteRewardsClaimed(claims);
    if (beforeCommit) {
        beforeCommit();
    }
    // back() is valid because an empty list has already returned above.
    if (!_collector.CollectRewards(rewards, ResourceType, ResourceId, claims.back().Level, Placement)) {
        // The copy was taken before WriteRewardsClaimed, so restoring it removes the claimed marks
        // of this call and the rewards can be claimed again.
        _state.Restore(before);
        return {};
    }
    return rewards;
}

}  // namespace brevok::BattlePass
