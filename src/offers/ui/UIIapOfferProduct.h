// The product view of an offer popup: the popup's group view sets which product it sells and
// refreshes it. Its price, text and payout widgets are the product view's usual ones. Fields: those
// of UIBaseIapProduct ("productId" is overwritten by the offer's product).
#pragma once

#include "monetization/purchases/ui/UIBaseIapProduct.h"

namespace brevok::OfferSystem::UI {

class UIIapOfferProduct final : public Quenby::Purchases::UI::UIBaseIapProduct {
public:
    static void Register(platform::ComponentRegistry& registry);
};

}  // namespace brevok::OfferSystem::UI
