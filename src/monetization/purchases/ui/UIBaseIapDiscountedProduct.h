// A product widget sold against a reference product ("discountedProductId"): besides its own
// product's widgets it hands both products to its discount widgets ("discountedWidgets") when the
// catalogue knows both. Fields: those of UIBaseIapProduct, "discountedProductId", "discountedWidgets".
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "monetization/purchases/ui/UIBaseIapProduct.h"
#include "monetization/purchases/ui/UIBaseIapProductWidget.h"

namespace Quenby::Purchases::UI {

class UIBaseIapDiscountedProduct : public UIBaseIapProduct {
public:
    [[nodiscard]] const std::string& DiscountedProductId() const { return _discountedProductId; }
    void ChangeDiscountedProductId(std::string productId) { _discountedProductId = std::move(productId); }

    // The base's update, then both products to every discount widget when both are found.
    void UpdateProductInfo(const IPurchasesFacade& purchases) override;

protected:
    template <class T>
    static void RegisterFields(platform::ComponentRegistration<T>& registration) {
        UIBaseIapProduct::RegisterFields(registration);
        registration.Field("discountedProductId", &UIBaseIapDiscountedProduct::_discountedProductId)
            .Field("discountedWidgets", &UIBaseIapDiscountedProduct::_discountedWidgets);
    }

private:
    std::string _discountedProductId;
    std::vector<platform::Ref<UIBaseIapDiscountProductWidget>> _discountedWidgets;
};

}  // namespace Quenby::Purchases::UI
