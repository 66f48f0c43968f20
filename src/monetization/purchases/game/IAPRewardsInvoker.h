// Grants the content of the library's pending rewards: as soon as one is added (synchronously, so the
// purchase's subscribers see the content granted), and at start-up once the store reported the
// player's purchases. A delivery carries the payouts it may: all of them for a fresh purchase or a
// consumable outside a restore, only the items of a non-consumable delivered again, nothing else. A
// "no_ads" reward switches the no-ads flag on; the others go to the rewards collector in one commit
// with the pending reward's removal and its order's ledger and registry entries. A reward whose
// product the catalog no longer knows stays pending, without holding up the rewards behind it.
#pragma once

#include <vector>

#include "monetization/purchases/PurchaseRecords.h"
#include "monetization/purchases/game/IapGameSeams.h"
#include "monetization/purchases/rewards/PendingReward.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Quenby::Purchases {
class IAPManager;
namespace Rewards {
class PendingRewardsDataManager;
class IapRewardsController;
}  // namespace Rewards
}  // namespace Quenby::Purchases

namespace Dravik::Ads::NoAds {
class NoAdsController;
}

namespace brevok::IAPs {

class IAPProductPayoutsConverter;

class IAPRewardsInvoker final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    // The cost type REAL's name in lower case, the grants' source type.
    static constexpr std::string_view ResourceType = "real";

    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<
        Quenby::Purchases::IAPManager&, Quenby::Purchases::Rewards::PendingRewardsDataManager&,
        Quenby::Purchases::Rewards::IapRewardsController&, Dravik::Ads::NoAds::NoAdsController&,
        IAPProductPayoutsConverter&, IIapRewardsGame&>;
    IAPRewardsInvoker(Quenby::Purchases::IAPManager& facade,
                      Quenby::Purchases::Rewards::PendingRewardsDataManager& pendingRewards,
                      Quenby::Purchases::Rewards::IapRewardsController& rewardsController,
                      Dravik::Ads::NoAds::NoAdsController& noAds, IAPProductPayoutsConverter& converter,
                      IIapRewardsGame& game);
    IAPRewardsInvoker(const IAPRewardsInvoker&) = delete;
    IAPRewardsInvoker& operator=(const IAPRewardsInvoker&) = delete;

    // Listens for new pending rewards and the purchases stage; grants what is pending when that stage
    // already succeeded.
    void Initialize() override;
    void Dispose() override;

    // The payouts a delivery may carry (see the class comment), in catalog order.
    [[nodiscard]] static std::vector<Quenby::Purchases::ProductPayoutData> SelectPayouts(
        const Quenby::Purchases::Rewards::PendingReward& reward,
        const Quenby::Purchases::ProductData& product, const Quenby::Purchases::ProductPayoutsData& payouts);

    // Raised after a pending reward was granted, with every converted reward (no-ads included).
    platform::Event<const Quenby::Purchases::Rewards::PendingReward&, const std::vector<IapReward>&> Applied;

private:
    enum class ApplyResult { MissingProduct, Granted, AlreadyGranted };

    ApplyResult TryApply(const Quenby::Purchases::Rewards::PendingReward& reward);
    void Grant(const Quenby::Purchases::Rewards::PendingReward& reward,
               const std::vector<IapReward>& rewards);
    void CheckPendingRewards();

    Quenby::Purchases::IAPManager& _facade;
    Quenby::Purchases::Rewards::PendingRewardsDataManager& _pendingRewards;
    Quenby::Purchases::Rewards::IapRewardsController& _rewardsController;
    Dravik::Ads::NoAds::NoAdsController& _noAds;
    IAPProductPayoutsConverter& _converter;
    IIapRewardsGame& _game;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::IAPs
