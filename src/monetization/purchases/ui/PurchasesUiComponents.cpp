#include "monetization/purchases/ui/PurchasesUiComponents.h"

#include "monetization/purchases/ui/UIQuantityRewardPayoutItem.h"

namespace Quenby::Purchases::UI {

void RegisterPurchasesUiComponents(platform::ComponentRegistry& registry) {
    UIQuantityRewardPayoutItem::Register(registry);
}

}  // namespace Quenby::Purchases::UI
