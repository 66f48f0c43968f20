/*
 * Registers the line with the base's payout fields first and its own "container" added to the same
 * registration.
 */
#include "monetization/purchases/ui/UIContainsRewardPayoutItem.h"

namespace Quenby::Purchases::UI {

void UIContainsRewardPayoutItem::Register(platform::ComponentRegistry& registry) {
    auto registration = registry.Register<UIContainsRewardPayoutItem>("UIContainsRewardPayoutItem");
    RegisterFields(registration);
    registration.Field("container", &UIContainsRewardPayoutItem::_container);
}

}  // namespace Quenby::Purchases::UI
