// The bottom menu as the inventory's popups use it: the not-enough popup's store button switches it
// to the store tab at once. The composition adapts the menu's tabs controller to it.
#pragma once

namespace brevok::Inventory {

class IInventoryBottomMenu {
public:
    virtual ~IInventoryBottomMenu() = default;
    // Makes the store the current tab and switches to it now.
    virtual void SwitchToStore() = 0;
};

}  // namespace brevok::Inventory
