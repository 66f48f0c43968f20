// The popup shown when an upgrade lacks fragments and no mini shop offers them: the skin's card and
// one way out, the store. ShowAsync answers true when the player chose the store (the bottom menu
// then switches to the store tab at once and the popup hides); closing the popup otherwise cancels
// the wait, and a second ShowAsync cancels the first. Fields: popup (its own Popup when not set),
// inventoryItem (a UIInventoryItem card), goToStoreButton. Main thread only.
#pragma once

#include <optional>

#include "battle/stats/ColorPalette.h"
#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "skins/inventory/SkinData.h"

namespace platform {
class Button;
class Popup;
}  // namespace platform

namespace brevok::Inventory {

class IInventoryBottomMenu;
class UIInventoryItem;

class UINotEnoughResourcesPopup final : public platform::Component {
public:
    static constexpr const char* POPUP_NAME = "UINotEnoughResourcesPopup";

    void Construct(IInventoryBottomMenu& bottomMenuTabsController) {
        _bottomMenuTabsController = &bottomMenuTabsController;
    }

    // Shows the card and waits: true for the store; canceled when the popup hides without it.
    platform::Task<bool> ShowAsync(const SkinData& data, const Gameplays::ColorPalette& palette);

    platform::Ref<platform::Popup> _uiPopup;
    platform::Ref<UIInventoryItem> _inventoryItem;
    platform::Ref<platform::Button> _goToStoreButton;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ResolvePopup();
    void Subscribe();
    void OnGoToStoreClicked();
    void OnHideStarted();

    IInventoryBottomMenu* _bottomMenuTabsController = nullptr;
    std::optional<platform::TaskCompletionSource<bool>> _showCS;
    bool _subscribed = false;
    platform::SubscriptionId _hideStarted = 0;
    platform::SubscriptionId _storeClicked = 0;
};

}  // namespace brevok::Inventory
