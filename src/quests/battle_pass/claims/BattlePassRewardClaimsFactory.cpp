/*
 * Turns the providers' answers about what can be claimed into a list of plain values, which may be
 * empty. It changes no state: marking rewards as claimed is left to the caller, and until that
 * happens a repeated call finds the same claims. Level rewards and endless rewards take separate
 * paths because an endless claim's level number has to be computed.
 */
#include "quests/battle_pass/claims/BattlePassRewardClaimsFactory.h"

#include "quests/battle_pass/claims/BattlePassRewardEntityFactory.h"
#include "quests/battle_pass/claims/BattlePassRewardsProvider.h"
#include "quests/battle_pass/progress/BattlePassProgressProvider.h"
#include "quests/battle_pass/progress/BattlePassStateService.h"
#include "quests/battle_pass/season/BattlePassCurrentSeasonProvider.h"

namespace brevok::BattlePass {

BattlePassRewardClaimsFactory::Claims BattlePassRewardClaimsFactory::CreateClaim(
    int level, EBattlePassTrack track) const {
    Claims claims;
    if (_rewards.IsRewardClaimable(level, track)) {
        claims.push_back(CreateLevelClaim(level, track));
    }
    return claims;
}

BattlePassRewardClaimsFactory::Claims BattlePassRewardClaimsFactory::CreateAllAvailableClaims() const {
    Claims claims;
    const int reached = _progress.GetReachedLevel();
    // Levels count from 1, so a reached level of 0 gives no level claims. With 2 reached and
    // everything claimable, the order is 1 free, 1 premium, 2 free, 2 premium.
    for (int level = 1; level <= reached; ++level) {
        for (const EBattlePassTrack track : {EBattlePassTrack::Free, EBattlePassTrack::Premium}) {
            if (_rewards.IsRewardClaimable(level, track)) {
                claims.push_back(CreateLevelClaim(level, track));
            }
        }
    }
    AppendEndlessClaims(_progress.GetClaimableEndlessRewardsCount(), claims);
    return claims;
}

BattlePassRewardClaimsFactory::Claims BattlePassRewardClaimsFactory::CreateEndlessClaim() const {
    Claims claims;
    if (_rewards.IsEndlessRewardClaimable()) {
        AppendEndlessClaims(1, claims);
    }
    return claims;
}

// Endless rewards are left out here, as they belong to the free track.
BattlePassRewardClaimsFactory::Claims BattlePassRewardClaimsFactory::CreateAvailablePremiumClaims() const {
    Claims claims;
    const int reached = _progress.GetReachedLevel();
    for (int level = 1; level <= reached; ++level) {
        if (_rewards.IsRewardClaimable(level, EBattlePassTrack::Premium)) {
            claims.push_back(CreateLevelClaim(level, EBattlePassTrack::Premium));
        }
    }
    return claims;
}

BattlePassRewardClaim BattlePassRewardClaimsFactory::CreateLevelClaim(int level,
                                                                      EBattlePassTrack track) const {
    return {level, track, false, _entities.Create(*_currentSeason.GetLevelReward(level, track))};
}

void BattlePassRewardClaimsFactory::AppendEndlessClaims(int count, Claims& claims) const {
    // Returns before the endless reward is looked up, so a count of 0 does no conversion that
    // could throw.
    if (count <= 0) {
        return;
    }
    // Converted once and copied into each claim, since all endless claims of a call grant the same
    // reward.
    const project::Rewards::RewardEntityData reward =
        _entities.Create(*_currentSeason.GetEndlessRewardData());
    // Continues the numbering after the endless rewards already claimed: with a last level of 50
    // and 2 claimed, first is 50 + 2 + 1 = 53, and a count of 3 gives the levels 53, 54 and 55.
    const int first = _progress.GetMaxLevel() + _state.ClaimedEndlessRewardsCount() + 1;
    for (int k = 0; k < count; ++k) {
        claims.push_back({first + k, EBattlePassTrack::Free, true, reward});
    }
}

}  // namespace brevok::BattlePass
