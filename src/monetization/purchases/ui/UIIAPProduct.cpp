/*
 * Registers both buy-button widgets for the templates. Each adds "button" itself because that
 * member lives in UIWithBuyButton, outside the fields that the inherited RegisterFields adds.
 */
#include "monetization/purchases/ui/UIIAPProduct.h"

namespace Quenby::Purchases::UI {

void UIIAPProduct::Register(platform::ComponentRegistry& registry) {
    auto registration = registry.Register<UIIAPProduct>("UIIAPProduct");
    RegisterFields(registration);
    registration.Field("button", &UIIAPProduct::_button);
}

void UIIAPDiscountedProduct::Register(platform::ComponentRegistry& registry) {
    auto registration = registry.Register<UIIAPDiscountedProduct>("UIIAPDiscountedProduct");
    RegisterFields(registration);
    registration.Field("button", &UIIAPDiscountedProduct::_button);
}

}  // namespace Quenby::Purchases::UI
