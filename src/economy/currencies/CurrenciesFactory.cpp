/*
 * Looks the id up in the configs and builds the currency around that config, which must outlive
 * it.
 */
#include "economy/currencies/CurrenciesFactory.h"

namespace Quenby::Currencies {

std::unique_ptr<Currency> CurrenciesFactory::Create(std::string_view id) const {
    const CurrencyConfig* config = _configs.GetConfig(id);
    if (config == nullptr) {
        return nullptr;
    }
    return std::make_unique<Currency>(*config, _store);
}

}  // namespace Quenby::Currencies
