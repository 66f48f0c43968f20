/*
 * Carries a purchase from its start to the grant through lists that share one settings store. A
 * start adds a pending purchase, a completion turns it into a pending reward, and CommitReward
 * turns that into a ledger entry. Intermediate steps pass autoSave false and the last one saves,
 * so related changes reach the store in one commit. Since recording a reward raises Added
 * synchronously, CommitReward may run before ProcessPurchaseCompleted has returned.
 */
#include "monetization/purchases/rewards/IapRewardsController.h"

#include <algorithm>

#include "monetization/purchases/registry/IAPPurchaseRegistry.h"
#include "platform/core/Log.h"
#include "platform/store/ISettingsStore.h"

namespace Quenby::Purchases::Rewards {

IapRewardsController::IapRewardsController(PendingPurchasesDataManager& pendingPurchases,
                                           PendingRewardsDataManager& pendingRewards,
                                           AppliedPurchasesDataManager& applied,
                                           AppliedTransactionsLedger& ledger,
                                           brevok::IAPs::Registry::IAPPurchaseRegistry& registry,
                                           platform::ISettingsStore& store)
    : _pendingPurchases(pendingPurchases),
      _pendingRewards(pendingRewards),
      _applied(applied),
      _ledger(ledger),
      _registry(registry),
      _store(store) {}

// Committed at once, because the payment may arrive only in a later run, which then reads the
// placement from the saved list.
void IapRewardsController::ProcessPurchaseStarted(std::string_view productId, std::string_view placement) {
    _pendingPurchases.AddPurchase(productId, placement, true);
}

void IapRewardsController::ProcessPurchaseFinished(std::string_view productId, std::string_view,
                                                   bool isRestoring) {
    // A restore never takes over a pending purchase, so one that is waiting for its own payment
    // must survive the restore's finish.
    if (isRestoring) {
        return;
    }
    // Each hand-off cancels one finish. If a product has two pending purchases and one completes,
    // ApplyPurchase has already removed the first; removing again here would take the second,
    // which is still unpaid.
    auto handedOff = std::find(_handedOff.begin(), _handedOff.end(), productId);
    if (handedOff != _handedOff.end()) {
        _handedOff.erase(handedOff);
        return;
    }
    _pendingPurchases.RemovePurchase(productId, true);
}

bool IapRewardsController::ProcessPurchaseCompleted(std::string_view productId,
                                                    const ProductData& productData, const ProductPayoutsData&,
                                                    std::string_view placement, bool isRestoring,
                                                    const PaymentData* payment) {
    if (payment != nullptr) {
        PendingReward waiting;
        int waitingIndex = -1;
        // An empty transaction id never matches, so such a payment goes on to ApplyPurchase. For a
        // match the applied count stays as it is, since it went up when the reward was first
        // recorded.
        if (_pendingRewards.TryFindTransaction(productId, payment->TransactionId, waiting, waitingIndex)) {
            // Taken out and added back in one commit, so Added tells the game about it again.
            _pendingRewards.RemovePurchase(waitingIndex, false);
            _pendingRewards.AddPurchase(waiting, true);
            return true;
        }
    }
    PendingPurchase pending;
    int index = -1;
    const bool hasPending = _pendingPurchases.TryGetPurchase(productId, pending, index);
    // The caller's placement wins: "shop" stays "shop" whatever the pending purchase says, and
    // only an empty one is filled from it. With neither, it stays empty.
    const std::string resolvedPlacement =
        hasPending && placement.empty() ? pending.Placement() : std::string(placement);
    // The fourth argument marks the delivery as fresh, which makes ApplyPurchase count it and
    // consume the pending purchase.
    return ApplyPurchase(productId, productData, resolvedPlacement, hasPending && !isRestoring, isRestoring,
                         payment);
}

bool IapRewardsController::ProcessPurchaseFailed(std::string_view productId, const ProductData& productData,
                                                 const ProductPayoutsData&, std::string_view placement,
                                                 bool isRestoring) {
    if (productData.ProductType != EProductType::NonConsumable) {
        return false;
    }
    PendingPurchase pending;
    int index = -1;
    const bool hasPending = _pendingPurchases.TryGetPurchase(productId, pending, index);
    const std::string resolvedPlacement =
        hasPending && placement.empty() ? pending.Placement() : std::string(placement);
    // Passed as not fresh, so the pending purchase stays listed until ProcessPurchaseFinished
    // removes it. Without a payment the reward has an empty transaction id and a quantity of 1.
    return ApplyPurchase(productId, productData, resolvedPlacement, false, isRestoring, nullptr);
}

bool IapRewardsController::ApplyPurchase(std::string_view productId, const ProductData& productData,
                                         std::string_view placement, bool isSuccessPurchasing,
                                         bool isRestoring, const PaymentData* payment) {
    const int appliedCount = _applied.GetPurchaseAppliedCount(productId);
    if (appliedCount > 0 && productData.ProductType == EProductType::NonConsumable) {
        platform::Log::Warning("IapRewardsController", "ApplyPurchase",
                               "Product '" + std::string(productId) + "' was applied earlier!");
        // The order is entered although nothing is granted, so the ledger knows it when the store
        // delivers it again. Add returns false for known or untracked ids, which saves a needless
        // commit.
        if (payment != nullptr && _ledger.Add(productId, payment->TransactionId)) {
            _store.Save();
        }
        return false;
    }
    // Counted before the pending reward is saved, so the count is committed with it.
    if (isSuccessPurchasing || appliedCount <= 0) {
        // A first application always counts, later ones only when fresh. A consumable at 3 goes to
        // 4 on a fresh purchase but stays at 3 on a restore, while one at 0 goes to 1 either way.
        _applied.IncPurchaseAppliedCount(productId, false);
    }
    PendingReward reward;
    reward._productId = std::string(productId);
    reward._placement = std::string(placement);
    reward._isSuccessPurchasing = isSuccessPurchasing;
    reward._isRestoring = isRestoring;
    if (payment != nullptr) {
        reward._transactionId = payment->TransactionId;
        reward._quantity = payment->Quantity;
    }
    // The pending purchase goes in the commit that saves its reward, so a kill after it leaves no
    // stale purchase behind the reward.
    if (isSuccessPurchasing) {
        _pendingPurchases.RemovePurchase(productId, false);
        // Kept in memory only: after a restart the removal is already in the saved list, so no
        // finish has to be held back.
        _handedOff.emplace_back(productId);
    }
    // This single Save commits the count, the removed purchase and the reward. Added fires inside
    // the call, so the reward may already be granted and gone from the list when it returns.
    _pendingRewards.AddPurchase(reward, true);
    return true;
}

// Until the final Save the committed state still holds the pending reward and no ledger entry, so
// a kill during grant leads to a new attempt in the next run. For that, grant must not commit the
// store itself: a Save halfway would fix the removal and the ledger entry before the rest of the
// content is set.
bool IapRewardsController::CommitReward(const PendingReward& reward, const std::function<void()>& grant) {
    _pendingRewards.RemovePurchase(reward, false);
    if (AppliedTransactionsLedger::IsTracked(reward.TransactionId()) &&
        _ledger.Contains(reward.ProductId(), reward.TransactionId())) {
        platform::Log::Warning(
            "IapRewardsController", "CommitReward",
            "Product '" + reward.ProductId() + "' of an order granted earlier is not granted again");
        // Commits the removal; without it the reward would be back in the list after a restart.
        _store.Save();
        return false;
    }
    _ledger.Add(reward.ProductId(), reward.TransactionId());
    // Looser than the ledger's test: an emulated payment is registered too, though Add ignores it,
    // while a reward without an id skips both.
    if (!reward.TransactionId().empty()) {
        PaymentData payment;
        payment.ProductId = reward.ProductId();
        payment.Quantity = reward.Quantity();
        payment.TransactionId = reward.TransactionId();
        _registry.TryRegisterPurchase(payment);
    }
    // Calling an empty std::function throws, so a missing grant is skipped; the reward is still
    // committed and the result is still true.
    if (grant) {
        grant();
    }
    _store.Save();
    return true;
}

void IapRewardsController::Commit() {
    _store.Save();
}

}  // namespace Quenby::Purchases::Rewards
