/*
 * Prints a payout's quantity through FormatNumberPattern; with the default format 2.5 shows as
 * "3".
 */
#include "monetization/purchases/ui/UIQuantityRewardPayoutItem.h"

#include "monetization/purchases/ui/NumberPattern.h"
#include "platform/ui/Text.h"

namespace Quenby::Purchases::UI {

void UIQuantityRewardPayoutItem::Register(platform::ComponentRegistry& registry) {
    auto registration = registry.Register<UIQuantityRewardPayoutItem>("UIQuantityRewardPayoutItem");
    RegisterFields(registration);
}

// The base's empty ResetPayoutData is kept, so the old text stays in the label until the next
// payout overwrites it.
void UIQuantityRewardPayoutItem::SetPayoutData(const ProductPayoutData& payout) {
    if (platform::Text* text = _rewardsAmountText.Get()) {
        text->SetText(FormatNumberPattern(_rewardsFormat, payout.Quantity));
    }
}

}  // namespace Quenby::Purchases::UI
