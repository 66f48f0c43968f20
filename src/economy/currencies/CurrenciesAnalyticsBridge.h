// Fans each currency report out to the registered analytics handlers, in registration order.
// Features report after they have changed a currency; a currency never reports itself. The bridge
// takes reports between its Initialize and its Dispose only; reports outside that are dropped.
// It is injected where the reports are made (no static entry point). Main thread only.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/di/Hooks.h"

namespace Quenby::Currencies {

class Currency;

using CurrencyBalance = std::span<const std::pair<std::string, double>>;

class ICurrenciesAnalyticsHandler {
public:
    virtual ~ICurrenciesAnalyticsHandler() = default;
    virtual void TrackCurrentBalance(CurrencyBalance balance) = 0;
    virtual void TrackCurrencyEarn(Currency& currency, int value, std::string_view resourceType,
                                   std::string_view resourceId, std::string_view placement, bool isBought,
                                   std::string_view skinId) = 0;
    virtual void TrackCurrencySpend(Currency& currency, int price, std::string_view resourceType,
                                    std::string_view resourceId, std::string_view placement,
                                    std::string_view skinId) = 0;
};

class CurrenciesAnalyticsBridge final : public platform::di::IInitializable,
                                        public platform::di::IDisposable {
public:
    CurrenciesAnalyticsBridge() = default;
    CurrenciesAnalyticsBridge(const CurrenciesAnalyticsBridge&) = delete;
    CurrenciesAnalyticsBridge& operator=(const CurrenciesAnalyticsBridge&) = delete;

    void Initialize() override { _isCurrent = true; }
    // Stops taking reports and forgets the handlers.
    void Dispose() override;

    [[nodiscard]] bool IsCurrent() const { return _isCurrent; }
    void RegisterHandler(ICurrenciesAnalyticsHandler& handler) { _handlers.push_back(&handler); }
    // Removes the first registration of handler.
    void UnregisterHandler(ICurrenciesAnalyticsHandler& handler);

    void TrackCurrencyEarn(Currency& currency, int value, std::string_view resourceType,
                           std::string_view resourceId, std::string_view placement, bool isBought = false,
                           std::string_view skinId = {});
    void TrackCurrencySpend(Currency& currency, int price, std::string_view resourceType,
                            std::string_view resourceId, std::string_view placement,
                            std::string_view skinId = {});
    void TrackCurrentBalance(CurrencyBalance balance);
    // The per-id reports of bonuses and skin fragments: switched off in this build, they send nothing.
    void TrackCurrencyEarn(std::string_view, int, float, std::string_view, std::string_view, std::string_view,
                           bool, std::string_view) {}
    void TrackCurrencySpend(std::string_view, int, float, std::string_view, std::string_view,
                            std::string_view, std::string_view) {}

private:
    std::vector<ICurrenciesAnalyticsHandler*> _handlers;
    bool _isCurrent = false;
};

}  // namespace Quenby::Currencies
