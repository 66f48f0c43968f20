/*
 * Ties the button's Clicked event to the inherited click handler from Awake until OnDestroy, with
 * the subscription id kept in between.
 */
#include "economy/store/ui/UIProductStoreItem.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"

namespace brevok::Store {

void UIProductStoreItem::Register(platform::ComponentRegistry& registry) {
    auto registration = registry.Register<UIProductStoreItem>("UIProductStoreItem");
    RegisterFields(registration);
}

void UIProductStoreItem::Awake() {
    if (platform::Button* button = _button.Get()) {
        _clicked = button->Clicked.Subscribe([this] { OnButtonClicked(); });
    }
}

void UIProductStoreItem::OnDestroy() {
    // The handler captures this, so it must not outlive the component; a button that no longer
    // resolves is skipped.
    if (platform::Button* button = _button.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
}

}  // namespace brevok::Store
