// The supply currency "Supply": skin upgrades cost it instead of "Soft" while the inventory's switch
// is on. The switch lives with the inventory, above the economy, so it comes in through
// ISupplyCurrencySwitch, which the composition answers from the inventory config.
#pragma once

#include "economy/currencies/CurrencyManager.h"
#include "platform/di/Installer.h"

namespace Quenby::Currencies {

class ISupplyCurrencySwitch {
public:
    virtual ~ISupplyCurrencySwitch() = default;
    [[nodiscard]] virtual bool IsSupplyCurrencyEnabled() const = 0;
};

class SupplyCurrencyProvider final {
public:
    static constexpr const char* CurrencyId = "Supply";

    using Inject = platform::di::Inject<CurrencyManager&, ISupplyCurrencySwitch&>;
    SupplyCurrencyProvider(CurrencyManager& currencyManager, ISupplyCurrencySwitch& inventoryConfig)
        : _currencyManager(currencyManager), _inventoryConfig(inventoryConfig) {}
    SupplyCurrencyProvider(const SupplyCurrencyProvider&) = delete;
    SupplyCurrencyProvider& operator=(const SupplyCurrencyProvider&) = delete;

    // Read each time: the inventory sheet may change the switch at start-up.
    [[nodiscard]] bool IsEnabled() const { return _inventoryConfig.IsSupplyCurrencyEnabled(); }
    // Fetched on first use and kept; nullptr (logged by the manager) when not configured.
    [[nodiscard]] Currency* GetCurrency();

private:
    CurrencyManager& _currencyManager;
    ISupplyCurrencySwitch& _inventoryConfig;
    Currency* _currency = nullptr;
};

// The supply currency's module: the provider as a single instance.
class SupplyCurrencyModuleInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace Quenby::Currencies
