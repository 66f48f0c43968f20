// What the inventory model needs of a skin card: the snapshot it shows and a way to show a fresh
// one. The inventory screen's card derives from it; the items controller keeps the selected card
// as a weak reference, so a card destroyed with its screen is simply no longer selected.
#pragma once

#include "platform/scene/Component.h"
#include "skins/inventory/SkinData.h"

namespace brevok::Inventory {

class BaseUIInventoryItem : public platform::Component {
public:
    // The snapshot the card shows now.
    [[nodiscard]] virtual const Inventory::SkinData& SkinData() const = 0;
    // Shows a freshly built snapshot of the card's skin.
    virtual void SetSkinData(const Inventory::SkinData& data) = 0;
};

}  // namespace brevok::Inventory
