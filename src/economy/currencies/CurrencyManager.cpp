/*
 * Builds the currencies from the config list on first access and serves them from two views of one
 * set: a map that owns them and finds them by id, and a vector of plain pointers that keeps
 * creation order. Both accessors go through EnsureInitialized, so callers need not wait for
 * Initialize.
 */
#include "economy/currencies/CurrencyManager.h"

#include "platform/core/Log.h"

namespace Quenby::Currencies {

Currency* CurrencyManager::GetCurrency(std::string_view id) {
    EnsureInitialized();
    if (auto found = _currencies.find(id); found != _currencies.end()) {
        return found->second.get();
    }
    platform::Log::Error("CurrencyManager", "GetCurrency",
                         "Currency of id '" + std::string(id) + "' not found.");
    return nullptr;
}

std::span<Currency* const> CurrencyManager::GetAvailableCurrencies() {
    EnsureInitialized();
    return _ordered;
}

void CurrencyManager::EnsureInitialized() {
    if (_initialized) {
        return;
    }
    // Set before the loop so that a CurrencyCreated handler may call back into the manager without
    // starting creation again; it then sees the currencies made so far.
    _initialized = true;
    _currencies.clear();
    _ordered.clear();
    for (const CurrencyConfig& config : _configs.Configs()) {
        if (config.Type.empty()) {
            platform::Log::Warning("CurrencyManager", "InitializeCurrencies",
                                   "[Quenby::Currencies::CurrencyManager] currency type is defined as Empty. "
                                   "It's not allowed. Are you forget change it?");
            continue;
        }
        // The first entry of a type wins and fixes its place in the order.
        if (_currencies.contains(config.Type)) {
            platform::Log::Warning("CurrencyManager", "InitializeCurrencies",
                                   config.Type + " has multiply instances of. Just pass this one");
            continue;
        }
        std::unique_ptr<Currency> currency = _factory.Create(config.Type);
        if (currency == nullptr) {
            continue;
        }
        // The reference is taken before the move empties the pointer; the object itself stays
        // where it is. Both containers are filled before the event, so a handler can already look
        // the currency up.
        Currency& created = *currency;
        _currencies.emplace(config.Type, std::move(currency));
        _ordered.push_back(&created);
        CurrencyCreated.Invoke(created.Id(), created);
    }
}

}  // namespace Quenby::Currencies
