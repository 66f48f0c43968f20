// Opens a popup of the menu's registry by name with its components injected, for the inventory's
// own popups (the colour panel); the composition adapts the menu's popup spawner to it.
#pragma once

#include <string_view>

namespace platform {
class Popup;
}

namespace brevok::Inventory {

class IInventoryPopupSpawnService {
public:
    virtual ~IInventoryPopupSpawnService() = default;
    // A new popup, not shown yet; null for an unknown name.
    virtual platform::Popup* SpawnPopup(std::string_view popupName) = 0;
};

}  // namespace brevok::Inventory
