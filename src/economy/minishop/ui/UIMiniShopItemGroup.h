// The popup's picture of the resource and its amount: of "items" (UIMiniShopItem, each with its
// "itemType") only the one of the popup's item type shows (ignoring case), and "itemsAmount" gets the
// amount as its "VALUE" parameter in plain digits. Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Text;
}

namespace brevok::MiniShop {

class UIMiniShopItem final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);
    // Shows this picture exactly when itemType is its own; answers whether it shows.
    bool TryActivate(std::string_view itemType);

private:
    std::string _itemType;
};

class UIMiniShopItemGroup final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    void Setup(std::string_view itemType, int amount) {
        SetupItem(itemType);
        SetupAmount(amount);
    }
    void SetupItem(std::string_view itemType);
    void SetupAmount(int amount);

private:
    std::vector<platform::Ref<UIMiniShopItem>> _items;
    platform::Ref<platform::Text> _itemsAmount;
};

}  // namespace brevok::MiniShop
