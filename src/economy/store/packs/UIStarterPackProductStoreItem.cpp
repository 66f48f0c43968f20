/*
 * Registers the starter pack widget and records ownership, passing it on to the widget that shows
 * the lock.
 */
#include "economy/store/packs/UIStarterPackProductStoreItem.h"

#include "platform/ui/Button.h"

namespace brevok::Store {

void UIStarterPackProductStoreItem::Register(platform::ComponentRegistry& registry) {
    auto registration = registry.Register<UIStarterPackProductStoreItem>("UIStarterPackProductStoreItem");
    RegisterFields(registration);
    registration.Field("stateWidget", &UIStarterPackProductStoreItem::_stateWidget);
}

void UIStarterPackProductStoreItem::UpdateContentState(bool owned) {
    // Kept outside the check below, so IsPurchased answers correctly even when no state widget is
    // assigned.
    _isNonConsumablePurchased = owned;
    if (UIStoreItemStateWidget* state = _stateWidget.Get()) {
        state->UpdateLockedState(owned);
    }
}

}  // namespace brevok::Store
