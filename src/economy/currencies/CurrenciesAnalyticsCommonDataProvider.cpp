/*
 * Collects the currencies marked for common analytics and, when asked for common event data, fills
 * one record with their current whole balances. It reads amounts on demand, so it listens for new
 * currencies but not for balance changes.
 */
#include "economy/currencies/CurrenciesAnalyticsCommonDataProvider.h"

#include <algorithm>
#include <cmath>

#include "economy/currencies/CurrencyHelper.h"

namespace Quenby::Currencies {

void CurrenciesAnalyticsCommonDataProvider::InitializeInternal() {
    BaseCommonEventsDataProvider::InitializeInternal();
    _subscriptions.Add(_manager.CurrencyCreated,
                       [this](const std::string&, Currency& currency) { Register(currency); });
    for (Currency* currency : _manager.GetAvailableCurrencies()) {
        Register(*currency);
    }
}

void CurrenciesAnalyticsCommonDataProvider::DisposeInternal() {
    BaseCommonEventsDataProvider::DisposeInternal();
    _subscriptions.Clear();
    _currencies.clear();
}

void CurrenciesAnalyticsCommonDataProvider::Register(Currency& currency) {
    // The flag is tested only on joining. The look-up by address keeps a currency met both in the
    // event and in the walk from being listed twice.
    if (currency.Config().TrackCommonAnalytics &&
        std::find(_currencies.begin(), _currencies.end(), &currency) == _currencies.end()) {
        _currencies.push_back(&currency);
    }
}

bool CurrenciesAnalyticsCommonDataProvider::TryAddEventsDataInternal(
    Dravik::Analytics::AnalyticsEventsList& eventsData) {
    if (_currencies.empty()) {
        return false;
    }
    _record.Balances.resize(_currencies.size());
    for (std::size_t i = 0; i < _currencies.size(); ++i) {
        _record.Balances[i].first = _currencies[i]->Id();
        _record.Balances[i].second = CurrencyHelper::WholeUnits(_currencies[i]->Amount());
    }
    // The list takes a pointer, so the record has to be a member that outlives this call.
    eventsData.push_back(&_record);
    return true;
}

}  // namespace Quenby::Currencies
