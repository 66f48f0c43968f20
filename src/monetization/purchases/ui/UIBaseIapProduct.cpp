#include "monetization/purchases/ui/UIBaseIapProduct.h"

#include "monetization/purchases/IPurchasesFacade.h"
#include "monetization/purchases/ui/UIBaseRewardPayoutItem.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace Quenby::Purchases::UI {

void UIBaseIapProduct::UpdateProductInfo(const IPurchasesFacade& purchases) {
    ProductData product;
    if (purchases.TryGetProduct(_productId, product)) {
        if (platform::Text* price = _priceText.Get()) {
            price->SetText(product.LocalizedPriceText);
        }
    }
    ProductPayoutsData payouts;
    if (!purchases.TryGetProductPayouts(_productId, payouts)) {
        return;
    }
    std::vector<UIBaseRewardPayoutItem*> free;
    for (const auto& ref : _payoutItems) {
        if (UIBaseRewardPayoutItem* item = ref.Get()) {
            item->ResetPayoutData();
            item->GetGameObject().SetActive(false);
            free.push_back(item);
        }
    }
    for (const ProductPayoutData& payout : payouts.Payouts) {
        for (auto line = free.begin(); line != free.end(); ++line) {
            if ((*line)->ContainsPayout(payout)) {
                (*line)->GetGameObject().SetActive(true);
                (*line)->SetPayoutData(payout);
                free.erase(line);
                break;
            }
        }
    }
}

}  // namespace Quenby::Purchases::UI
