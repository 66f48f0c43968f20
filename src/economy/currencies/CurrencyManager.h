// Creates every currency from the config list once (at Initialize or at the first look-up,
// whichever comes first) and hands them out by id. Currencies live as long as the manager;
// callers fetch once and keep the reference. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "economy/currencies/CurrenciesFactory.h"
#include "platform/di/Hooks.h"

namespace Quenby::Currencies {

class CurrencyManager final : public platform::di::IInitializable {
public:
    using Inject = platform::di::Inject<CurrenciesConfigs&, CurrenciesFactory&>;
    CurrencyManager(const CurrenciesConfigs& configs, CurrenciesFactory& factory)
        : _configs(configs), _factory(factory) {}
    CurrencyManager(const CurrencyManager&) = delete;
    CurrencyManager& operator=(const CurrencyManager&) = delete;

    void Initialize() override { EnsureInitialized(); }

    // The currency of that id; nullptr and an error log when there is none.
    [[nodiscard]] Currency* GetCurrency(std::string_view id);
    // Every currency in config order.
    [[nodiscard]] std::span<Currency* const> GetAvailableCurrencies();

    // Raised for each currency as it is created.
    platform::Event<const std::string&, Currency&> CurrencyCreated;

private:
    void EnsureInitialized();

    const CurrenciesConfigs& _configs;
    CurrenciesFactory& _factory;
    std::map<std::string, std::unique_ptr<Currency>, std::less<>> _currencies;
    std::vector<Currency*> _ordered;
    bool _initialized = false;
};

}  // namespace Quenby::Currencies
