// The base of every widget that sells one catalogue product: it holds the product id and type and
// raises ButtonClicked with itself when its buy control is pressed; the purchase flow listens to
// that. Derived widgets wire their own button to OnButtonClicked and register the base's fields
// with RegisterFields.
#pragma once

#include <string>
#include <utility>

#include "monetization/purchases/ui/IIAPItem.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"

namespace Quenby::Purchases::UI {

class UIBaseIapProduct : public platform::Component, public IIAPItem {
public:
    [[nodiscard]] const std::string& ProductId() const override { return _productId; }
    [[nodiscard]] const std::string& ProductType() const override { return _productType; }
    // Sells another product from now on; the widget's texts are the caller's to refresh.
    void ChangeProductId(std::string productId) { _productId = std::move(productId); }

    // Raised with this widget when the player presses its buy control.
    platform::Event<IIAPItem&> ButtonClicked;

protected:
    // The template fields "productId" and "productType" of a derived widget's registration.
    template <class T>
    static void RegisterFields(platform::ComponentRegistration<T>& registration) {
        registration.Field("productId", &UIBaseIapProduct::_productId)
            .Field("productType", &UIBaseIapProduct::_productType);
    }

    // The click handler a derived widget's button calls.
    void OnButtonClicked() { ButtonClicked.Invoke(*this); }

private:
    std::string _productId;
    std::string _productType;
};

}  // namespace Quenby::Purchases::UI
