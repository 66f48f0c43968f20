/*
 * Turns one purchase into a product record followed by a record for each no-ads payout found. Both
 * public methods run the same path and differ only in the cost given to the no-ads item. The
 * product is sent before the payouts are looked up, so a failed lookup cannot hold it back.
 */
#include "services/analytics/events/InAppPurchasesAnalytic.h"

#include <string>
#include <vector>

#include "services/analytics/events/ItemReceiveAnalyticsEventData.h"

namespace Dravik::Analytics {

void InAppPurchasesAnalytic::TrackPayment(std::string_view productId, std::string_view type,
                                          std::string_view placement) {
    Track(productId, type, placement, 1);
}

void InAppPurchasesAnalytic::TrackPackagePayment(std::string_view productId, std::string_view type,
                                                 std::string_view placement) {
    Track(productId, type, placement, 0);
}

void InAppPurchasesAnalytic::Track(std::string_view productId, std::string_view type, std::string_view placement,
                                   int noAdsCost) {
    ItemReceiveAnalyticsEventData product{std::string(productId), std::string(type), std::string(placement), 1,
                                          "real", 1};
    _analytic.TrackEvent("item_receive", AnalyticMask(44), &product, true);
    std::vector<ProductPayoutData> payouts;
    // The null test must come first, since the provider is optional.
    if (_payouts == nullptr || !_payouts->TryGetProductPayouts(productId, payouts)) {
        return;
    }
    for (const ProductPayoutData& payout : payouts) {
        if (payout.Type != EProductPayoutType::Item || payout.SubType != "no_ads") {
            continue;
        }
        // Data becomes the item id, and the cast drops any fraction of the quantity: 2.9 is sent
        // as 2.
        ItemReceiveAnalyticsEventData noAds{payout.Data, "no_ads", std::string(placement), noAdsCost, "real",
                                            static_cast<int>(payout.Quantity)};
        _analytic.TrackEvent("item_receive", AnalyticMask(44), &noAds, true);
    }
}

}  // namespace Dravik::Analytics
