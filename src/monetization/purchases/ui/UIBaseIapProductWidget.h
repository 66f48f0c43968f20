// A part of a product widget that shows what the catalog says of the product (texts, price).
#pragma once

#include "monetization/purchases/PurchaseRecords.h"
#include "platform/scene/Component.h"

namespace Quenby::Purchases::UI {

class UIBaseIapProductWidget : public platform::Component {
public:
    // Shows product; false when the widget showed nothing of it.
    virtual bool TryUpdateProductInfo(const ProductData& product) = 0;
};

// A part of a discounted product widget that compares the product with its reference product.
class UIBaseIapDiscountProductWidget : public platform::Component {
public:
    // Shows product against the reference product discounted; false when it showed nothing.
    virtual bool TryUpdateProductInfo(const ProductData& product, const ProductData& discounted) = 0;
};

}  // namespace Quenby::Purchases::UI
