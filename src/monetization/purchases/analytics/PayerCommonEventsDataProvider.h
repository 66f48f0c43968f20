// Adds "payer" (whether the player ever completed a payment) to every event's common parameters.
#pragma once

#include <optional>

#include "monetization/purchases/analytics/PurchaseAnalyticsEventData.h"
#include "monetization/purchases/analytics/PurchasesPayerStateHandler.h"
#include "platform/di/Inject.h"
#include "services/analytics/common/BaseCommonEventsDataProvider.h"

namespace Quenby::Purchases::Analytics {

// Reads the payer state afresh on each request, so the parameter turns true as soon as the first
// payment is counted, with no subscription of its own.
class PayerCommonEventsDataProvider final : public Dravik::Analytics::BaseCommonEventsDataProvider {
public:
    using Inject =
        platform::di::Inject<Dravik::Analytics::CommonEventsDataController&, PurchasesPayerStateHandler&>;
    PayerCommonEventsDataProvider(Dravik::Analytics::CommonEventsDataController& controller,
                                  PurchasesPayerStateHandler& payer)
        : BaseCommonEventsDataProvider(controller), _payer(payer) {}

protected:
    bool TryAddEventsDataInternal(Dravik::Analytics::AnalyticsEventsList& eventsData) override;

private:
    // Not owned; the count behind IsPayer is kept there.
    PurchasesPayerStateHandler& _payer;
    // Empty until the first request. Lists hold its address, so it must stay alive and unchanged
    // while one of them is in use.
    std::optional<PayerAnalyticsEventData> _cached;
};

}  // namespace Quenby::Purchases::Analytics
