// A starter pack: a non-consumable product store item that locks once owned (its button takes no
// presses and its locked elements show). Fields: those of UIProductStoreItem and "stateWidget".
#pragma once

#include "economy/store/ui/UIProductStoreItem.h"
#include "economy/store/ui/UIStoreItemStateWidget.h"

namespace brevok::Store {

class UIStarterPackProductStoreItem final : public UIProductStoreItem {
public:
    static void Register(platform::ComponentRegistry& registry);

    [[nodiscard]] bool IsPurchased() const { return _isNonConsumablePurchased; }
    // Keeps whether the product is owned and locks or unlocks the widget by it.
    void UpdateContentState(bool owned);

private:
    platform::Ref<UIStoreItemStateWidget> _stateWidget;
    bool _isNonConsumablePurchased = false;
};

}  // namespace brevok::Store
