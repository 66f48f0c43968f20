// Gives every purchase the same screens, whoever started it: the loading popup from the start until
// the store answers (a deferred order, or a store silent past the configured time limit, also closes
// it), an error popup when the purchase the player last started fails, and the rewards popup after
// a fresh purchase was granted. Restored and re-delivered content is granted silently.
#pragma once

#include <string>
#include <vector>

#include "monetization/purchases/PurchaseRecords.h"
#include "monetization/purchases/game/IapGameSeams.h"
#include "monetization/purchases/rewards/PendingReward.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Quenby::Purchases {
class IAPManager;
}

namespace Kelvo {
class IInternetReachability;
}

namespace brevok::IAPs {
class IAPRewardsInvoker;
}

namespace brevok::IAPs::UI {

class IAPRewardsViewProvider;

class IAPRewardsUIFlowController final : public platform::di::IInitializable,
                                         public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<Quenby::Purchases::IAPManager&, IAPRewardsInvoker&, IIapPopups&,
                                        IAPRewardsViewProvider&, Kelvo::IInternetReachability&>;
    IAPRewardsUIFlowController(Quenby::Purchases::IAPManager& facade, IAPRewardsInvoker& invoker,
                               IIapPopups& popups, IAPRewardsViewProvider& rewardsView,
                               Kelvo::IInternetReachability& internet);
    IAPRewardsUIFlowController(const IAPRewardsUIFlowController&) = delete;
    IAPRewardsUIFlowController& operator=(const IAPRewardsUIFlowController&) = delete;

    void Initialize() override;
    // Unsubscribes and stops the loading popup's time limit.
    void Dispose() override;

    // The error kind a failure of the purchase the player started shows.
    [[nodiscard]] EIapErrorKind ErrorKindFor(const Quenby::Purchases::PaymentFailureData& failure) const;
    [[nodiscard]] bool IsLoadingShown() const { return _isLoadingShown; }

    // Raised when the rewards popup of a fresh purchase starts to hide (at once when nothing converted).
    platform::Event<> IAPRewardsCompleted;

private:
    void OnPurchaseStarted(const std::string& productId);
    void OnPurchaseFailed(const Quenby::Purchases::PaymentFailureData& failure);
    void OnApplied(const Quenby::Purchases::Rewards::PendingReward& reward,
                   const std::vector<IapReward>& rewards);
    void HideLoading();
    platform::Task<void> CloseLoadingAfterTimeLimit(platform::CancellationToken token);

    Quenby::Purchases::IAPManager& _facade;
    IAPRewardsInvoker& _invoker;
    IIapPopups& _popups;
    IAPRewardsViewProvider& _rewardsView;
    Kelvo::IInternetReachability& _internet;
    platform::SubscriptionBag _subscriptions;
    platform::CancellationTokenSource _timeLimit;
    std::string _lastStartedPurchaseProductId;
    bool _isLoadingShown = false;
};

}  // namespace brevok::IAPs::UI
