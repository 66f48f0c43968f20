// The base of every widget that sells one catalogue product: it holds the product id and type and
// raises ButtonClicked with itself when its buy control is pressed; the purchase flow listens to
// that. UpdateProductInfo hands the catalogue's product to its product widgets and its payouts to its
// payout widgets. Derived widgets wire their own button to OnButtonClicked and register the base's
// fields with RegisterFields: "productId", "productType", "widgets" and "payoutsWidgets".
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "monetization/purchases/ui/IIAPItem.h"
#include "monetization/purchases/ui/UIBaseIapProductWidget.h"
#include "monetization/purchases/ui/UIRewardsPayoutsWidget.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace Quenby::Purchases {
class IPurchasesFacade;
}

namespace Quenby::Purchases::UI {

class UIBaseIapProduct : public platform::Component, public IIAPItem {
public:
    [[nodiscard]] const std::string& ProductId() const override { return _productId; }
    [[nodiscard]] const std::string& ProductType() const override { return _productType; }
    // Sells another product from now on; the widget's texts are the caller's to refresh.
    void ChangeProductId(std::string productId) { _productId = std::move(productId); }

    // Looks the product up: a found product goes to every product widget in order, found payouts to
    // every payout widget in order. A lookup that fails leaves its part as it was.
    virtual void UpdateProductInfo(const IPurchasesFacade& purchases);

    // Raised with this widget when the player presses its buy control.
    platform::Event<IIAPItem&> ButtonClicked;

protected:
    template <class T>
    static void RegisterFields(platform::ComponentRegistration<T>& registration) {
        registration.Field("productId", &UIBaseIapProduct::_productId)
            .Field("productType", &UIBaseIapProduct::_productType)
            .Field("widgets", &UIBaseIapProduct::_widgets)
            .Field("payoutsWidgets", &UIBaseIapProduct::_payoutsWidgets);
    }

    // The click handler a derived widget's button calls.
    void OnButtonClicked() { ButtonClicked.Invoke(*this); }

private:
    std::string _productId;
    std::string _productType;
    std::vector<platform::Ref<UIBaseIapProductWidget>> _widgets;
    std::vector<platform::Ref<UIRewardsPayoutsWidget>> _payoutsWidgets;
};

}  // namespace Quenby::Purchases::UI
