// Sends "<id lower-case>_currency" (mask 12, common data) for every earn and spend report of a
// currency whose config asks for personal analytics; the value is negative for spends. Registers
// with the bridge while the container holds it.
#pragma once

#include <string>

#include "economy/currencies/CurrenciesAnalyticsBridge.h"
#include "platform/di/Inject.h"
#include "services/analytics/core/BaseAnalyticsEventData.h"

namespace Dravik::Analytics {
class Analytic;
}

namespace Quenby::Currencies {

// "value", "earned", "spent", "item_id" (always) and "screen_id" (when not blank).
class CurrencyActionAnalyticsEventData final : public Dravik::Analytics::BaseAnalyticsEventData {
public:
    CurrencyActionAnalyticsEventData(int value, double totalEarned, double totalSpent, std::string itemId,
                                     std::string screenId)
        : _value(value),
          _totalEarned(totalEarned),
          _totalSpent(totalSpent),
          _itemId(std::move(itemId)),
          _screenId(std::move(screenId)) {}
    void GetData(Dravik::Analytics::AnalyticsParameters& data) const override;

private:
    int _value;
    double _totalEarned;
    double _totalSpent;
    std::string _itemId;
    std::string _screenId;
};

class CurrenciesActionsAnalyticsHandler final : public ICurrenciesAnalyticsHandler,
                                                public platform::di::IInitializable,
                                                public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<CurrenciesAnalyticsBridge&, Dravik::Analytics::Analytic&>;
    CurrenciesActionsAnalyticsHandler(CurrenciesAnalyticsBridge& bridge,
                                      Dravik::Analytics::Analytic& analytic)
        : _bridge(bridge), _analytic(analytic) {}

    void Initialize() override { _bridge.RegisterHandler(*this); }
    void Dispose() override { _bridge.UnregisterHandler(*this); }

    void TrackCurrentBalance(CurrencyBalance) override {}
    void TrackCurrencyEarn(Currency& currency, int value, std::string_view resourceType,
                           std::string_view resourceId, std::string_view placement, bool isBought,
                           std::string_view skinId) override;
    void TrackCurrencySpend(Currency& currency, int price, std::string_view resourceType,
                            std::string_view resourceId, std::string_view placement,
                            std::string_view skinId) override;

private:
    void Send(Currency& currency, int value, std::string_view resourceId, std::string_view placement);

    CurrenciesAnalyticsBridge& _bridge;
    Dravik::Analytics::Analytic& _analytic;
};

}  // namespace Quenby::Currencies
