/*
 * Registers the widget through RegisterFields and answers its availability from the supply
 * currency provider, asked anew at each call.
 */
#include "economy/currencies/ui/UISupplyCurrencyWidget.h"

#include "economy/currencies/supply/SupplyCurrencyProvider.h"

namespace Quenby::Currencies {

void UISupplyCurrencyWidget::Register(platform::ComponentRegistry& registry,
                                      platform::di::ComponentInjectors& injectors) {
    RegisterFields(injectors.Register<UISupplyCurrencyWidget>(registry, "UISupplyCurrencyWidget"));
}

// The null check comes first, so a widget not yet constructed reports itself unavailable.
bool UISupplyCurrencyWidget::IsAvailable() const {
    return _supplyCurrencyProvider != nullptr && _supplyCurrencyProvider->IsEnabled();
}

}  // namespace Quenby::Currencies
