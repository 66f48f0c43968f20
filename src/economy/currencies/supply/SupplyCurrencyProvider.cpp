/*
 * Looks the supply currency up through the manager and registers the provider as a single
 * instance.
 */
#include "economy/currencies/supply/SupplyCurrencyProvider.h"

#include "platform/di/Container.h"

namespace Quenby::Currencies {

Currency* SupplyCurrencyProvider::GetCurrency() {
    // Only a found currency is kept; while it is missing, each call asks the manager again.
    if (_currency == nullptr) {
        _currency = _currencyManager.GetCurrency(CurrencyId);
    }
    return _currency;
}

void SupplyCurrencyModuleInstaller::InstallBindings(platform::di::Container& container) {
    container.Bind<SupplyCurrencyProvider>().AsSingle();
}

}  // namespace Quenby::Currencies
