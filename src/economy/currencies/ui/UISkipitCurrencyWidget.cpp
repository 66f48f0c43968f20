/*
 * Registers the widget through RegisterFields and answers its availability from the skipit
 * provider, asked anew at each call.
 */
#include "economy/currencies/ui/UISkipitCurrencyWidget.h"

#include "menu/rewards/SkipitProvider.h"

namespace Quenby::Currencies {

void UISkipitCurrencyWidget::Register(platform::ComponentRegistry& registry,
                                      platform::di::ComponentInjectors& injectors) {
    RegisterFields(injectors.Register<UISkipitCurrencyWidget>(registry, "UISkipitCurrencyWidget"));
}

// Until Construct has supplied the provider, the widget counts as unavailable.
bool UISkipitCurrencyWidget::IsAvailable() const {
    return _skipitProvider != nullptr && _skipitProvider->IsSkipitsEnabled();
}

}  // namespace Quenby::Currencies
