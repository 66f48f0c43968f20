// Product widgets with their own buy button ("button"): a click raises ButtonClicked. UIIAPProduct
// sells one product; UIIAPDiscountedProduct also shows a reference product's price and the discount.
#pragma once

#include "monetization/purchases/ui/UIBaseIapDiscountedProduct.h"
#include "monetization/purchases/ui/UIBaseIapProduct.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"

namespace Quenby::Purchases::UI {

template <class Base>
class UIWithBuyButton : public Base {
protected:
    void Awake() override {
        if (platform::Button* button = _button.Get()) {
            _clicked = button->Clicked.Subscribe([this] { this->OnButtonClicked(); });
        }
    }
    void OnDestroy() override {
        if (platform::Button* button = _button.Get()) {
            button->Clicked.Unsubscribe(_clicked);
        }
    }

    platform::Ref<platform::Button> _button;
    platform::SubscriptionId _clicked = 0;
};

class UIIAPProduct final : public UIWithBuyButton<UIBaseIapProduct> {
public:
    static void Register(platform::ComponentRegistry& registry);
};

class UIIAPDiscountedProduct final : public UIWithBuyButton<UIBaseIapDiscountedProduct> {
public:
    static void Register(platform::ComponentRegistry& registry);
};

}  // namespace Quenby::Purchases::UI
