/*
 * Passes earn, spend and balance reports on to the registered handlers while the bridge is
 * running. Registration works at any time, since only the Track methods test the flag. Handlers
 * are held as plain pointers, so each must unregister before it is destroyed, unless Dispose has
 * already emptied the list.
 */
#include "economy/currencies/CurrenciesAnalyticsBridge.h"

#include <algorithm>

namespace Quenby::Currencies {

void CurrenciesAnalyticsBridge::Dispose() {
    _isCurrent = false;
    _handlers.clear();
}

void CurrenciesAnalyticsBridge::UnregisterHandler(ICurrenciesAnalyticsHandler& handler) {
    // A handler registered twice keeps its second entry and still gets reports; one not in the
    // list, as after Dispose, is ignored.
    auto found = std::find(_handlers.begin(), _handlers.end(), &handler);
    if (found != _handlers.end()) {
        _handlers.erase(found);
    }
}

void CurrenciesAnalyticsBridge::TrackCurrencyEarn(Currency& currency, int value,
                                                  std::string_view resourceType, std::string_view resourceId,
                                                  std::string_view placement, bool isBought,
                                                  std::string_view skinId) {
    if (!_isCurrent) {
        return;
    }
    // A handler must not register or unregister from inside this call: changing the vector would
    // invalidate the loop's iterators.
    for (ICurrenciesAnalyticsHandler* handler : _handlers) {
        handler->TrackCurrencyEarn(currency, value, resourceType, resourceId, placement, isBought, skinId);
    }
}

void CurrenciesAnalyticsBridge::TrackCurrencySpend(Currency& currency, int price,
                                                   std::string_view resourceType, std::string_view resourceId,
                                                   std::string_view placement, std::string_view skinId) {
    if (!_isCurrent) {
        return;
    }
    for (ICurrenciesAnalyticsHandler* handler : _handlers) {
        handler->TrackCurrencySpend(currency, price, resourceType, resourceId, placement, skinId);
    }
}

void CurrenciesAnalyticsBridge::TrackCurrentBalance(CurrencyBalance balance) {
    if (!_isCurrent) {
        return;
    }
    for (ICurrenciesAnalyticsHandler* handler : _handlers) {
        handler->TrackCurrentBalance(balance);
    }
}

}  // namespace Quenby::Currencies
