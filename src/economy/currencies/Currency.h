// One currency: a float amount saved at every accepted change, passed through the config's
// decorators, with lifetime totals and four events. A silent change moves Amount and leaves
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
    [[nodiscard]] float Amount() const { return _saves.Amount(); }
    [[nodiscard]] float VirtualAmount() const { return _virtualAmount; }
    [[nodiscard]] float TotalEarned() const { return _saves.TotalEarned(); }
    [[nodiscard]] float TotalSpent() const { return _saves.TotalSpent(); }

    // A negative amount logs a warning and changes nothing.
    void Earn(float amount, bool silent = false);
    // A negative amount logs a warning and changes nothing; the balance is not tested.
    void Spend(float amount, bool silent = false);
    // True when Amount - amount >= 0.
    [[nodiscard]] bool IsEnough(float amount) const { return Amount() - amount >= 0.0f; }
    // Back to the default amount, totals kept, not silently.
    void Reset();
    // Amount in the invariant culture.
    [[nodiscard]] std::string ToString() const;

    // Raised with the currency and the positive delta of every amount change.
    platform::Event<Currency&, float> Earned;
    platform::Event<Currency&, float> Spent;
    // Non-silent changes only: the signed delta, then the new amount.
    platform::Event<Currency&, float> Updated;
    platform::Event<Currency&, float> Changed;

private:
    void Set(float amount, bool silent);
    void LogWarning(std::string_view method, std::string_view message) const;

    const CurrencyConfig& _config;
    CurrencySavesStorage _saves;
    std::vector<std::shared_ptr<const BaseCurrencyDecorator>> _decorators;
    float _virtualAmount = 0.0f;
};

}  // namespace Quenby::Currencies
