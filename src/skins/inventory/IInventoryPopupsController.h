// Opens the inventory's popups for a skin: its info popup, and the mini shop when an upgrade lacks a
// resource (InventoryPopupsController).
#pragma once

#include "platform/di/Inject.h"
#include "skins/inventory/SkinData.h"

namespace brevok::Skins {
class BrevokSkin;
}

namespace brevok::Inventory {

class IInventoryPopupsController {
public:
    virtual ~IInventoryPopupsController() = default;
    // Opens the skin's info popup, fire and forget.
    virtual void ShowSkinInfoPopup(const Skins::BrevokSkin& skin) = 0;
    // Offers what the upgrade of the snapshot lacks, fire and forget.
    virtual void TryShowMiniShopForUpgrade(const SkinData& data) = 0;
};

}  // namespace brevok::Inventory
