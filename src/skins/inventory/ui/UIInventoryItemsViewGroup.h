// The inventory views the screen treats as one (the main grid, the colour popup's grid): it relays
// the four card taps of every view it holds and refreshes and searches them in the order added.
// It holds the views, not owns them: a view is removed before it is destroyed. Main thread only.
#pragma once

#include <vector>

#include "skins/inventory/ui/IInventoryItemsView.h"

namespace brevok::Inventory {

class UIInventoryItemsViewGroup final {
public:
    UIInventoryItemsViewGroup() = default;
    ~UIInventoryItemsViewGroup() { Clear(); }
    UIInventoryItemsViewGroup(const UIInventoryItemsViewGroup&) = delete;
    UIInventoryItemsViewGroup& operator=(const UIInventoryItemsViewGroup&) = delete;

    // Adds the view and relays its taps; a null view or one already held is ignored.
    void Add(IInventoryItemsView* view);
    // Stops relaying the view and drops it; a view not held is ignored.
    void Remove(IInventoryItemsView* view);
    // Removes every view, the last added first.
    void Clear();
    // Refreshes the views in order.
    void UpdateItemsSkinData();
    // The first card showing the skin, asking the views in order.
    bool TryGetItemBySkin(const Skins::BrevokSkin& skin, BaseUIInventoryItem*& card) const;
    [[nodiscard]] int Count() const { return static_cast<int>(_itemsViews.size()); }

    platform::Event<BaseUIInventoryItem&> ItemClicked;
    platform::Event<BaseUIInventoryItem&> ItemUpgradeClicked;
    platform::Event<BaseUIInventoryItem&, app::ECostType, std::int32_t> ItemRewardRequested;
    platform::Event<BaseUIInventoryItem&, app::ECostType, std::int32_t> ItemUnlockRequested;

private:
    struct Entry {
        IInventoryItemsView* view = nullptr;
        platform::SubscriptionId clicked = 0;
        platform::SubscriptionId upgradeClicked = 0;
        platform::SubscriptionId rewardRequested = 0;
        platform::SubscriptionId unlockRequested = 0;
    };

    static void Unsubscribe(const Entry& entry);

    std::vector<Entry> _itemsViews;
};

}  // namespace brevok::Inventory
