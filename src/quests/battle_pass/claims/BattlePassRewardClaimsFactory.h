// Builds the claims of a request from what is Claimable now: one level reward, everything (levels
// ascending, free before premium, then the endless rewards), the endless reward, or the premium
// rewards. A reward that does not convert throws (see BattlePassRewardEntityFactory) before any
// claim is returned. Main thread.
#pragma once

#include <vector>

#include "platform/di/Inject.h"
#include "quests/battle_pass/claims/BattlePassRewardClaim.h"

namespace brevok::BattlePass {

class BattlePassStateService;
class BattlePassProgressProvider;
class BattlePassRewardsProvider;
class BattlePassCurrentSeasonProvider;
class BattlePassRewardEntityFactory;

class BattlePassRewardClaimsFactory {
public:
    using Claims = std::vector<BattlePassRewardClaim>;

    using Inject =
        platform::di::Inject<const BattlePassStateService&, const BattlePassProgressProvider&,
                             const BattlePassRewardsProvider&, const BattlePassCurrentSeasonProvider&,
                             const BattlePassRewardEntityFactory&>;
    BattlePassRewardClaimsFactory(const BattlePassStateService& state,
                                  const BattlePassProgressProvider& progress,
                                  const BattlePassRewardsProvider& rewards,
                                  const BattlePassCurrentSeasonProvider& currentSeason,
                                  const BattlePassRewardEntityFactory& entities)
        : _state(state),
          _progress(progress),
          _rewards(rewards),
          _currentSeason(currentSeason),
          _entities(entities) {}
    BattlePassRewardClaimsFactory(const BattlePassRewardClaimsFactory&) = delete;
    BattlePassRewardClaimsFactory& operator=(const BattlePassRewardClaimsFactory&) = delete;

    // That reward's claim when Claimable, else empty.
    [[nodiscard]] Claims CreateClaim(int level, EBattlePassTrack track) const;
    [[nodiscard]] Claims CreateAllAvailableClaims() const;
    [[nodiscard]] Claims CreateEndlessClaim() const;
    [[nodiscard]] Claims CreateAvailablePremiumClaims() const;

private:
    BattlePassRewardClaim CreateLevelClaim(int level, EBattlePassTrack track) const;
    void AppendEndlessClaims(int count, Claims& claims) const;

    const BattlePassStateService& _state;
    const BattlePassProgressProvider& _progress;
    const BattlePassRewardsProvider& _rewards;
    const BattlePassCurrentSeasonProvider& _currentSeason;
    const BattlePassRewardEntityFactory& _entities;
};

}  // namespace brevok::BattlePass
