/*
 * Keeps the latest snapshot of the battle pass and connects the screen with the services behind
 * it. Player actions go straight to a service and do not touch the snapshot; the service events
 * subscribed in Initialize bring the result back through RefreshSnapshot, which replaces the
 * snapshot and announces it. Opening the screen also forces a refresh.
 */
#include "quests/battle_pass/screen/BattlePassScreenController.h"

#include "quests/battle_pass/claims/BattlePassRewardsService.h"
#include "quests/battle_pass/premium/BattlePassLevelPurchaseService.h"
#include "quests/battle_pass/premium/BattlePassPremiumActivationService.h"
#include "quests/battle_pass/premium/BattlePassPremiumPurchaseService.h"
#include "quests/battle_pass/progress/BattlePassPointsService.h"
#include "quests/battle_pass/progress/BattlePassStateService.h"
#include "quests/battle_pass/screen/BattlePassScreenSnapshotFactory.h"
#include "quests/battle_pass/season/BattlePassAvailabilityService.h"

namespace brevok::BattlePass {

// The snapshot factory runs here, so the services it reads must already answer before Initialize
// is called.
BattlePassScreenController::BattlePassScreenController(
    BattlePassPointsService& points, BattlePassRewardsService& rewards,
    BattlePassPremiumActivationService& premiumActivation, BattlePassPremiumPurchaseService& premiumPurchase,
    BattlePassStateService& state, BattlePassAvailabilityService& availability,
    BattlePassLevelPurchaseService& levelPurchase, BattlePassScreenSnapshotFactory& snapshotFactory)
    : _pointsService(points),
      _rewardsService(rewards),
      _premiumActivationService(premiumActivation),
      _premiumPurchaseService(premiumPurchase),
      _stateService(state),
      _availabilityService(availability),
      _levelPurchaseService(levelPurchase),
      _snapshotFactory(snapshotFactory),
      _snapshot(snapshotFactory.Create()) {}

void BattlePassScreenController::Initialize() {
    _subscriptions.Add(_pointsService.PointsChanged, [this] { RefreshSnapshot(); });
    _subscriptions.Add(_premiumActivationService.PremiumActivated, [this] { RefreshSnapshot(); });
    _subscriptions.Add(_premiumPurchaseService.PurchaseFinished, [this] { RefreshSnapshot(); });
    _subscriptions.Add(_stateService.SeasonChanged, [this] { RefreshSnapshot(); });
    _subscriptions.Add(_availabilityService.AvailabilityChanged, [this](bool) { RefreshSnapshot(); });
    // The season change that follows a season-end grant refreshes.
    _subscriptions.Add(_rewardsService.RewardsClaimed,
                       [this](const auto&, EBattlePassRewardClaimReason reason) {
                           if (reason != EBattlePassRewardClaimReason::SeasonEnd) {
                               RefreshSnapshot();
                           }
                       });
    // Comes after the subscriptions, so changes made since the constructor's snapshot are picked
    // up and later ones arrive as events.
    RefreshSnapshot();
}

void BattlePassScreenController::Dispose() {
    // The handlers capture this and must be gone before the controller is. Afterwards only direct
    // calls to RefreshSnapshot or OnScreenOpened renew the snapshot.
    _subscriptions.Clear();
}

void BattlePassScreenController::RefreshSnapshot() {
    _snapshot = _snapshotFactory.Create();
    // Handlers get a local copy because one of them may cause another refresh. That would replace
    // _snapshot in the middle of the round, while the copy keeps this picture alive and the same
    // for every handler.
    const BattlePassScreenSnapshotPtr snapshot = _snapshot;
    SnapshotChanged.Invoke(snapshot);
}

void BattlePassScreenController::OnScreenOpened(std::string_view placement) {
    RefreshSnapshot();
    // Held for both events: if a ScreenOpened handler claims a reward and so triggers a refresh,
    // analytics still reports the state the screen opened with.
    const BattlePassScreenSnapshotPtr snapshot = _snapshot;
    const std::string where(placement);
    ScreenOpened.Invoke(snapshot, where);
    ScreenOpenedForAnalytics.Invoke(snapshot->IsAvailable, snapshot->ReachedLevel,
                                    snapshot->IsPremiumActivated, where);
}

void BattlePassScreenController::ClaimAllRewards() {
    _rewardsService.ClaimAllAvailableRewards({});
}

void BattlePassScreenController::ClaimReward(int level, EBattlePassTrack track) {
    _rewardsService.Claim(level, track, {});
}

void BattlePassScreenController::ClaimEndlessReward() {
    _rewardsService.ClaimEndlessReward({});
}

bool BattlePassScreenController::BuyNextLevelForHard() {
    return _levelPurchaseService.TryBuyNextLevel();
}

// The result only tells whether the purchase started; its outcome reaches the snapshot later,
// through PurchaseFinished or PremiumActivated.
bool BattlePassScreenController::StartPremiumPurchase() {
    return _premiumPurchaseService.StartPurchase();
}

}  // namespace brevok::BattlePass
