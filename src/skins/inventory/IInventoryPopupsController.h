// Opens the inventory's popups for a skin. Until the info popup exists the bound answer opens
// nothing (NoInventoryPopupsController).
#pragma once

#include "platform/di/Inject.h"

namespace brevok::Skins {
class BrevokSkin;
}

namespace brevok::Inventory {

class IInventoryPopupsController {
public:
    virtual ~IInventoryPopupsController() = default;
    // Opens the skin's info popup, fire and forget.
    virtual void ShowSkinInfoPopup(const Skins::BrevokSkin& skin) = 0;
};

class NoInventoryPopupsController final : public IInventoryPopupsController {
public:
    using Interfaces = platform::di::Interfaces<IInventoryPopupsController>;
    void ShowSkinInfoPopup(const Skins::BrevokSkin&) override {}
};

}  // namespace brevok::Inventory
