/*
 * Keeps the tutorial parameter equal to the id of the skin on a followed card. SetInventoryItem
 * swaps the card and applies its current skin; later changes arrive through the card's event. The
 * followed reference records where the subscription was made, so Unfollow detaches from that card.
 */
#include "skins/inventory/ui/UIInventoryTutorialButton.h"

#include "skins/inventory/ui/UIInventoryItem.h"

namespace brevok::Inventory {

void UIInventoryTutorialButton::Register(platform::ComponentRegistry& registry,
                                         platform::di::ComponentInjectors& injectors) {
    auto type = injectors.Register<UIInventoryTutorialButton>(registry, "UIInventoryTutorialButton");
    RegisterAppFields(type);
    type.Field("inventoryItem", &UIInventoryTutorialButton::_inventoryItem);
}

void UIInventoryTutorialButton::Awake() {
    if (UIInventoryItem* item = _inventoryItem.Get()) {
        SetInventoryItem(item);
    }
}

void UIInventoryTutorialButton::OnDestroy() {
    // The card's handler goes before the base class tears down, so no update arrives afterwards.
    Unfollow();
    UIAppTutorialButton::OnDestroy();
}

void UIInventoryTutorialButton::Unfollow() {
    if (UIInventoryItem* item = _followed.Get()) {
        item->SkinDataUpdated.Unsubscribe(_subscription);
    }
    _followed.Reset();
    _subscription = 0;
}

void UIInventoryTutorialButton::SetInventoryItem(UIInventoryItem* item) {
    Unfollow();
    _inventoryItem = platform::Ref<UIInventoryItem>(item);
    if (item == nullptr) {
        return;
    }
    _followed = platform::Ref<UIInventoryItem>(*item);
    _subscription =
        item->SkinDataUpdated.Subscribe([this](UIInventoryItem& card) { OnSkinDataUpdated(card); });
    // A card that already holds a skin is applied now instead of waiting for its next update.
    if (item->SkinData().Skin != nullptr) {
        OnSkinDataUpdated(*item);
    }
}

void UIInventoryTutorialButton::OnSkinDataUpdated(const UIInventoryItem& item) {
    // This must precede SetParameter: when the card goes from skin A to skin B, the fade has to
    // name A's highlight.
    if (Parameter().has_value() && IsHighlighted()) {
        FadeElement(Id(), Parameter());
    }
    const Skins::BrevokSkin* skin = item.SkinData().Skin;
    if (skin != nullptr) {
        SetParameter(ParameterView(skin->Id()));
    } else {
        SetParameter(std::nullopt);
    }
    if (IsActivated()) {
        HighlightElementIfNeeded();
    }
}

}  // namespace brevok::Inventory
