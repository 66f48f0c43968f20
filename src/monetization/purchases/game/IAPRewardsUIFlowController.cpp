/*
 * Turns purchase events into popups. A start shows the loading popup and begins a time limit;
 * completion, failure, deferral and an expired limit all end in HideLoading, which also cancels
 * the limit. The id of the last started product decides whether a failure is shown, and the
 * invoker's Applied event leads to the rewards popup. The loading flag, that id and the
 * cancellation source are the state these handlers share.
 */
#include "monetization/purchases/game/IAPRewardsUIFlowController.h"

#include "monetization/consent/IInternetReachability.h"
#include "monetization/purchases/core/IAPManager.h"
#include "monetization/purchases/game/IAPRewardsInvoker.h"
#include "monetization/purchases/game/IAPRewardsViewProvider.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/core/Log.h"

namespace brevok::IAPs::UI {

using Quenby::Purchases::EPurchaseFailureReason;
using Quenby::Purchases::PaymentData;
using Quenby::Purchases::PaymentFailureData;

IAPRewardsUIFlowController::IAPRewardsUIFlowController(Quenby::Purchases::IAPManager& facade,
                                                       IAPRewardsInvoker& invoker, IIapPopups& popups,
                                                       IAPRewardsViewProvider& rewardsView,
                                                       Kelvo::IInternetReachability& internet)
    : _facade(facade), _invoker(invoker), _popups(popups), _rewardsView(rewardsView), _internet(internet) {}

void IAPRewardsUIFlowController::Initialize() {
    _subscriptions.Add(_facade.PurchaseStarted, [this](const std::string& productId, const std::string&) {
        OnPurchaseStarted(productId);
    });
    _subscriptions.Add(_facade.PurchaseFailed, [this](const PaymentFailureData& failure, const std::string&) {
        OnPurchaseFailed(failure);
    });
    _subscriptions.Add(_facade.PurchaseCompleted,
                       [this](const PaymentData&, const std::string&) { HideLoading(); });
    _subscriptions.Add(_facade.PurchaseDeferred,
                       [this](const std::string&, const std::string&) { HideLoading(); });
    _subscriptions.Add(_invoker.Applied,
                       [this](const Quenby::Purchases::Rewards::PendingReward& reward,
                              const std::vector<IapReward>& rewards) { OnApplied(reward, rewards); });
}

void IAPRewardsUIFlowController::Dispose() {
    _subscriptions.Clear();
    // The cancelled wait ends in its catch block, so it does not go on to close a popup after
    // disposal.
    _timeLimit.Cancel();
}

void IAPRewardsUIFlowController::OnPurchaseStarted(const std::string& productId) {
    _popups.ShowLoading();
    _isLoadingShown = true;
    _lastStartedPurchaseProductId = productId;
    // The wait of an earlier start must end before its source is replaced, or it would close this
    // purchase's popup too soon. With a limit of 30 seconds, a second start at second 10 would
    // lose its popup at second 30 instead of 40.
    _timeLimit.Cancel();
    _timeLimit = platform::CancellationTokenSource();
    CloseLoadingAfterTimeLimit(_timeLimit.Token()).Forget();
}

platform::Task<void> IAPRewardsUIFlowController::CloseLoadingAfterTimeLimit(
    platform::CancellationToken token) {
    try {
        // Unscaled time keeps the limit in real seconds when the game is paused or slowed.
        co_await platform::Delay(_facade.Config().storeResponseTimeLimitSeconds,
                                 platform::DelayType::Unscaled, token);
    } catch (const platform::OperationCanceledError&) {
        // Cancelled means an answer came, a newer purchase started or the controller was disposed;
        // none of these leaves this wait anything to close.
        co_return;
    }
    if (_isLoadingShown) {
        platform::Log::Warning("IAPRewardsUIFlowController", "CloseLoadingAfterTimeLimit",
                               "the store did not answer the purchase of '" + _lastStartedPurchaseProductId +
                                   "' in time; a later answer still grants");
        // Only the popup is closed here. The started product's id stays, so a late failure of that
        // purchase still shows its error.
        HideLoading();
    }
}

void IAPRewardsUIFlowController::HideLoading() {
    _timeLimit.Cancel();
    // The flag makes repeated calls harmless: an answer that comes after the time limit finds it
    // false and leaves the popups alone.
    if (_isLoadingShown) {
        _popups.HideLoading();
        _isLoadingShown = false;
    }
}

// The order of the checks sets the priority: the player's own cancellation first, then ownership,
// then connectivity. A failed purchase of an already owned non-consumable while offline therefore
// gives HasReceipt, not NoInternet.
EIapErrorKind IAPRewardsUIFlowController::ErrorKindFor(const PaymentFailureData& failure) const {
    if (failure.PurchaseFailureReason == EPurchaseFailureReason::UserCancelled) {
        return EIapErrorKind::UserCancelled;
    }
    Quenby::Purchases::ProductData product;
    if (_facade.TryGetProduct(failure.ProductId, product) &&
        product.ProductType == Quenby::Purchases::EProductType::NonConsumable &&
        _facade.IsNonConsumablePurchased(failure.ProductId)) {
        return EIapErrorKind::HasReceipt;
    }
    if (!_internet.IsInternetReachable()) {
        return EIapErrorKind::NoInternet;
    }
    return EIapErrorKind::Default;
}

void IAPRewardsUIFlowController::OnPurchaseFailed(const PaymentFailureData& failure) {
    HideLoading();
    // The id is empty until the first start and is replaced by each new one, so a failure of any
    // other product brings up no error popup.
    if (failure.ProductId == _lastStartedPurchaseProductId) {
        _popups.ShowError(ErrorKindFor(failure));
    }
}

void IAPRewardsUIFlowController::OnApplied(const Quenby::Purchases::Rewards::PendingReward& reward,
                                           const std::vector<IapReward>& rewards) {
    if (!reward.IsSuccessPurchasing()) {
        return;
    }
    _rewardsView.Show(rewards, [this] { IAPRewardsCompleted.Invoke(); });
}

}  // namespace brevok::IAPs::UI
