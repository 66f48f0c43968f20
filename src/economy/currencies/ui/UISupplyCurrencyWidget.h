// Available while the supply currency is enabled (the inventory's switch).
#pragma once

#include "economy/currencies/ui/BaseUICurrencyWidget.h"
#include "platform/di/ComponentInjectors.h"

namespace Quenby::Currencies {

class SupplyCurrencyProvider;

// Supplies the IsAvailable answer to BaseUICurrencyWidget; the result is not cached here, so it
// follows the provider's switch.
class UISupplyCurrencyWidget final : public BaseUICurrencyWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(SupplyCurrencyProvider& supplyCurrencyProvider) {
        _supplyCurrencyProvider = &supplyCurrencyProvider;
    }
    [[nodiscard]] bool IsAvailable() const override;

private:
    // Borrowed through Construct and null until then; the provider has to stay alive while the
    // widget may ask it.
    SupplyCurrencyProvider* _supplyCurrencyProvider = nullptr;
};

}  // namespace Quenby::Currencies
