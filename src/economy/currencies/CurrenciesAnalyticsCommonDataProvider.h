// Adds the balance of every currency marked for common analytics to each analytics event, with the
// amounts as they stand when the event is sent.
#pragma once

#include <vector>

#include "economy/currencies/CurrenciesAnalyticsBalanceTracker.h"
#include "services/analytics/common/BaseCommonEventsDataProvider.h"

namespace Quenby::Currencies {

class CurrenciesAnalyticsCommonDataProvider final : public Dravik::Analytics::BaseCommonEventsDataProvider {
public:
    using Inject = platform::di::Inject<Dravik::Analytics::CommonEventsDataController&, CurrencyManager&>;
    CurrenciesAnalyticsCommonDataProvider(Dravik::Analytics::CommonEventsDataController& controller,
                                          CurrencyManager& manager)
        : BaseCommonEventsDataProvider(controller), _manager(manager) {}

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    bool TryAddEventsDataInternal(Dravik::Analytics::AnalyticsEventsList& eventsData) override;

private:
    void Register(Currency& currency);

    CurrencyManager& _manager;
    platform::SubscriptionBag _subscriptions;
    std::vector<Currency*> _currencies;
    // Refilled for every event; the facade reads it during the call only.
    CurrenciesCommonAnalyticsEventData _record;
};

}  // namespace Quenby::Currencies
