/*
 * Opens a popup with one skin's card and turns the way it ends into a bool task. ShowAsync creates
 * the pending result, and the two handlers finish it: the store click with true, the start of
 * hiding with a cancel. Whichever comes first wins, since both use the TrySet calls.
 */
#include "skins/inventory/info/UINotEnoughResourcesPopup.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Popup.h"
#include "skins/inventory/IInventoryBottomMenu.h"
#include "skins/inventory/ui/UIInventoryItem.h"

namespace brevok::Inventory {

void UINotEnoughResourcesPopup::ResolvePopup() {
    if (_uiPopup.Get() == nullptr) {
        _uiPopup = platform::Ref<platform::Popup>(GetGameObject().GetComponent<platform::Popup>());
    }
}

void UINotEnoughResourcesPopup::Subscribe() {
    // Subscribe runs from both Awake and ShowAsync, in either order; the flag stops a second
    // subscription, which would overwrite the ids OnDestroy needs.
    if (_subscribed) {
        return;
    }
    _subscribed = true;
    ResolvePopup();
    if (platform::Popup* popup = _uiPopup.Get()) {
        _hideStarted = popup->HideStarted.Subscribe([this] { OnHideStarted(); });
    }
    if (platform::Button* button = _goToStoreButton.Get()) {
        _storeClicked = button->Clicked.Subscribe([this] { OnGoToStoreClicked(); });
    }
}

void UINotEnoughResourcesPopup::Awake() {
    Subscribe();
}

void UINotEnoughResourcesPopup::OnDestroy() {
    if (platform::Popup* popup = _uiPopup.Get()) {
        popup->HideStarted.Unsubscribe(_hideStarted);
    }
    if (platform::Button* button = _goToStoreButton.Get()) {
        button->Clicked.Unsubscribe(_storeClicked);
    }
    // A caller still waiting when the popup is destroyed gets a cancel instead of a task that
    // never ends.
    if (_showCS) {
        _showCS->TrySetCanceled();
    }
}

platform::Task<bool> UINotEnoughResourcesPopup::ShowAsync(const SkinData& data,
                                                          const Gameplays::ColorPalette& palette) {
    if (_showCS) {
        _showCS->TrySetCanceled();
    }
    _showCS.emplace();
    platform::Task<bool> task = _showCS->Task();
    // Subscribed before the show, so a popup spawned inactive still hears its own hide.
    Subscribe();
    if (UIInventoryItem* card = _inventoryItem.Get()) {
        card->Setup(data, palette);
    }
    if (platform::Popup* popup = _uiPopup.Get()) {
        popup->Show();
    }
    return task;
}

void UINotEnoughResourcesPopup::OnGoToStoreClicked() {
    // The result is set before Hide, because hiding leads to OnHideStarted, whose cancel would
    // otherwise end the wait first; after true it changes nothing.
    if (_showCS) {
        _showCS->TrySetResult(true);
    }
    if (_bottomMenuTabsController != nullptr) {
        _bottomMenuTabsController->SwitchToStore();
    }
    if (platform::Popup* popup = _uiPopup.Get()) {
        popup->Hide();
    }
}

void UINotEnoughResourcesPopup::OnHideStarted() {
    if (_showCS) {
        _showCS->TrySetCanceled();
    }
}

}  // namespace brevok::Inventory
