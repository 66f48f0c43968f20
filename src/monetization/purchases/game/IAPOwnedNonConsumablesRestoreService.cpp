/*
 * Walks the whole catalog after each successful purchases stage or restore and hands the owned
 * non-consumables with an item payout to the rewards controller. It keeps no record of what it
 * delivered, so repeated passes rely on that controller's bookkeeping.
 */
#include "monetization/purchases/game/IAPOwnedNonConsumablesRestoreService.h"

#include <string>

#include "monetization/purchases/catalog/ProductsCatalogProvider.h"
#include "monetization/purchases/core/IAPManager.h"
#include "monetization/purchases/rewards/IapRewardsController.h"

namespace brevok::IAPs {

using Quenby::Purchases::EProductPayoutType;
using Quenby::Purchases::EProductType;

void IAPOwnedNonConsumablesRestoreService::Initialize() {
    _subscriptions.Add(_facade.PurchasesInitialized, [this](bool success) {
        if (success) {
            RestoreOwnedNonConsumables();
        }
    });
    _subscriptions.Add(_facade.RestoreFinished, [this](bool success) {
        if (success) {
            RestoreOwnedNonConsumables();
        }
    });
    // The stage may have succeeded before this subscription existed, so the event alone could be
    // missed.
    if (_facade.IsPurchasesInitializedSuccess()) {
        RestoreOwnedNonConsumables();
    }
}

void IAPOwnedNonConsumablesRestoreService::Dispose() {
    _subscriptions.Clear();
}

void IAPOwnedNonConsumablesRestoreService::RestoreOwnedNonConsumables() {
    for (const std::string& productId : _catalog.GetProductsIds()) {
        Quenby::Purchases::ProductData product;
        Quenby::Purchases::ProductPayoutsData payouts;
        if (!_facade.TryGetProduct(productId, product) ||
            product.ProductType != EProductType::NonConsumable ||
            !_facade.TryGetProductPayouts(productId, payouts)) {
            continue;
        }
        Quenby::Purchases::ProductPayoutData item;
        // The item payout only decides whether the product qualifies. A product with no_ads and
        // 500 coins is passed on with both payouts, and IAPRewardsInvoker later narrows a restored
        // delivery to its items.
        if (!payouts.TryGetPayout(EProductPayoutType::Item, item) ||
            !_facade.IsNonConsumablePurchased(productId)) {
            continue;
        }
        _facade.RewardsController().ProcessPurchaseCompleted(productId, product, payouts, "", true);
    }
}

}  // namespace brevok::IAPs
