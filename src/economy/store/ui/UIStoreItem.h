// An item of the store sold for a currency: its id, price and quantity, written into its texts,
// with an optional badge and locked look; a press of its button raises ButtonClicked with the item.
// Derived items register these fields through RegisterFields: "id", "quantity", "price", "button",
// "priceText", "quantityText", "stateWidget", "badgeWidget" (the texts and widgets optional).
#pragma once

#include <string>

#include "economy/store/EStoreItemBadgeType.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace brevok::Store {

class UIStoreItemBadgeWidget;
class UIStoreItemStateWidget;

class UIStoreItem : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    [[nodiscard]] const std::string& Id() const { return _id; }
    [[nodiscard]] int Quantity() const { return _quantity; }
    [[nodiscard]] int Price() const { return _price; }

    // Sells the item under id for price and writes the texts.
    virtual void Setup(std::string id, int price);
    // Sells quantity for price, writes the texts and shows badgeType on the badge widget if there is one.
    void Setup(int price, int quantity, EStoreItemBadgeType badgeType);
    // Locks or unlocks the item's look and button through its state widget; nothing without one.
    virtual void SetLockedState(bool locked);
    void SetButtonInteractable(bool interactable);

    // Raised with the item when its button is pressed.
    platform::Event<UIStoreItem&> ButtonClicked;

protected:
    template <class T>
    static void RegisterFields(platform::ComponentRegistration<T>& registration) {
        registration.Field("id", &UIStoreItem::_id)
            .Field("quantity", &UIStoreItem::_quantity)
            .Field("price", &UIStoreItem::_price)
            .Field("button", &UIStoreItem::_button)
            .Field("priceText", &UIStoreItem::_priceText)
            .Field("quantityText", &UIStoreItem::_quantityText)
            .Field("stateWidget", &UIStoreItem::_stateWidget)
            .Field("badgeWidget", &UIStoreItem::_badgeWidget);
    }

    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateTexts();

    std::string _id;
    int _quantity = 0;
    int _price = 0;
    platform::Ref<platform::Button> _button;
    platform::Ref<platform::Text> _priceText;
    platform::Ref<platform::Text> _quantityText;
    platform::Ref<UIStoreItemStateWidget> _stateWidget;
    platform::Ref<UIStoreItemBadgeWidget> _badgeWidget;
    platform::SubscriptionId _clicked = 0;
};

}  // namespace brevok::Store
