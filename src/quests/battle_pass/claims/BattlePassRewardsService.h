// Grants battle-pass claims and records them. A grant is whole: the claims are built and checked
// first (a reward that does not convert or cannot be granted leaves everything as it was), then the
// claimed record and every reward are committed to the settings store in one transaction, before
// RewardsClaimed and before the popup, so a kill at any point leaves either all of a claim or none
// of it. Main thread.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/core/Event.h"
#include "platform/di/Inject.h"
#include "quests/battle_pass/claims/BattlePassRewardClaim.h"

namespace project::Rewards {
class RewardsCollector;
}

namespace brevok::BattlePass {

class BattlePassStateService;
class BattlePassRewardClaimsFactory;
class BattlePassRewardsPresenter;

class BattlePassRewardsService {
public:
    using Rewards = std::vector<project::Rewards::RewardEntityData>;
    using RewardsClaimedDelegate =
        platform::Event<const std::vector<BattlePassRewardClaim>&, EBattlePassRewardClaimReason>;

    using Inject = platform::di::Inject<BattlePassStateService&, const BattlePassRewardClaimsFactory&,
                                        project::Rewards::RewardsCollector&, BattlePassRewardsPresenter&>;
    BattlePassRewardsService(BattlePassStateService& state, const BattlePassRewardClaimsFactory& claims,
                             project::Rewards::RewardsCollector& collector,
                             BattlePassRewardsPresenter& presenter)
        : _state(state), _claims(claims), _collector(collector), _presenter(presenter) {}
    BattlePassRewardsService(const BattlePassRewardsService&) = delete;
    BattlePassRewardsService& operator=(const BattlePassRewardsService&) = delete;

    void Claim(int level, EBattlePassTrack track, std::function<void()> completed = {});
    void ClaimAllAvailableRewards(std::function<void()> completed = {});
    void ClaimEndlessReward(std::function<void()> completed = {});
    // Grants, raises RewardsClaimed (also for an empty list), then shows what was granted.
    void ClaimRewardsAndShow(const std::vector<BattlePassRewardClaim>& claims,
                             EBattlePassRewardClaimReason reason, std::function<void()> completed);
    // Grants everything claimable with reason SeasonEnd and returns it without showing it.
    // beforeCommit (when given) runs after the claimed record is written and before the one commit of
    // the grant, so what it writes to the store is committed with the rewards (the next season's
    // record); with nothing to grant it is not called.
    Rewards CollectAvailableRewardsForSeasonEnd(const std::function<void()>& beforeCommit = {});
    // The granted rewards in claim order; empty (nothing changed) for an empty list or a refused grant.
    Rewards ClaimRewards(std::span<const BattlePassRewardClaim> claims) { return ClaimRewards(claims, {}); }

    RewardsClaimedDelegate RewardsClaimed;

private:
    Rewards ClaimRewards(std::span<const BattlePassRewardClaim> claims,
                         const std::function<void()>& beforeCommit);

    BattlePassStateService& _state;
    const BattlePassRewardClaimsFactory& _claims;
    project::Rewards::RewardsCollector& _collector;
    BattlePassRewardsPresenter& _presenter;
};

}  // namespace brevok::BattlePass
