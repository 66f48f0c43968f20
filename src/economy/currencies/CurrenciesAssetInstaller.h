// Binds the currencies: the configs (the loaded content), the manager (eager), the factory, the
// analytics bridge (eager) and then the analytics module: the actions handler, the common-parameters
// provider and the balance tracker, each eager under its interfaces.
#pragma once

#include "economy/currencies/CurrencyConfig.h"
#include "platform/di/Installer.h"

namespace Quenby::Currencies {

class CurrenciesAssetInstaller final : public platform::di::IInstaller {
public:
    explicit CurrenciesAssetInstaller(CurrenciesConfigs configs) : _configs(std::move(configs)) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    CurrenciesConfigs _configs;
};

}  // namespace Quenby::Currencies
