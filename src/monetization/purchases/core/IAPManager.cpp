/*
 * Carries a purchase from request to confirmation between the store wrapper, the emulation wrapper
 * and the rewards controller. InitializePurchase notes the placement and starts the purchase; the
 * outcome comes back as an event, which Initialize must have subscribed to. OnPurchaseCompleted
 * grants through the rewards controller, raises the public event, commits, and votes on whether
 * the store order may be confirmed; the votes are acted on after a yield. Initialization connects
 * first and then sets up purchases, and one restore at a time runs against a time limit.
 */
#include "monetization/purchases/core/IAPManager.h"

#include <algorithm>
#include <exception>

#include "monetization/purchases/IProductPayoutRewardConverter.h"
#include "monetization/purchases/rewards/IapRewardsController.h"
#include "monetization/purchases/store/EmulationPurchasesWrapper.h"
#include "monetization/purchases/store/IPurchasesWrapper.h"
#include "platform/async/Async.h"
#include "platform/core/Log.h"

namespace Quenby::Purchases {
namespace {

constexpr const char* ClassName = "IAPManager";

}  // namespace

IAPManager::IAPManager(Wrappers::IMainPurchasesWrapper& mainWrapper,
                       Wrappers::Emulation::EmulationPurchasesWrapper& emulation,
                       Rewards::IapRewardsController& rewards, const PurchasesConfig& config,
                       IProductPayoutRewardConverter* converter)
    : _mainPurchasesWrapper(mainWrapper),
      _emulation(emulation),
      _rewards(rewards),
      _config(config),
      _converter(converter) {}

IAPManager::~IAPManager() = default;

// The handlers capture this, so they must be dropped before the manager goes, which Dispose does.
// The flag passed on completion marks real store payments: emulated ones pass false and so skip
// the ledger check and the confirmation vote.
void IAPManager::Initialize() {
    _subscriptions.Add(_mainPurchasesWrapper.PurchaseCompleted,
                       [this](const PaymentData& payment) { OnPurchaseCompleted(payment, true); });
    _subscriptions.Add(_mainPurchasesWrapper.PurchaseFailed,
                       [this](const PaymentFailureData& failure) { OnPurchaseFailed(failure); });
    _subscriptions.Add(_mainPurchasesWrapper.RestoreFinished,
                       [this](bool success) { OnRestoreFinished(success); });
    _subscriptions.Add(_mainPurchasesWrapper.PurchaseDeferred,
                       [this](const std::string& productId) { OnPurchaseDeferred(productId); });
    _subscriptions.Add(_emulation.PurchaseCompleted,
                       [this](const PaymentData& payment) { OnPurchaseCompleted(payment, false); });
    _subscriptions.Add(_emulation.PurchaseFailed,
                       [this](const PaymentFailureData& failure) { OnPurchaseFailed(failure); });
}

void IAPManager::Dispose() {
    _subscriptions.Clear();
    _restoreTimeLimit.Cancel();
    _lifetime.Cancel();
}

platform::Task<bool> IAPManager::InitializeAsync(platform::CancellationToken token) {
    // Only a token given before the start is stored; the tokens of later calls are ignored.
    if (!_initialization.IsStarted()) {
        _initializationToken = std::move(token);
    }
    return _initialization.Get();
}

// A step that fails or throws ends with PurchasesInitialized(false), so listeners get an answer
// even when Initialized has already reported true. Cancellation differs: it passes to the caller,
// with no result stored and no event raised for the step it stopped.
platform::Task<bool> IAPManager::RunInitialization(platform::CancellationToken token) {
    bool connected = false;
    try {
        connected = co_await _mainPurchasesWrapper.InitializeAsync(token);
    } catch (const platform::OperationCanceledError&) {
        throw;
    } catch (...) {
        _purchasesInitializationResult = false;
        PurchasesInitialized.Invoke(false);
        throw;
    }
    _initializationResult = connected;
    Initialized.Invoke(connected);
    if (!connected) {
        _purchasesInitializationResult = false;
        PurchasesInitialized.Invoke(false);
        co_return false;
    }
    bool purchases = false;
    try {
        purchases = co_await _mainPurchasesWrapper.InitializePurchasesAsync(token);
    } catch (const platform::OperationCanceledError&) {
        throw;
    } catch (...) {
        _purchasesInitializationResult = false;
        PurchasesInitialized.Invoke(false);
        throw;
    }
    _purchasesInitializationResult = purchases;
    PurchasesInitialized.Invoke(purchases);
    co_return purchases;
}

bool IAPManager::InitializePurchase(std::string_view productId, std::string_view placement) {
    if (!IsInitialized()) {
        platform::Log::Warning(ClassName, "InitializePurchase", "IAP isn't initialized yet!");
        return false;
    }
    const std::string id(productId);
    const std::string where(placement);
    platform::Log::Info(ClassName, "InitializePurchase", "productId='" + id + "'");
    // Recorded before a wrapper is called, so a result event raised during TryPurchase already
    // finds its placement. A new purchase of the same product replaces the earlier placement.
    _activePurchases[id] = where;
    _rewards.ProcessPurchaseStarted(id, where);
    PurchaseStarted.Invoke(id, where);
    if (_emulation.IsActive()) {
        return _emulation.TryPurchase(id);
    }
    return _mainPurchasesWrapper.TryPurchase(id);
}

bool IAPManager::TryRestorePurchases(std::string_view placement) {
    if (!IsInitialized()) {
        platform::Log::Warning(ClassName, "TryRestorePurchases", "IAP isn't initialized yet!");
        return false;
    }
    if (_isRestoringInProcess) {
        platform::Log::Warning(ClassName, "TryRestorePurchases",
                               "Restore purchases has been already activated!");
        return false;
    }
    _isRestoringInProcess = true;
    // A fresh source each time, since EndRestore cancels the last one and its token would be no
    // use to a new timer. The timer starts before the store is asked, so even an immediate answer
    // can stop it.
    _restoreTimeLimit = platform::CancellationTokenSource();
    _restoreTimer = RunRestoreTimeLimit(_restoreTimeLimit.Token());
    RestoreStarted.Invoke(std::string(placement));
    return _mainPurchasesWrapper.TryRestorePurchases();
}

platform::Task<void> IAPManager::RunRestoreTimeLimit(platform::CancellationToken token) {
    co_await platform::Delay(_config.storeResponseTimeLimitSeconds, platform::DelayType::Unscaled, token);
    // The restore may have ended during the wait. After a timeout, a late store answer is only
    // logged by OnRestoreFinished, unless a new restore has begun by then.
    if (_isRestoringInProcess) {
        platform::Log::Warning(ClassName, "TryRestorePurchases",
                               "the store did not answer the restore in time");
        EndRestore(false);
    }
}

bool IAPManager::IsNonConsumablePurchased(std::string_view productId) const {
    return _mainPurchasesWrapper.IsNonConsumablePurchased(productId);
}

// Asks the store wrapper in every case, so an emulated purchase also needs its product known there
// to be granted.
bool IAPManager::TryGetProduct(std::string_view productId, ProductData& product) const {
    return _mainPurchasesWrapper.TryGetProduct(productId, product);
}

bool IAPManager::TryGetProductPayouts(std::string_view productId, ProductPayoutsData& payouts) const {
    return _mainPurchasesWrapper.TryGetProductPayouts(productId, payouts);
}

bool IAPManager::TryConvert(const ProductPayoutData& payout, project::Rewards::RewardEntityData& reward,
                            std::string& error) const {
    if (_converter == nullptr) {
        error = "no payout converter is bound";
        return false;
    }
    return _converter->TryConvert(payout, reward, error);
}

// Looks first at the purchases started in this run, then at the saved pending ones; a product
// found in neither gives an empty placement.
std::string IAPManager::PlacementOf(std::string_view productId) const {
    auto found = _activePurchases.find(std::string(productId));
    if (found != _activePurchases.end()) {
        return found->second;
    }
    // A purchase started in an earlier run keeps the placement it was saved with.
    Rewards::PendingPurchase pending;
    int index = -1;
    return _rewards.PendingPurchases().TryGetPurchase(productId, pending, index) ? pending.Placement()
                                                                               : std::string();
}

// For a tracked order the ledger is asked twice: before granting, to stop a repeat, and
// afterwards, to choose the vote. Say order T1 arrives new, is granted and recorded, and gets a
// true vote; when T1 is delivered again, the first lookup finds it and only the vote is repeated.
void IAPManager::OnPurchaseCompleted(const PaymentData& payment, bool fromStore) {
    const std::string placement = PlacementOf(payment.ProductId);
    const Rewards::AppliedTransactionsLedger& ledger = _rewards.Ledger();
    const bool tracked = fromStore && Rewards::AppliedTransactionsLedger::IsTracked(payment.TransactionId);
    if (tracked && ledger.Contains(payment.ProductId, payment.TransactionId)) {
        platform::Log::Info(
            ClassName, "ProcessPurchaseCompleted",
            "product '" + payment.ProductId + "' of an order granted earlier; not granted again");
        // The order was granted before, so it is still put up for confirmation; the reward calls
        // and PurchaseCompleted do not run again.
        VoteConfirmation(payment.TransactionId, true);
        return;
    }
    ProductData product;
    ProductPayoutsData payouts;
    if (!TryGetProduct(payment.ProductId, product) || !TryGetProductPayouts(payment.ProductId, payouts)) {
        platform::Log::Error("IapManager", "ProcessPurchaseCompleted",
                             "Product catalog item for product '" + payment.ProductId + "' not found!");
        // Left unconfirmed, with its pending purchase, for the store to deliver again.
        if (tracked) {
            VoteConfirmation(payment.TransactionId, false);
        }
        PurchaseFailed.Invoke(PaymentFailureData{payment.ProductId, payment.Quantity,
                                                 EPurchaseFailureReason::ProductUnavailable},
                              placement);
        return;
    }
    // A purchase the player started is fresh even while a restore runs.
    const bool restoring =
        _isRestoringInProcess && !_rewards.PendingPurchases().ContainsPurchase(payment.ProductId);
    _rewards.ProcessPurchaseCompleted(payment.ProductId, product, payouts, placement, restoring, &payment);
    _rewards.ProcessPurchaseFinished(payment.ProductId, placement, restoring);
    PurchaseCompleted.Invoke(payment, placement);
    _rewards.Commit();
    if (!tracked) {
        return;
    }
    // The ledger is held by reference, so this lookup, made after the commit, sees entries the
    // reward calls have added since the first one.
    const bool granted = ledger.Contains(payment.ProductId, payment.TransactionId);
    if (!granted) {
        platform::Log::Warning(
            ClassName, "ProcessPurchaseCompleted",
            "product '" + payment.ProductId + "' is not granted yet; its order stays unconfirmed");
    }
    VoteConfirmation(payment.TransactionId, granted);
}

// Several products can share one transaction id, and it is confirmed as a whole, so their votes
// are joined with "and": true for one product and false for another leaves the order unconfirmed,
// whichever comes first.
void IAPManager::VoteConfirmation(const std::string& transactionId, bool granted) {
    auto found = std::find_if(_confirmationVotes.begin(), _confirmationVotes.end(),
                              [&](const auto& vote) { return vote.first == transactionId; });
    if (found == _confirmationVotes.end()) {
        _confirmationVotes.emplace_back(transactionId, granted);
    } else {
        found->second = found->second && granted;
    }
    if (!_confirmationsScheduled) {
        _confirmationsScheduled = true;
        _confirmations = RunConfirmations(_lifetime.Token());
    }
}

platform::Task<void> IAPManager::RunConfirmations(platform::CancellationToken token) {
    // The yield lets other products of the same order vote before anything is confirmed.
    co_await platform::Yield(token);
    _confirmationsScheduled = false;
    std::vector<std::pair<std::string, bool>> votes;
    // Swapping empties the member first, so a vote cast during ConfirmPurchase goes into a new
    // batch and does not disturb the loop below.
    votes.swap(_confirmationVotes);
    for (const auto& [transactionId, granted] : votes) {
        if (granted) {
            _mainPurchasesWrapper.ConfirmPurchase(transactionId);
        }
    }
}

// A duplicate transaction is not logged as an error; it goes to the rewards controller with the
// product's data when the product is known. Every failure then finishes the purchase before the
// event is raised, so listeners run after the bookkeeping.
void IAPManager::OnPurchaseFailed(const PaymentFailureData& failure) {
    const std::string placement = PlacementOf(failure.ProductId);
    if (failure.PurchaseFailureReason != EPurchaseFailureReason::DuplicateTransaction) {
        platform::Log::Error("IapManager", "ProcessFailedPurchase",
                             "Purchase failed for product '" + failure.ProductId + "' with reason '" +
                                 FailureReasonName(failure.PurchaseFailureReason) + "'");
    } else {
        ProductData product;
        ProductPayoutsData payouts;
        if (TryGetProduct(failure.ProductId, product) && TryGetProductPayouts(failure.ProductId, payouts)) {
            _rewards.ProcessPurchaseFailed(failure.ProductId, product, payouts, placement,
                                           _isRestoringInProcess);
        }
    }
    _rewards.ProcessPurchaseFinished(failure.ProductId, placement, _isRestoringInProcess);
    PurchaseFailed.Invoke(failure, placement);
}

// Only passes the event on with its placement; nothing is granted or finished while the purchase
// is deferred.
void IAPManager::OnPurchaseDeferred(const std::string& productId) {
    PurchaseDeferred.Invoke(productId, PlacementOf(productId));
}

void IAPManager::OnRestoreFinished(bool success) {
    if (!_isRestoringInProcess) {
        platform::Log::Warning(ClassName, "OnRestoreFinished", "Restore purchases has not been activated!");
        return;
    }
    EndRestore(success);
}

// Shared end for a store answer and for the time limit. The flag and the timer are settled before
// the event because a handler may start a new restore at once: with the flag still set it would be
// refused, and a later cancel would stop the new timer.
void IAPManager::EndRestore(bool success) {
    _isRestoringInProcess = false;
    _restoreTimeLimit.Cancel();
    RestoreFinished.Invoke(success);
}

}  // namespace Quenby::Purchases
