/*
 * Fills the old price and discount labels from a pair of catalogue products, keeping the last
 * discount's size for callers to read.
 */
#include "monetization/purchases/ui/UIDiscountIapItemWidget.h"

#include <cmath>

#include "monetization/purchases/ui/NumberPattern.h"
#include "platform/scene/ComponentRegistry.h"

namespace Quenby::Purchases::UI {

void UIDiscountIapItemWidget::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIDiscountIapItemWidget>("UIDiscountIapItemWidget")
        .Field("discountPriceText", &UIDiscountIapItemWidget::_discountPriceText)
        .Field("discountSizeText", &UIDiscountIapItemWidget::_discountSizeText)
        .Field("discountTextFormat", &UIDiscountIapItemWidget::_discountTextFormat);
}

bool UIDiscountIapItemWidget::TryUpdateProductInfo(const ProductData& product,
                                                   const ProductData& discounted) {
    if (platform::Text* price = _discountPriceText.Get()) {
        price->SetText(discounted.PriceText);
    }
    // The negated test also turns away a negative or NaN price, not just 0, before the division.
    // The reference price text has been written by then.
    if (!(discounted.Price > 0.0)) {
        _discountSize = 0.0f;
        return false;
    }
    // A price of 5 against 10 gives 0.5. The label receives the signed value, while the stored
    // size drops the sign.
    const auto value = static_cast<float>(1.0 - product.Price / discounted.Price);
    _discountSize = std::abs(value);
    if (platform::Text* size = _discountSizeText.Get()) {
        size->SetText(FormatNumberPattern(_discountTextFormat, value));
    }
    return true;
}

}  // namespace Quenby::Purchases::UI
