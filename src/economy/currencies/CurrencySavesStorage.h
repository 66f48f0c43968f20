// One currency's saved amount and lifetime totals: "Currency_<id>", "..._total_earned" and
// "..._total_spent" floats. Keys are built once, so a change writes without building text.
// Changes are written to the store at once; committing (Save) is the caller's step.
#pragma once

#include <string>

#include "economy/currencies/CurrencyConfig.h"

namespace platform {
class ISettingsStore;
}

namespace Quenby::Currencies {

class CurrencySavesStorage {
public:
    // Loads the amount (own key, then the first legacy key found, then the default) and the totals.
    CurrencySavesStorage(const CurrencyConfig& config, platform::ISettingsStore& store);

    [[nodiscard]] float Amount() const { return _amount; }
    [[nodiscard]] float TotalEarned() const { return _totalEarned; }
    [[nodiscard]] float TotalSpent() const { return _totalSpent; }

    // Sets the amount (and writes it when the config saves amounts).
    void Save(float amount);
    // Adds a positive requested earn or spend to its lifetime total when totals are kept.
    void AddEarned(float amount);
    void AddSpent(float amount);
    // Amount back to the default (not yet written); totals are kept and written again.
    void Reset();

private:
    const CurrencyConfig& _config;
    platform::ISettingsStore& _store;
    std::string _amountKey;
    std::string _earnedKey;
    std::string _spentKey;
    float _amount = 0.0f;
    float _totalEarned = 0.0f;
    float _totalSpent = 0.0f;
};

}  // namespace Quenby::Currencies
