/*
 * Registers the offer popup's product view under its own name, with the inherited fields.
 */
#include "offers/ui/UIIapOfferProduct.h"

namespace brevok::OfferSystem::UI {

void UIIapOfferProduct::Register(platform::ComponentRegistry& registry) {
    auto registration = registry.Register<UIIapOfferProduct>("UIIapOfferProduct");
    RegisterFields(registration);
}

}  // namespace brevok::OfferSystem::UI
