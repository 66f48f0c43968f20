/*
 * Keeps the item's sale data and pushes it into whichever texts and widgets are assigned. Both
 * Setup overloads store their values before UpdateTexts, which reads the fields and not the
 * arguments. Presses travel the other way, from the button through the subscription made in Awake
 * to ButtonClicked.
 */
#include "economy/store/ui/UIStoreItem.h"

#include <utility>

#include "economy/currencies/CurrencyHelper.h"
#include "economy/store/ui/UIStoreItemBadgeWidget.h"
#include "economy/store/ui/UIStoreItemStateWidget.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace brevok::Store {

void UIStoreItem::Register(platform::ComponentRegistry& registry) {
    auto registration = registry.Register<UIStoreItem>("UIStoreItem");
    RegisterFields(registration);
}

void UIStoreItem::Awake() {
    if (platform::Button* button = _button.Get()) {
        // Passing the item lets one listener serve several items and read the id and price from
        // the one pressed.
        _clicked = button->Clicked.Subscribe([this] { ButtonClicked.Invoke(*this); });
    }
}

void UIStoreItem::OnDestroy() {
    if (platform::Button* button = _button.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
}

// Leaves the quantity and the badge as they were; the quantity text is rewritten from the stored
// field.
void UIStoreItem::Setup(std::string id, int price) {
    _id = std::move(id);
    _price = price;
    UpdateTexts();
}

// Leaves the id unchanged, so an item set up this way keeps its registered or earlier one.
void UIStoreItem::Setup(int price, int quantity, EStoreItemBadgeType badgeType) {
    _price = price;
    _quantity = quantity;
    UpdateTexts();
    if (UIStoreItemBadgeWidget* badge = _badgeWidget.Get()) {
        badge->UpdateContent(badgeType);
    }
}

void UIStoreItem::SetLockedState(bool locked) {
    if (UIStoreItemStateWidget* state = _stateWidget.Get()) {
        state->UpdateLockedState(locked);
    }
}

// Sets the button directly; if the state widget refers to the same button, the later of this call
// and SetLockedState decides.
void UIStoreItem::SetButtonInteractable(bool interactable) {
    if (platform::Button* button = _button.Get()) {
        button->SetInteractable(interactable);
    }
}

void UIStoreItem::UpdateTexts() {
    // The price is a plain number; the quantity groups its thousands.
    if (platform::Text* price = _priceText.Get()) {
        price->SetText(std::to_string(_price));
    }
    if (platform::Text* quantity = _quantityText.Get()) {
        quantity->SetText(Quenby::Currencies::CurrencyHelper::FormatPrice(_quantity));
    }
}

}  // namespace brevok::Store
