// The old price and the discount of a product sold against a reference product: the reference's
// ISO-coded price text, and 1 - price / reference price in "discountTextFormat" (default "-{0:0%}", so
// 0.5 shows "-50%"). A reference priced 0 gives no discount: size 0, the size label left as it was.
// Fields: "discountPriceText", "discountSizeText" (optional), "discountTextFormat".
#pragma once

#include <string>

#include "monetization/purchases/ui/UIBaseIapProductWidget.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

namespace platform {
class ComponentRegistry;
}

namespace Quenby::Purchases::UI {

class UIDiscountIapItemWidget final : public UIBaseIapDiscountProductWidget {
public:
    static void Register(platform::ComponentRegistry& registry);

    // Writes the reference price and the discount; false for a reference priced 0.
    bool TryUpdateProductInfo(const ProductData& product, const ProductData& discounted) override;
    // The last discount's size, without its sign.
    [[nodiscard]] float DiscountSize() const { return _discountSize; }

private:
    platform::Ref<platform::Text> _discountPriceText;
    platform::Ref<platform::Text> _discountSizeText;
    std::string _discountTextFormat = "-{0:0%}";
    float _discountSize = 0.0f;
};

}  // namespace Quenby::Purchases::UI
