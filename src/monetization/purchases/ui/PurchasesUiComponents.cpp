/*
 * Passes one registry to the Register of each concrete purchase widget, which adds its type under
 * its template name together with its fields. The shared base classes get no entry here; their
 * fields come in through the derived types' RegisterFields.
 */
#include "monetization/purchases/ui/PurchasesUiComponents.h"

#include "monetization/purchases/ui/UIContainsRewardPayoutItem.h"
#include "monetization/purchases/ui/UIDiscountIapItemWidget.h"
#include "monetization/purchases/ui/UIIAPProduct.h"
#include "monetization/purchases/ui/UIInfoIapItemWidget.h"
#include "monetization/purchases/ui/UIQuantityRewardPayoutItem.h"
#include "monetization/purchases/ui/UIRewardsPayoutsWidget.h"

namespace Quenby::Purchases::UI {

void RegisterPurchasesUiComponents(platform::ComponentRegistry& registry) {
    UIIAPProduct::Register(registry);
    UIIAPDiscountedProduct::Register(registry);
    UIInfoIapItemWidget::Register(registry);
    UIDiscountIapItemWidget::Register(registry);
    UIRewardsPayoutsWidget::Register(registry);
    UIContainsRewardPayoutItem::Register(registry);
    UIQuantityRewardPayoutItem::Register(registry);
}

}  // namespace Quenby::Purchases::UI
