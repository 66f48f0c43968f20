/*
 * Switches each listed picture on or off by its own type and writes the amount into a text
 * parameter. The two steps are separate, so a changed amount can be written without touching the
 * pictures.
 */
#include "economy/minishop/ui/UIMiniShopItemGroup.h"

#include "platform/core/Text.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace brevok::MiniShop {

void UIMiniShopItem::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIMiniShopItem>("UIMiniShopItem").Field("itemType", &UIMiniShopItem::_itemType);
}

bool UIMiniShopItem::TryActivate(std::string_view itemType) {
    const bool shows = platform::EqualsIgnoringCase(_itemType, itemType);
    GetGameObject().SetActive(shows);
    return shows;
}

void UIMiniShopItemGroup::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIMiniShopItemGroup>("UIMiniShopItemGroup")
        .Field("items", &UIMiniShopItemGroup::_items)
        .Field("itemsAmount", &UIMiniShopItemGroup::_itemsAmount);
}

void UIMiniShopItemGroup::SetupItem(std::string_view itemType) {
    for (auto& item : _items) {
        // Empty slots are skipped. The loop runs on after a match because the remaining pictures
        // still have to be switched off.
        if (UIMiniShopItem* picture = item.Get()) {
            picture->TryActivate(itemType);
        }
    }
}

void UIMiniShopItemGroup::SetupAmount(int amount) {
    if (platform::Text* text = _itemsAmount.Get()) {
        text->SetParameter("VALUE", std::to_string(amount));
    }
}

}  // namespace brevok::MiniShop
