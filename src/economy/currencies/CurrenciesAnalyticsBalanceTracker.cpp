/*
 * Keeps a list of currency pointers and, on a change to one of them, sends a snapshot of all their
 * balances to the bridge. Initialize and the creation event both go through Register, while Report
 * builds the snapshot in a reused buffer. GetData of the common-analytics record also sits here
 * and writes balances as event parameters.
 */
#include "economy/currencies/CurrenciesAnalyticsBalanceTracker.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace Quenby::Currencies {

void CurrenciesAnalyticsBalanceTracker::Initialize() {
    _subscriptions.Add(_manager.CurrencyCreated,
                       [this](const std::string&, Currency& currency) { Register(currency); });
    for (Currency* currency : _manager.GetAvailableCurrencies()) {
        Register(*currency);
    }
    Report();
}

void CurrenciesAnalyticsBalanceTracker::Dispose() {
    _subscriptions.Clear();
    _currencies.clear();
}

void CurrenciesAnalyticsBalanceTracker::Register(Currency& currency) {
    // A second subscription to the same currency would send the report twice per change.
    if (std::find(_currencies.begin(), _currencies.end(), &currency) != _currencies.end()) {
        return;
    }
    _currencies.push_back(&currency);
    _subscriptions.Add(currency.Changed, [this](Currency&, double) { Report(); });
}

void CurrenciesAnalyticsBalanceTracker::Report() {
    if (_currencies.empty()) {
        return;
    }
    // The bridge gets a view of this buffer, which the next Report overwrites, so handlers must
    // copy what they keep.
    _balance.resize(_currencies.size());
    for (std::size_t i = 0; i < _currencies.size(); ++i) {
        _balance[i].first = _currencies[i]->Id();
        _balance[i].second = std::trunc(_currencies[i]->Amount());
    }
    _bridge.TrackCurrentBalance(_balance);
}

void CurrenciesCommonAnalyticsEventData::GetData(Dravik::Analytics::AnalyticsParameters& data) const {
    std::string name;
    for (const auto& [id, balance] : Balances) {
        // "Soft" at 250 becomes "soft_balance" = 250.
        name = id;
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        name += "_balance";
        data.Set(name, balance);
    }
}

}  // namespace Quenby::Currencies
