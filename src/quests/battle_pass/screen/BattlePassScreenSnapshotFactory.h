// Builds the screen snapshot from the saved state, the running season and the catalogue. Without a
// season it is the unavailable snapshot. The premium price comes from the purchases facade; while
// the facade does not know the season's product the price stays empty (the premium button is then
// inert) and everything else is built.
#pragma once

#include "platform/di/Inject.h"
#include "quests/battle_pass/screen/BattlePassScreenSnapshot.h"

namespace brevok::BattlePass {

class BattlePassAvailabilityService;
class BattlePassCatalogConfig;
class BattlePassCurrentSeasonProvider;
class BattlePassLevelsFactory;
class BattlePassPremiumProductProvider;
class BattlePassProgressProvider;
class BattlePassRemoteConfig;
class BattlePassRewardEntityFactory;
class BattlePassRewardsProvider;
class BattlePassStateService;

class BattlePassScreenSnapshotFactory final {
public:
    using Inject = platform::di::Inject<BattlePassStateService&, BattlePassProgressProvider&,
                                        BattlePassRewardsProvider&, BattlePassAvailabilityService&,
                                        BattlePassLevelsFactory&, BattlePassCurrentSeasonProvider&,
                                        BattlePassPremiumProductProvider&, BattlePassRewardEntityFactory&,
                                        BattlePassCatalogConfig&, BattlePassRemoteConfig&>;
    BattlePassScreenSnapshotFactory(BattlePassStateService& state, BattlePassProgressProvider& progress,
                                    BattlePassRewardsProvider& rewards,
                                    BattlePassAvailabilityService& availability,
                                    BattlePassLevelsFactory& levels, BattlePassCurrentSeasonProvider& season,
                                    BattlePassPremiumProductProvider& premiumProduct,
                                    BattlePassRewardEntityFactory& entities, BattlePassCatalogConfig& catalog,
                                    BattlePassRemoteConfig& remoteConfig);
    BattlePassScreenSnapshotFactory(const BattlePassScreenSnapshotFactory&) = delete;
    BattlePassScreenSnapshotFactory& operator=(const BattlePassScreenSnapshotFactory&) = delete;

    // The snapshot of the pass now.
    [[nodiscard]] BattlePassScreenSnapshotPtr Create() const;
    // Not available, all zero, no levels, the earliest end.
    [[nodiscard]] static BattlePassScreenSnapshotPtr CreateUnavailableSnapshot();
    // The endless block: the given segment at the last level, an empty bar of the reward's points before.
    [[nodiscard]] BattlePassEndlessRewardData CreateEndlessRewardData(
        const BattlePassProgressSegment& segment, bool isMaxLevel, bool canClaim) const;

private:
    // The product's localized price; empty (logged once per product) when the facade lacks it.
    [[nodiscard]] std::string PremiumPrice() const;

    BattlePassStateService& _stateService;
    BattlePassProgressProvider& _progressProvider;
    BattlePassRewardsProvider& _rewardsProvider;
    BattlePassAvailabilityService& _availabilityService;
    BattlePassLevelsFactory& _levelsFactory;
    BattlePassCurrentSeasonProvider& _currentSeasonProvider;
    BattlePassPremiumProductProvider& _premiumProductProvider;
    BattlePassRewardEntityFactory& _rewardEntityFactory;
    BattlePassCatalogConfig& _catalogConfig;
    BattlePassRemoteConfig& _remoteConfig;
    mutable std::string _missingProductLogged;
};

}  // namespace brevok::BattlePass
