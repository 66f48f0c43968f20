/*
 * Takes the button's handler at wake and drops it at destruction; a tap runs through that handler,
 * which updates the seen state before the public event goes out. Visibility goes to the container
 * view when there is one and otherwise to the whole object, while a separate flag remembers the
 * last request. Construct supplies the seen-state controller, and a tap without it still raises
 * the event.
 */
#include "skins/inventory/ui/UIInventoryColorPanelController.h"

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/View.h"
#include "skins/inventory/InventorySeenStateController.h"
#include "skins/inventory/ui/InventoryNotifierUpdater.h"

namespace brevok::Inventory {

void UIInventoryColorPanelController::Register(platform::ComponentRegistry& registry,
                                               platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIInventoryColorPanelController>(registry, "UIInventoryColorPanelController")
        .Field("button", &UIInventoryColorPanelController::_button)
        .Field("notifierUpdater", &UIInventoryColorPanelController::_notifierUpdater)
        .Field("buttonContainer", &UIInventoryColorPanelController::_buttonContainer);
}

void UIInventoryColorPanelController::Construct(InventorySeenStateController& inventorySeenStateController) {
    _inventorySeenStateController = &inventorySeenStateController;
}

void UIInventoryColorPanelController::Show() {
    // The flag starts true and records the last call to Show or Hide, not what the view is
    // currently displaying.
    _shown = true;
    if (platform::View* container = _buttonContainer.Get()) {
        container->Show();
    } else {
        GetGameObject().SetActive(true);
    }
}

void UIInventoryColorPanelController::Hide() {
    _shown = false;
    if (platform::View* container = _buttonContainer.Get()) {
        container->Hide();
    } else {
        GetGameObject().SetActive(false);
    }
}

bool UIInventoryColorPanelController::IsShown() const { return _shown; }

void UIInventoryColorPanelController::Awake() {
    if (_button.Get() == nullptr) {
        // Written back to the field so that OnDestroy unsubscribes from the same button that is
        // subscribed here.
        _button = platform::Ref<platform::Button>(GetGameObject().GetComponent<platform::Button>());
    }
    if (platform::Button* button = _button.Get()) {
        _clicked = button->Clicked.Subscribe([this] { OnClick(); });
    }
}

void UIInventoryColorPanelController::OnDestroy() {
    if (platform::Button* button = _button.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
    _clicked = 0;
}

void UIInventoryColorPanelController::OnClick() {
    InventoryNotifierUpdater* notifier = _notifierUpdater.Get();
    // Without a notifier or a seen-state controller only the marking is skipped.
    if (notifier != nullptr && _inventorySeenStateController != nullptr) {
        for (const std::string& id : notifier->TabIds()) {
            _inventorySeenStateController->SetTabSeen(id, true);
        }
    }
    // Raised last, so listeners run after the tabs have been marked as seen.
    Clicked.Invoke();
}

}  // namespace brevok::Inventory
