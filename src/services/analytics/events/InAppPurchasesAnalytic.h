// Sends what a purchase gave the player as "item_receive" events (mask 44): the product itself
// (cost 1, cost type "real") and, for a product holding the no-ads entitlement, a "no_ads" item.
// Without a payouts provider bound (no purchases library yet) only the product is sent.
#pragma once

#include <string_view>

#include "platform/di/Inject.h"
#include "services/analytics/core/Analytic.h"
#include "services/analytics/events/IProductPayoutsProvider.h"

namespace Dravik::Analytics {

class InAppPurchasesAnalytic final {
public:
    using Inject = platform::di::Inject<Analytic&, IProductPayoutsProvider*>;
    InAppPurchasesAnalytic(Analytic& analytic, IProductPayoutsProvider* payouts)
        : _analytic(analytic), _payouts(payouts) {}

    // A single product bought; a no-ads item in it is reported with cost 1.
    void TrackPayment(std::string_view productId, std::string_view type, std::string_view placement);
    // A pack bought; a no-ads item in it is reported with cost 0, the pack carrying the cost.
    void TrackPackagePayment(std::string_view productId, std::string_view type, std::string_view placement);

private:
    void Track(std::string_view productId, std::string_view type, std::string_view placement, int noAdsCost);

    Analytic& _analytic;
    IProductPayoutsProvider* _payouts;
};

}  // namespace Dravik::Analytics
