/*
 * Grants the pending rewards that the bookkeeping queues. A reward is tried as soon as it is
 * added, and the whole list is walked once the purchases stage has succeeded, which picks up
 * rewards left from earlier. Both paths meet in TryApply, which looks up the product, selects and
 * converts its payouts and lets the rewards controller decide whether Grant runs. Applied is
 * raised only after a commit that granted.
 */
#include "monetization/purchases/game/IAPRewardsInvoker.h"

#include <string>

#include "monetization/ads/core/NoAdsController.h"
#include "monetization/purchases/core/IAPManager.h"
#include "monetization/purchases/game/IAPProductPayoutsConverter.h"
#include "monetization/purchases/rewards/IapRewardsController.h"
#include "monetization/purchases/rewards/PendingRewardsDataManager.h"
#include "platform/core/Log.h"

namespace brevok::IAPs {

using Quenby::Purchases::EProductPayoutType;
using Quenby::Purchases::EProductType;
using Quenby::Purchases::ProductData;
using Quenby::Purchases::ProductPayoutData;
using Quenby::Purchases::ProductPayoutsData;
using Quenby::Purchases::Rewards::PendingReward;

IAPRewardsInvoker::IAPRewardsInvoker(Quenby::Purchases::IAPManager& facade,
                                     Quenby::Purchases::Rewards::PendingRewardsDataManager& pendingRewards,
                                     Quenby::Purchases::Rewards::IapRewardsController& rewardsController,
                                     Dravik::Ads::NoAds::NoAdsController& noAds,
                                     IAPProductPayoutsConverter& converter, IIapRewardsGame& game)
    : _facade(facade),
      _pendingRewards(pendingRewards),
      _rewardsController(rewardsController),
      _noAds(noAds),
      _converter(converter),
      _game(game) {}

void IAPRewardsInvoker::Initialize() {
    _subscriptions.Add(_pendingRewards.Added, [this](const PendingReward& reward) {
        // Copied: granting removes the record from the list that holds it.
        const PendingReward added = reward;
        TryApply(added);
    });
    _subscriptions.Add(_facade.PurchasesInitialized, [this](bool success) {
        if (success) {
            CheckPendingRewards();
        }
    });
    // Covers a stage that succeeded before the subscription above; otherwise leftover rewards
    // would wait for an event that may already have passed.
    if (_facade.IsPurchasesInitializedSuccess()) {
        CheckPendingRewards();
    }
}

void IAPRewardsInvoker::Dispose() {
    _subscriptions.Clear();
}

// Chooses what a delivery may pay out. A successful purchase, or a consumable that is not being
// restored, gets everything. Any other non-consumable gets only its items, so restoring a product
// with no_ads and 500 coins returns no_ads without paying the coins again. What remains, such as a
// restored consumable, gets nothing.
std::vector<ProductPayoutData> IAPRewardsInvoker::SelectPayouts(const PendingReward& reward,
                                                                const ProductData& product,
                                                                const ProductPayoutsData& payouts) {
    if (reward.IsSuccessPurchasing() ||
        (product.ProductType == EProductType::Consumable && !reward.IsRestoring())) {
        return payouts.Payouts;
    }
    std::vector<ProductPayoutData> selected;
    if (product.ProductType == EProductType::NonConsumable) {
        for (const ProductPayoutData& payout : payouts.Payouts) {
            if (payout.Type == EProductPayoutType::Item) {
                selected.push_back(payout);
            }
        }
    }
    return selected;
}

// Product data is checked before anything is committed, so a MissingProduct result leaves the
// reward pending for a later pass.
IAPRewardsInvoker::ApplyResult IAPRewardsInvoker::TryApply(const PendingReward& reward) {
    ProductData product;
    ProductPayoutsData payouts;
    if (!_facade.TryGetProduct(reward.ProductId(), product) ||
        !_facade.TryGetProductPayouts(reward.ProductId(), payouts)) {
        platform::Log::Warning("IapRewardsListener", "ApplyRewardForPurchase",
                               "No product data or payouts data for productId=" + reward.ProductId());
        return ApplyResult::MissingProduct;
    }
    ProductPayoutsData selected;
    selected.Payouts = SelectPayouts(reward, product, payouts);
    const std::vector<IapReward> rewards = _converter.Convert(selected, reward.ProductId());
    // The controller runs the grant inside its commit and returns false when the reward was
    // granted before. The lambda borrows locals by reference, so it must run before CommitReward
    // returns.
    if (!_rewardsController.CommitReward(reward, [&] { Grant(reward, rewards); })) {
        return ApplyResult::AlreadyGranted;
    }
    Applied.Invoke(reward, rewards);
    return ApplyResult::Granted;
}

// Splits off no-ads, which is a stored flag, from the rewards the game collects; several no-ads
// entries collapse into one.
void IAPRewardsInvoker::Grant(const PendingReward& reward, const std::vector<IapReward>& rewards) {
    std::vector<IapReward> collected;
    bool noAds = false;
    for (const IapReward& item : rewards) {
        if (item.Kind == EIapRewardKind::NoAds) {
            noAds = true;
        } else {
            collected.push_back(item);
        }
    }
    // The flag is written before the collector, whose commit (or the caller's, without other
    // rewards) then holds the whole grant: a kill cannot keep the ledger entry and lose the flag.
    if (noAds) {
        _noAds.StoreNoAdsState(true);
    }
    if (!collected.empty()) {
        _game.CollectRewards(collected, ResourceType, reward.ProductId(), 1, reward.Placement());
    }
    // Raised last, so listeners run when the flag is stored and the other rewards have been handed
    // to the game.
    if (noAds) {
        _noAds.NoAdsStateChanged.Invoke(true);
    }
}

void IAPRewardsInvoker::CheckPendingRewards() {
    int index = 0;
    while (index < _pendingRewards.PurchasesCount()) {
        // Copied because a grant removes the record from the list during TryApply.
        const PendingReward reward = _pendingRewards.GetPurchase(index);
        const int before = _pendingRewards.PurchasesCount();
        // A reward whose product is gone waits for a catalog that knows it; the rewards behind it go on.
        if (TryApply(reward) == ApplyResult::MissingProduct || _pendingRewards.PurchasesCount() >= before) {
            // Moves on only when the record stayed in the list, since after a removal the next
            // record already sits at this index. With A, B and C where B's product is missing, A
            // goes at index 0, B is skipped there, and C goes at index 1. Advancing whenever the
            // count did not shrink also guarantees that the loop ends.
            ++index;
        }
    }
}

}  // namespace brevok::IAPs
