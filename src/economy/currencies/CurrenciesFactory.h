// Makes a currency from its config, looked up by id.
#pragma once

#include <memory>
#include <string_view>

#include "economy/currencies/Currency.h"
#include "platform/di/Inject.h"

namespace Quenby::Currencies {

class CurrenciesFactory final {
public:
    using Inject = platform::di::Inject<CurrenciesConfigs&, platform::ISettingsStore&>;
    CurrenciesFactory(const CurrenciesConfigs& configs, platform::ISettingsStore& store)
        : _configs(configs), _store(store) {}

    // A new currency; nullptr (with the configs' error) when no config has the id.
    [[nodiscard]] std::unique_ptr<Currency> Create(std::string_view id) const;

private:
    const CurrenciesConfigs& _configs;
    platform::ISettingsStore& _store;
};

}  // namespace Quenby::Currencies
