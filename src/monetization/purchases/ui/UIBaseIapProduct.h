// The base of every widget that sells one catalogue product: it holds the product id and type and
// raises ButtonClicked with itself when its buy control is pressed; the purchase flow listens to
// that. UpdateProductInfo fills its price text and payout lines from the catalogue. Derived widgets
// wire their own button to OnButtonClicked and register the base's fields with RegisterFields:
// "productId", "productType", "priceText" (optional) and "payoutItems" (payout lines).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "monetization/purchases/ui/IIAPItem.h"
#include "monetization/purchases/ui/UIBaseRewardPayoutItem.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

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

    // Looks the product up: a found product writes its localized price; found payouts hide every
    // payout line, then each payout in order goes to the first hidden line that accepts it (a line
    // takes one payout). A lookup that fails leaves its part as it was.
    virtual void UpdateProductInfo(const IPurchasesFacade& purchases);

    // Raised with this widget when the player presses its buy control.
    platform::Event<IIAPItem&> ButtonClicked;

protected:
    template <class T>
    static void RegisterFields(platform::ComponentRegistration<T>& registration) {
        registration.Field("productId", &UIBaseIapProduct::_productId)
            .Field("productType", &UIBaseIapProduct::_productType)
            .Field("priceText", &UIBaseIapProduct::_priceText)
            .Field("payoutItems", &UIBaseIapProduct::_payoutItems);
    }

    // The click handler a derived widget's button calls.
    void OnButtonClicked() { ButtonClicked.Invoke(*this); }

private:
    std::string _productId;
    std::string _productType;
    platform::Ref<platform::Text> _priceText;
    std::vector<platform::Ref<UIBaseRewardPayoutItem>> _payoutItems;
};

}  // namespace Quenby::Purchases::UI
