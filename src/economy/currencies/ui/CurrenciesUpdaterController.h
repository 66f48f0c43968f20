// Holds a currency's on-screen counters still while coins fly toward them: locks nest per
// currency, the amount shown at the latest lock is kept, and the first lock and the last unlock are
// announced. Counts live in memory only. Main thread.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace Quenby::Currencies {

class Currency;
class CurrencyManager;

class CurrenciesUpdaterController final {
public:
    using Inject = platform::di::Inject<CurrencyManager&>;
    explicit CurrenciesUpdaterController(CurrencyManager& currencies) : _currencies(currencies) {}
    CurrenciesUpdaterController(const CurrenciesUpdaterController&) = delete;
    CurrenciesUpdaterController& operator=(const CurrenciesUpdaterController&) = delete;

    // Adds (true) or removes (false) one lock; a missing currency is logged and changes nothing.
    void ChangeCurrencyUpdaterLockState(Currency* currency, bool isLocked);
    void ChangeCurrencyUpdaterLockState(std::string_view currencyId, bool isLocked);
    // True while locked, with the amount kept at the latest lock; false with 0 otherwise.
    [[nodiscard]] bool IsCurrencyUpdaterLocked(const Currency& currency, double& lockedValue) const;
    [[nodiscard]] int LockCount(const Currency& currency) const;

    platform::Event<Currency&, bool> CurrencyUpdaterLockStateChanged;

private:
    CurrencyManager& _currencies;
    std::map<const Currency*, int> _counts;
    std::map<const Currency*, double> _lockedValues;
};

}  // namespace Quenby::Currencies
