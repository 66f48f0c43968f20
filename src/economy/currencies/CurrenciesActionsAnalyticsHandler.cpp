/*
 * Turns earn and spend reports from the bridge into analytics events named after the currency.
 * Both Track methods feed Send, which drops currencies not marked for personal analytics, builds
 * the event name and fills a data object whose GetData writes the parameters. The resource type,
 * bought flag and skin id are ignored here, and the placement ends up as the screen id.
 */
#include "economy/currencies/CurrenciesActionsAnalyticsHandler.h"

#include <algorithm>
#include <cctype>

#include "economy/currencies/Currency.h"
#include "services/analytics/core/Analytic.h"

namespace Quenby::Currencies {

void CurrencyActionAnalyticsEventData::GetData(Dravik::Analytics::AnalyticsParameters& data) const {
    data.Set("value", _value);
    data.Set("earned", _totalEarned);
    data.Set("spent", _totalSpent);
    data.Set("item_id", _itemId);
    // all_of is true for an empty range, so an empty id counts as blank too. isspace needs the
    // unsigned char, as a negative char would be undefined behaviour.
    const bool blank =
        std::all_of(_screenId.begin(), _screenId.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    if (!blank) {
        data.Set("screen_id", _screenId);
    }
}

void CurrenciesActionsAnalyticsHandler::TrackCurrencyEarn(Currency& currency, int value, std::string_view,
                                                          std::string_view resourceId,
                                                          std::string_view placement, bool,
                                                          std::string_view) {
    Send(currency, value, resourceId, placement);
}

void CurrenciesActionsAnalyticsHandler::TrackCurrencySpend(Currency& currency, int price, std::string_view,
                                                           std::string_view resourceId,
                                                           std::string_view placement, std::string_view) {
    // The sign tells spends from earns under one event name: a price of 50 on "Soft" sends
    // "soft_currency" with value -50.
    Send(currency, -price, resourceId, placement);
}

void CurrenciesActionsAnalyticsHandler::Send(Currency& currency, int value, std::string_view resourceId,
                                             std::string_view placement) {
    if (!currency.Config().TrackPersonalAnalytics) {
        return;
    }
    std::string name = currency.Id();
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    name += "_currency";
    CurrencyActionAnalyticsEventData data(value, currency.TotalEarned(), currency.TotalSpent(),
                                          std::string(resourceId), std::string(placement));
    _analytic.TrackEvent(name, Dravik::Analytics::AnalyticMask(12), &data, true);
}

}  // namespace Quenby::Currencies
