/*
 * Gathers the pass's state from its providers into one snapshot that is not changed after Create
 * returns it. Without a season Create hands out a shared empty snapshot; otherwise it reads
 * progress first, then derives the buy-level offer, the level rows, the endless block and the
 * claimable flag from it. Each call with a season builds everything anew; the only thing
 * remembered between calls is the product id last logged as missing.
 */
#include "quests/battle_pass/screen/BattlePassScreenSnapshotFactory.h"

#include <algorithm>

#include "monetization/purchases/PurchaseRecords.h"
#include "platform/core/Log.h"
#include "quests/battle_pass/claims/BattlePassRewardEntityFactory.h"
#include "quests/battle_pass/claims/BattlePassRewardsProvider.h"
#include "quests/battle_pass/model/BattlePassCatalogConfig.h"
#include "quests/battle_pass/model/BattlePassSeason.h"
#include "quests/battle_pass/premium/BattlePassPremiumProductProvider.h"
#include "quests/battle_pass/progress/BattlePassProgressProvider.h"
#include "quests/battle_pass/progress/BattlePassStateService.h"
#include "quests/battle_pass/screen/BattlePassLevelsFactory.h"
#include "quests/battle_pass/season/BattlePassAvailabilityService.h"
#include "quests/battle_pass/season/BattlePassCurrentSeasonProvider.h"
#include "quests/battle_pass/season/BattlePassRemoteConfig.h"

namespace brevok::BattlePass {

BattlePassScreenSnapshotFactory::BattlePassScreenSnapshotFactory(
    BattlePassStateService& state, BattlePassProgressProvider& progress, BattlePassRewardsProvider& rewards,
    BattlePassAvailabilityService& availability, BattlePassLevelsFactory& levels,
    BattlePassCurrentSeasonProvider& season, BattlePassPremiumProductProvider& premiumProduct,
    BattlePassRewardEntityFactory& entities, BattlePassCatalogConfig& catalog,
    BattlePassRemoteConfig& remoteConfig)
    : _stateService(state),
      _progressProvider(progress),
      _rewardsProvider(rewards),
      _availabilityService(availability),
      _levelsFactory(levels),
      _currentSeasonProvider(season),
      _premiumProductProvider(premiumProduct),
      _rewardEntityFactory(entities),
      _catalogConfig(catalog),
      _remoteConfig(remoteConfig) {}

BattlePassScreenSnapshotPtr BattlePassScreenSnapshotFactory::Create() const {
    // This check comes first because the reads below need a running season. A season that exists
    // but is not available still gets a full snapshot, with IsAvailable false.
    if (!_stateService.HasSeason()) {
        return CreateUnavailableSnapshot();
    }
    const BattlePassSeason season = _currentSeasonProvider.GetSeason();
    auto snapshot = std::make_shared<BattlePassScreenSnapshot>();
    const int reached = _progressProvider.GetReachedLevel();
    const int maxLevel = _progressProvider.GetMaxLevel();
    const bool available = _availabilityService.IsAvailable();
    snapshot->IsAvailable = available;
    snapshot->ReachedLevel = reached;
    snapshot->MaxLevel = maxLevel;
    // At level 4 of 10 the offer is level 5 at that level's cost. At level 10 of 10 the button is
    // hidden and the cost is 0, so level 11, which has no entry, is never looked up.
    snapshot->ShouldShowBuyNextLevelButton = available && reached < maxLevel;
    snapshot->BuyNextLevelHardCost =
        snapshot->ShouldShowBuyNextLevelButton ? _currentSeasonProvider.GetLevel(reached + 1).HardCost() : 0;
    snapshot->Levels =
        std::make_shared<const std::vector<BattlePassLevelData>>(_levelsFactory.Create(maxLevel));
    // Must be set before the endless block is built, which takes it as input. At the last level
    // both bars show this same segment.
    snapshot->ProgressSegment = _progressProvider.GetCurrentProgressSegment();
    const bool canClaimEndless = _rewardsProvider.IsEndlessRewardClaimable();
    snapshot->EndlessReward =
        CreateEndlessRewardData(snapshot->ProgressSegment, reached >= maxLevel, canClaimEndless);
    // The levels just built hold every level reward's state, so they answer what HasClaimableLevelRewards
    // would.
    const auto claimable = [](const BattlePassLevelData& level) {
        return level.FreeTrackReward.State == EBattlePassRewardState::Claimable ||
               level.PremiumTrackReward.State == EBattlePassRewardState::Claimable;
    };
    // The endless reward alone is enough. Unclaimed premium rewards do not count while premium is
    // off, because their state is then Locked.
    snapshot->HasClaimableRewards =
        canClaimEndless || std::any_of(snapshot->Levels->begin(), snapshot->Levels->end(), claimable);
    snapshot->SeasonNumber = season.Number;
    snapshot->EndUtc = season.EndUtc;
    snapshot->SeasonTitleLocalizationKey = season.TitleLocalizationKey;
    snapshot->IsPremiumActivated = _stateService.IsPremiumActivated();
    snapshot->PremiumPrice = PremiumPrice();
    // The catalogue's percentage is only passed in; the screen shows what the remote config
    // returns.
    snapshot->PremiumValuePercent =
        _remoteConfig.GetPremiumValuePercent(_catalogConfig.RemoteConfigData().PremiumValuePercent());
    return snapshot;
}

BattlePassScreenSnapshotPtr BattlePassScreenSnapshotFactory::CreateUnavailableSnapshot() {
    // One instance serves every call, which works because it is const. Two results of this method
    // are the same pointer, so comparing pointers shows no change between them.
    static const BattlePassScreenSnapshotPtr Unavailable = std::make_shared<const BattlePassScreenSnapshot>();
    return Unavailable;
}

BattlePassEndlessRewardData BattlePassScreenSnapshotFactory::CreateEndlessRewardData(
    const BattlePassProgressSegment& segment, bool isMaxLevel, bool canClaim) const {
    const BattlePassEndlessRewardDefinition& endless = _currentSeasonProvider.GetEndlessReward();
    BattlePassEndlessRewardData data;
    // The reward is built before the last level too, so a view can show it while it is still
    // locked. The definition must hold a reward, as it is dereferenced.
    data.Reward = _rewardEntityFactory.Create(*endless.Reward());
    // With 500 required points, a player at level 7 of 10 gets 0 of 500, whatever the progress
    // inside level 7; at level 10 the real segment takes its place.
    data.ProgressSegment = isMaxLevel ? segment : BattlePassProgressSegment{0, endless.RequiredPoints()};
    data.IsUnlocked = isMaxLevel;
    // Comes from the rewards provider and is not worked out from isMaxLevel: reaching the last
    // level unlocks the reward but does not by itself make it claimable.
    data.CanClaim = canClaim;
    return data;
}

std::string BattlePassScreenSnapshotFactory::PremiumPrice() const {
    Quenby::Purchases::ProductData product;
    if (_premiumProductProvider.TryGetProduct(product)) {
        return product.LocalizedPriceText;
    }
    // The facade may not know the product (yet): the price stays empty and the premium button inert
    // until a later snapshot finds it.
    const std::string productId = _currentSeasonProvider.GetPremiumProductId();
    // Snapshots are rebuilt often, so without this test the same warning would fill the log. Only
    // the last id is kept: A, A, B logs A once and then B. The field is mutable because Create is
    // const.
    if (_missingProductLogged != productId) {
        _missingProductLogged = productId;
        platform::Log::Warning("BattlePassScreenSnapshotFactory", "Create",
                               "Battle Pass premium product is not configured: " + productId);
    }
    return {};
}

}  // namespace brevok::BattlePass
