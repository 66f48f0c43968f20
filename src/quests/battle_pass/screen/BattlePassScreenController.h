// Owns the screen snapshot and carries the player's actions to the battle-pass services. The
// snapshot is rebuilt on every change of points, claims (not the season-end grant: the season
// change that follows rebuilds), premium, season and availability, and delivered through
// SnapshotChanged. The first snapshot is built in the constructor.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "quests/battle_pass/analytics/IBattlePassScreenEvents.h"
#include "quests/battle_pass/model/BattlePassEnums.h"
#include "quests/battle_pass/screen/BattlePassScreenSnapshot.h"

namespace brevok::BattlePass {

class BattlePassAvailabilityService;
class BattlePassLevelPurchaseService;
class BattlePassPointsService;
class BattlePassPremiumActivationService;
class BattlePassPremiumPurchaseService;
class BattlePassRewardsService;
class BattlePassScreenSnapshotFactory;
class BattlePassStateService;

class BattlePassScreenController final : public platform::di::IInitializable,
                                         public platform::di::IDisposable,
                                         public IBattlePassScreenEvents {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable,
                                                IBattlePassScreenEvents>;
    using Inject =
        platform::di::Inject<BattlePassPointsService&, BattlePassRewardsService&,
                             BattlePassPremiumActivationService&, BattlePassPremiumPurchaseService&,
                             BattlePassStateService&, BattlePassAvailabilityService&,
                             BattlePassLevelPurchaseService&, BattlePassScreenSnapshotFactory&>;
    BattlePassScreenController(BattlePassPointsService& points, BattlePassRewardsService& rewards,
                               BattlePassPremiumActivationService& premiumActivation,
                               BattlePassPremiumPurchaseService& premiumPurchase,
                               BattlePassStateService& state, BattlePassAvailabilityService& availability,
                               BattlePassLevelPurchaseService& levelPurchase,
                               BattlePassScreenSnapshotFactory& snapshotFactory);
    BattlePassScreenController(const BattlePassScreenController&) = delete;
    BattlePassScreenController& operator=(const BattlePassScreenController&) = delete;

    // Subscribes to every change that alters the picture, then refreshes once.
    void Initialize() override;
    void Dispose() override;

    // The current snapshot (never null).
    [[nodiscard]] const BattlePassScreenSnapshotPtr& Snapshot() const { return _snapshot; }

    // Builds a new snapshot, stores it and raises SnapshotChanged.
    void RefreshSnapshot();
    // Refreshes, then raises ScreenOpened (and the analytics' ScreenOpenedForAnalytics) with the new
    // snapshot.
    void OnScreenOpened(std::string_view placement);

    void ClaimAllRewards();
    void ClaimReward(int level, EBattlePassTrack track);
    void ClaimEndlessReward();
    // True when the next level was bought.
    bool BuyNextLevelForHard();
    // True when the store accepted the premium purchase.
    bool StartPremiumPurchase();

    platform::Event<const BattlePassScreenSnapshotPtr&> SnapshotChanged;
    platform::Event<const BattlePassScreenSnapshotPtr&, const std::string&> ScreenOpened;

private:
    BattlePassPointsService& _pointsService;
    BattlePassRewardsService& _rewardsService;
    BattlePassPremiumActivationService& _premiumActivationService;
    BattlePassPremiumPurchaseService& _premiumPurchaseService;
    BattlePassStateService& _stateService;
    BattlePassAvailabilityService& _availabilityService;
    BattlePassLevelPurchaseService& _levelPurchaseService;
    BattlePassScreenSnapshotFactory& _snapshotFactory;
    BattlePassScreenSnapshotPtr _snapshot;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::BattlePass
