/*
 * Merges the card events of several views into one set of events. Add stores each view with the
 * four subscription ids it received, and Remove and Clear hand those same ids back before the
 * entry goes. Refreshes and searches walk the entries in insertion order, so when two views show
 * the same skin the earlier one answers.
 */
#include "skins/inventory/ui/UIInventoryItemsViewGroup.h"

#include <algorithm>

namespace brevok::Inventory {

void UIInventoryItemsViewGroup::Add(IInventoryItemsView* view) {
    if (view == nullptr || std::any_of(_itemsViews.begin(), _itemsViews.end(),
                                       [view](const Entry& entry) { return entry.view == view; })) {
        return;
    }
    Entry entry;
    entry.view = view;
    // The handlers capture this group, so they must be gone before it is; the destructor's Clear
    // sees to that.
    entry.clicked =
        view->ItemClicked.Subscribe([this](BaseUIInventoryItem& card) { ItemClicked.Invoke(card); });
    entry.upgradeClicked = view->ItemUpgradeClicked.Subscribe(
        [this](BaseUIInventoryItem& card) { ItemUpgradeClicked.Invoke(card); });
    entry.rewardRequested = view->ItemRewardRequested.Subscribe(
        [this](BaseUIInventoryItem& card, app::ECostType type, std::int32_t cost) {
            ItemRewardRequested.Invoke(card, type, cost);
        });
    entry.unlockRequested = view->ItemUnlockRequested.Subscribe(
        [this](BaseUIInventoryItem& card, app::ECostType type, std::int32_t cost) {
            ItemUnlockRequested.Invoke(card, type, cost);
        });
    _itemsViews.push_back(entry);
}

void UIInventoryItemsViewGroup::Remove(IInventoryItemsView* view) {
    auto found = std::find_if(_itemsViews.begin(), _itemsViews.end(),
                              [view](const Entry& entry) { return entry.view == view; });
    if (found == _itemsViews.end()) {
        return;
    }
    // Detach before erasing: the ids live in the entry, and the view is dereferenced, so it must
    // still exist here.
    Unsubscribe(*found);
    _itemsViews.erase(found);
}

void UIInventoryItemsViewGroup::Clear() {
    while (!_itemsViews.empty()) {
        Unsubscribe(_itemsViews.back());
        _itemsViews.pop_back();
    }
}

void UIInventoryItemsViewGroup::UpdateItemsSkinData() {
    for (const Entry& entry : _itemsViews) {
        entry.view->UpdateItemsSkinData();
    }
}

bool UIInventoryItemsViewGroup::TryGetItemBySkin(const Skins::BrevokSkin& skin,
                                                 BaseUIInventoryItem*& card) const {
    // The search stops at the first view that returns true; a group without views returns false
    // and leaves card untouched.
    return std::any_of(_itemsViews.begin(), _itemsViews.end(),
                       [&](const Entry& entry) { return entry.view->TryGetItemBySkin(skin, card); });
}

void UIInventoryItemsViewGroup::Unsubscribe(const Entry& entry) {
    entry.view->ItemClicked.Unsubscribe(entry.clicked);
    entry.view->ItemUpgradeClicked.Unsubscribe(entry.upgradeClicked);
    entry.view->ItemRewardRequested.Unsubscribe(entry.rewardRequested);
    entry.view->ItemUnlockRequested.Unsubscribe(entry.unlockRequested);
}

}  // namespace brevok::Inventory
