/*
 * Keeps one currency's amount and totals in memory and mirrors them to the settings store. The
 * constructor loads them, Save and the Add methods update memory first and then write, and the
 * config's two flags decide separately whether the amount and the totals touch the store. The
 * config and the store are held by reference and must outlive this object.
 */
#include "economy/currencies/CurrencySavesStorage.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/store/ISettingsStore.h"

namespace Quenby::Currencies {
namespace {

// No saved text is this, so it tells a key that holds text from one that holds a float.
constexpr std::string_view NotText = "\x01not text";

}  // namespace

double CurrencySavesStorage::ReadSaved(const platform::ISettingsStore& store, std::string_view key,
                                       double fallback) {
    if (!store.HasKey(key)) {
        return fallback;
    }
    const std::string text = store.GetString(key, NotText);
    double value = fallback;
    // GetString gave back the marker, so the key exists but holds no text. NaN as the float
    // default lets one isfinite test catch both a key that is no float and a float that is not
    // finite.
    if (text == NotText) {
        // Saved by a build that kept amounts as floats.
        const float old = store.GetFloat(key, std::numeric_limits<float>::quiet_NaN());
        if (std::isfinite(old)) {
            return old;
        }
        platform::Log::Warning("CurrencySavesStorage", "ReadSaved",
                               fmt::format("key '{}' holds no finite amount; {} used", key, fallback));
        return fallback;
    }
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be one number: "12abc" stops early, an empty text or "1e999" sets the
    // error, and "inf" parses but is not finite.
    if (error != std::errc() || stop != end || !std::isfinite(value)) {
        platform::Log::Warning(
            "CurrencySavesStorage", "ReadSaved",
            fmt::format("key '{}' holds '{}', not an amount; {} used", key, text, fallback));
        return fallback;
    }
    return value;
}

void CurrencySavesStorage::WriteSaved(platform::ISettingsStore& store, std::string_view key, double amount) {
    // "{}" writes the shortest text that reads back as the same double.
    store.SetString(key, fmt::format("{}", amount));
}

// The two total keys are built from _amountKey, so it must stay declared before them: type "Soft"
// gives "Currency_Soft" and "Currency_Soft_total_earned".
CurrencySavesStorage::CurrencySavesStorage(const CurrencyConfig& config, platform::ISettingsStore& store)
    : _config(config),
      _store(store),
      _amountKey("Currency_" + config.Type),
      _earnedKey(_amountKey + "_total_earned"),
      _spentKey(_amountKey + "_total_spent") {
    _amount = config.DefaultAmount;
    if (config.IsEnablePrefsStore) {
        if (_store.HasKey(_amountKey)) {
            _amount = ReadSaved(_store, _amountKey, config.DefaultAmount);
        } else {
            // Reached only when the own key is missing. The first legacy key present ends the
            // search even if its value is unreadable, which yields the default. Nothing is written
            // here; the amount moves to the own key at the next Save.
            for (const std::string& legacy : config.OldTypesToSaves) {
                const std::string legacyKey = "Currency_" + legacy;
                if (_store.HasKey(legacyKey)) {
                    _amount = ReadSaved(_store, legacyKey, config.DefaultAmount);
                    break;
                }
            }
        }
    }
    if (config.SaveLifetimeTotals) {
        _totalEarned = ReadSaved(_store, _earnedKey, 0.0);
        _totalSpent = ReadSaved(_store, _spentKey, 0.0);
    }
}

void CurrencySavesStorage::Save(double amount) {
    _amount = amount;
    if (_config.IsEnablePrefsStore) {
        WriteSaved(_store, _amountKey, amount);
    }
}

void CurrencySavesStorage::AddEarned(double amount) {
    // Zero, negative and NaN amounts all fail this test and leave the total alone.
    if (amount > 0.0 && _config.SaveLifetimeTotals) {
        _totalEarned += amount;
        WriteSaved(_store, _earnedKey, _totalEarned);
    }
}

void CurrencySavesStorage::AddSpent(double amount) {
    if (amount > 0.0 && _config.SaveLifetimeTotals) {
        _totalSpent += amount;
        WriteSaved(_store, _spentKey, _totalSpent);
    }
}

// Only memory gets the default amount, so the stored amount stays as it was until Save runs.
// Writing the totals again restores their keys if the store was cleared beforehand.
void CurrencySavesStorage::Reset() {
    _amount = _config.DefaultAmount;
    if (_config.SaveLifetimeTotals) {
        WriteSaved(_store, _earnedKey, _totalEarned);
        WriteSaved(_store, _spentKey, _totalSpent);
    }
}

}  // namespace Quenby::Currencies
