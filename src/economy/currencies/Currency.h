// One currency: an amount saved at every accepted change, passed through the config's
// decorators, with lifetime totals and four events. Amounts are doubles, not floats: every whole
// unit up to far beyond the largest grant a sheet allows stays exact (a float loses whole units
// above 16,777,216 and would turn 2,147,483,647 into 2,147,483,648). A silent change moves Amount and leaves
// VirtualAmount (what counters show) behind until the next non-silent change. Spend does not test
// the balance: callers ask IsEnough first, or a clamp decorator keeps the amount at its limit.
// Writes go to the settings store at once; committing them (Save) is the caller's step, so a grant
// of several rewards commits whole. Owned by CurrencyManager; main thread only.
#pragma once

#include <string>
#include <vector>

#include "economy/currencies/CurrencyConfig.h"
#include "economy/currencies/CurrencySavesStorage.h"
#include "platform/core/Event.h"

namespace Quenby::Currencies {

class Currency {
public:
    // Loads the saved amount and sets it, not silently (so a legacy amount moves to the own key).
    Currency(const CurrencyConfig& config, platform::ISettingsStore& store);
    Currency(const Currency&) = delete;
    Currency& operator=(const Currency&) = delete;

    [[nodiscard]] const std::string& Id() const { return _config.Type; }
    [[nodiscard]] const CurrencyConfig& Config() const { return _config; }
    [[nodiscard]] double Amount() const { return _saves.Amount(); }
    [[nodiscard]] double VirtualAmount() const { return _virtualAmount; }
    [[nodiscard]] double TotalEarned() const { return _saves.TotalEarned(); }
    [[nodiscard]] double TotalSpent() const { return _saves.TotalSpent(); }

    // False (a warning, nothing changed) for a negative or non-finite amount or when a decorator
    // blocks the new amount; true when the change went through.
    bool Earn(double amount, bool silent = false);
    // As Earn; the balance is not tested.
    bool Spend(double amount, bool silent = false);
    // True when Amount - amount >= 0.
    [[nodiscard]] bool IsEnough(double amount) const { return Amount() - amount >= 0.0; }
    // Back to the default amount, totals kept, not silently.
    void Reset();
    // Amount in the invariant culture.
    [[nodiscard]] std::string ToString() const;

    // Raised with the currency and the positive delta of every amount change.
    platform::Event<Currency&, double> Earned;
    platform::Event<Currency&, double> Spent;
    // Non-silent changes only: the signed delta, then the new amount.
    platform::Event<Currency&, double> Updated;
    platform::Event<Currency&, double> Changed;

private:
    bool Set(double amount, bool silent);
    void LogWarning(std::string_view method, std::string_view message) const;

    const CurrencyConfig& _config;
    CurrencySavesStorage _saves;
    std::vector<std::shared_ptr<const BaseCurrencyDecorator>> _decorators;
    double _virtualAmount = 0.0;
};

}  // namespace Quenby::Currencies
