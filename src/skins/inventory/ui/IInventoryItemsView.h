// A view of inventory cards the screen talks to through one shape: the four card taps it relays,
// a refresh of every card it shows, and a look-up of the card showing a skin.
#pragma once

#include <cstdint>

#include "app/types/ECostType.h"
#include "platform/core/Event.h"
#include "skins/inventory/BaseUIInventoryItem.h"

namespace brevok::Inventory {

class IInventoryItemsView {
public:
    virtual ~IInventoryItemsView() = default;

    // Gives every card a fresh snapshot and puts them back in inventory order.
    virtual void UpdateItemsSkinData() = 0;
    // The card showing the skin now; false (card untouched) when none does.
    virtual bool TryGetItemBySkin(const Skins::BrevokSkin& skin, BaseUIInventoryItem*& card) const = 0;

    platform::Event<BaseUIInventoryItem&> ItemClicked;
    platform::Event<BaseUIInventoryItem&> ItemUpgradeClicked;
    platform::Event<BaseUIInventoryItem&, app::ECostType, std::int32_t> ItemRewardRequested;
    platform::Event<BaseUIInventoryItem&, app::ECostType, std::int32_t> ItemUnlockRequested;
};

}  // namespace brevok::Inventory
