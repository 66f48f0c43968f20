// Reports the balance of every currency (amounts truncated toward zero) to the bridge once at start
// and whenever one of them changes (non-silently). Currencies created later join without a report.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "economy/currencies/CurrenciesAnalyticsBridge.h"
#include "economy/currencies/CurrencyManager.h"
#include "services/analytics/core/BaseAnalyticsEventData.h"

namespace Quenby::Currencies {

class CurrenciesAnalyticsBalanceTracker final : public platform::di::IInitializable,
                                                public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<CurrencyManager&, CurrenciesAnalyticsBridge&>;
    CurrenciesAnalyticsBalanceTracker(CurrencyManager& manager, CurrenciesAnalyticsBridge& bridge)
        : _manager(manager), _bridge(bridge) {}

    void Initialize() override;
    void Dispose() override;

private:
    void Register(Currency& currency);
    void Report();

    CurrencyManager& _manager;
    CurrenciesAnalyticsBridge& _bridge;
    platform::SubscriptionBag _subscriptions;
    std::vector<Currency*> _currencies;
    std::vector<std::pair<std::string, double>> _balance;
};

// Adds "<id lower-case>_balance" of every currency marked for common analytics to each event.
class CurrenciesCommonAnalyticsEventData final : public Dravik::Analytics::BaseAnalyticsEventData {
public:
    // Whole balances; 64-bit, so no balance a player can hold overflows them.
    std::vector<std::pair<std::string, std::int64_t>> Balances;
    void GetData(Dravik::Analytics::AnalyticsParameters& data) const override;
};

}  // namespace Quenby::Currencies
