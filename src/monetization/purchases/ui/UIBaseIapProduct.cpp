/*
 * Pushes catalogue data into the linked widgets through two independent lookups, so a product
 * without payouts still gets its texts and price.
 */
#include "monetization/purchases/ui/UIBaseIapProduct.h"

#include "monetization/purchases/IPurchasesFacade.h"

namespace Quenby::Purchases::UI {

void UIBaseIapProduct::UpdateProductInfo(const IPurchasesFacade& purchases) {
    ProductData product;
    if (purchases.TryGetProduct(_productId, product)) {
        for (const auto& ref : _widgets) {
            // Unset references are skipped, and the widget's result is ignored so that one showing
            // nothing does not stop the rest.
            if (UIBaseIapProductWidget* widget = ref.Get()) {
                widget->TryUpdateProductInfo(product);
            }
        }
    }
    ProductPayoutsData payouts;
    if (purchases.TryGetProductPayouts(_productId, payouts)) {
        for (const auto& ref : _payoutsWidgets) {
            if (UIRewardsPayoutsWidget* widget = ref.Get()) {
                widget->SetPayouts(payouts);
            }
        }
    }
}

}  // namespace Quenby::Purchases::UI
