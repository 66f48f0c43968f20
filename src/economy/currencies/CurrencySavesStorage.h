// One currency's saved amount and lifetime totals: "Currency_<id>", "..._total_earned" and
// "..._total_spent". They are written as text (the shortest decimal that reads back as the same
// double), since the store's float would round large amounts; a value saved as a float by an older
// build still loads. Keys are built once. Changes are written to the store at once; committing
// (Save) is the caller's step.
#pragma once

#include <string>
#include <string_view>

#include "economy/currencies/CurrencyConfig.h"

namespace platform {
class ISettingsStore;
}

namespace Quenby::Currencies {

class CurrencySavesStorage {
public:
    // Loads the amount (own key, then the first legacy key found, then the default) and the totals.
    CurrencySavesStorage(const CurrencyConfig& config, platform::ISettingsStore& store);

    [[nodiscard]] double Amount() const { return _amount; }
    [[nodiscard]] double TotalEarned() const { return _totalEarned; }
    [[nodiscard]] double TotalSpent() const { return _totalSpent; }

    // Sets the amount (and writes it when the config saves amounts).
    void Save(double amount);
    // Adds a positive requested earn or spend to its lifetime total when totals are kept.
    void AddEarned(double amount);
    void AddSpent(double amount);
    // Amount back to the default (not yet written); totals are kept and written again.
    void Reset();

    // The amount saved under key, in either saved form; fallback when the key is missing, holds
    // another type, or holds text that is not a finite number (logged).
    [[nodiscard]] static double ReadSaved(const platform::ISettingsStore& store, std::string_view key,
                                          double fallback);
    // Writes amount under key in the saved text form.
    static void WriteSaved(platform::ISettingsStore& store, std::string_view key, double amount);

private:
    const CurrencyConfig& _config;
    platform::ISettingsStore& _store;
    std::string _amountKey;
    std::string _earnedKey;
    std::string _spentKey;
    double _amount = 0.0;
    double _totalEarned = 0.0;
    double _totalSpent = 0.0;
};

}  // namespace Quenby::Currencies
