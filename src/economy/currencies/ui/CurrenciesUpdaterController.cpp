/*
 * Counts locks per currency and keeps the amount its counters should show meanwhile. Both maps are
 * keyed by the currency's address, so a currency must stay alive while it is locked. State is
 * updated before the event goes out, so a listener that asks back gets the new answer.
 */
#include "economy/currencies/ui/CurrenciesUpdaterController.h"

#include <string>

#include "economy/currencies/Currency.h"
#include "economy/currencies/CurrencyManager.h"
#include "platform/core/Log.h"

namespace Quenby::Currencies {

void CurrenciesUpdaterController::ChangeCurrencyUpdaterLockState(std::string_view currencyId, bool isLocked) {
    // An unknown id arrives as null and ends in the warning of the other overload.
    ChangeCurrencyUpdaterLockState(_currencies.GetCurrency(currencyId), isLocked);
}

void CurrenciesUpdaterController::ChangeCurrencyUpdaterLockState(Currency* currency, bool isLocked) {
    if (currency == nullptr) {
        platform::Log::Warning("CurrenciesUpdaterController", "ChangeCurrencyUpdaterLockState",
                               "currency is null");
        return;
    }
    platform::Log::Info("CurrenciesUpdaterController", "ChangeCurrencyUpdaterLockState",
                        "currency: " + currency->Id() + ", isLocked: " + (isLocked ? "True" : "False"));
    if (isLocked) {
        const int count = ++_counts[currency];
        // Each lock refreshes the kept amount, but only the first is announced: locks at 100 and
        // then 150 leave count 2, value 150 and one event.
        _lockedValues[currency] = currency->VirtualAmount();
        if (count == 1) {
            CurrencyUpdaterLockStateChanged.Invoke(*currency, true);
        }
        return;
    }
    auto found = _counts.find(currency);
    // From count 2, the first unlock leaves 1 and returns below; the second reaches 0 and drops
    // the entry. An entry therefore exists only while its count is at least 1, which the contains
    // checks rely on.
    if (found != _counts.end() && --found->second < 1) {
        _counts.erase(found);
    }
    if (_counts.contains(currency)) {
        return;
    }
    _lockedValues.erase(currency);
    CurrencyUpdaterLockStateChanged.Invoke(*currency, false);
}

bool CurrenciesUpdaterController::IsCurrencyUpdaterLocked(const Currency& currency,
                                                          double& lockedValue) const {
    if (!_counts.contains(&currency)) {
        lockedValue = 0.0;
        return false;
    }
    auto value = _lockedValues.find(&currency);
    lockedValue = value != _lockedValues.end() ? value->second : currency.VirtualAmount();
    return true;
}

int CurrenciesUpdaterController::LockCount(const Currency& currency) const {
    auto found = _counts.find(&currency);
    return found != _counts.end() ? found->second : 0;
}

}  // namespace Quenby::Currencies
