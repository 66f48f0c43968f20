/*
 * Extends the base update with a second pass that needs two catalogue lookups, one for the product
 * and one for its reference.
 */
#include "monetization/purchases/ui/UIBaseIapDiscountedProduct.h"

#include "monetization/purchases/IPurchasesFacade.h"

namespace Quenby::Purchases::UI {

void UIBaseIapDiscountedProduct::UpdateProductInfo(const IPurchasesFacade& purchases) {
    UIBaseIapProduct::UpdateProductInfo(purchases);
    ProductData product;
    ProductData discounted;
    // If either lookup fails, the discount widgets keep what they showed, while the base's widgets
    // have already been updated above.
    if (!purchases.TryGetProduct(ProductId(), product) ||
        !purchases.TryGetProduct(_discountedProductId, discounted)) {
        return;
    }
    for (const auto& ref : _discountedWidgets) {
        if (UIBaseIapDiscountProductWidget* widget = ref.Get()) {
            widget->TryUpdateProductInfo(product, discounted);
        }
    }
}

}  // namespace Quenby::Purchases::UI
