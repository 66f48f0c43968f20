/*
 * Decides at Start whether the button takes part at all, and if so turns its clicks into a popup
 * request.
 */
#include "skins/inventory/picker/UISkinsPickerDevButton.h"

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Popup.h"
#include "skins/debug/UISkinsDevButton.h"
#include "skins/inventory/IInventoryPopupSpawnService.h"

namespace brevok::Inventory {

void UISkinsPickerDevButton::Register(platform::ComponentRegistry& registry,
                                      platform::di::ComponentInjectors& injectors) {
    injectors.Register<UISkinsPickerDevButton>(registry, "UISkinsPickerDevButton");
}

void UISkinsPickerDevButton::Construct(IInventoryPopupSpawnService& popups, Skins::SkinsDevButtons* enabled) {
    _popups = &popups;
    // Only the marker's presence matters, so the pointer itself is not kept.
    _enabled = enabled != nullptr;
}

void UISkinsPickerDevButton::Start() {
    // Leaving here keeps _button empty, so OnDestroy has nothing to unsubscribe.
    if (!_enabled) {
        GetGameObject().SetActive(false);
        return;
    }
    _button = platform::Ref<platform::Button>(GetGameObject().GetComponent<platform::Button>());
    if (platform::Button* button = _button.Get()) {
        // The handler captures this, which is why OnDestroy has to remove it.
        _clicked = button->Clicked.Subscribe([this] { Press(); });
    }
}

void UISkinsPickerDevButton::OnDestroy() {
    if (platform::Button* button = _button.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
    _clicked = 0;
}

void UISkinsPickerDevButton::Press() {
    // The service may give no popup, and then the press does nothing.
    if (platform::Popup* popup = _popups->SpawnPopup(PopupName)) {
        popup->Show();
    }
}

}  // namespace brevok::Inventory
