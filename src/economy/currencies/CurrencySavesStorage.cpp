#include "economy/currencies/CurrencySavesStorage.h"

#include "platform/store/ISettingsStore.h"

namespace Quenby::Currencies {

CurrencySavesStorage::CurrencySavesStorage(const CurrencyConfig& config, platform::ISettingsStore& store)
    : _config(config),
      _store(store),
      _amountKey("Currency_" + config.Type),
      _earnedKey(_amountKey + "_total_earned"),
      _spentKey(_amountKey + "_total_spent") {
    _amount = config.DefaultAmount;
    if (config.IsEnablePrefsStore) {
        if (_store.HasKey(_amountKey)) {
            _amount = _store.GetFloat(_amountKey, config.DefaultAmount);
        } else {
            for (const std::string& legacy : config.OldTypesToSaves) {
                const std::string legacyKey = "Currency_" + legacy;
                if (_store.HasKey(legacyKey)) {
                    _amount = _store.GetFloat(legacyKey, config.DefaultAmount);
                    break;
                }
            }
        }
    }
    if (config.SaveLifetimeTotals) {
        _totalEarned = _store.GetFloat(_earnedKey, 0.0f);
        _totalSpent = _store.GetFloat(_spentKey, 0.0f);
    }
}

void CurrencySavesStorage::Save(float amount) {
    _amount = amount;
    if (_config.IsEnablePrefsStore) {
        _store.SetFloat(_amountKey, amount);
    }
}

void CurrencySavesStorage::AddEarned(float amount) {
    if (amount > 0.0f && _config.SaveLifetimeTotals) {
        _totalEarned += amount;
        _store.SetFloat(_earnedKey, _totalEarned);
    }
}

void CurrencySavesStorage::AddSpent(float amount) {
    if (amount > 0.0f && _config.SaveLifetimeTotals) {
        _totalSpent += amount;
        _store.SetFloat(_spentKey, _totalSpent);
    }
}

void CurrencySavesStorage::Reset() {
    _amount = _config.DefaultAmount;
    if (_config.SaveLifetimeTotals) {
        _store.SetFloat(_earnedKey, _totalEarned);
        _store.SetFloat(_spentKey, _totalSpent);
    }
}

}  // namespace Quenby::Currencies
