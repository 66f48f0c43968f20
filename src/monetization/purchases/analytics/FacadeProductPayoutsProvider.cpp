/*
 * Passes a payout query on to the facade and unwraps its record into a plain list.
 */
#include "monetization/purchases/analytics/FacadeProductPayoutsProvider.h"

#include "monetization/purchases/IPurchasesFacade.h"

namespace Quenby::Purchases::Analytics {

bool FacadeProductPayoutsProvider::TryGetProductPayouts(
    std::string_view productId, std::vector<Dravik::Analytics::ProductPayoutData>& payouts) const {
    ProductPayoutsData data;
    // Filling a local record leaves the caller's list untouched on failure; success replaces its
    // old contents.
    if (!_purchases.TryGetProductPayouts(productId, data)) {
        return false;
    }
    payouts = std::move(data.Payouts);
    return true;
}

}  // namespace Quenby::Purchases::Analytics
