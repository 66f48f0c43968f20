// What the inventory needs of a skin card: the snapshot it shows, a way to show a fresh one, the
// set-up with a snapshot and its palette when a grid binds the card to a cell, and the four taps
// the grid relays. The inventory screen's card derives from it; the items controller keeps the
// selected card as a weak reference, so a card destroyed with its screen is simply no longer
// selected.
#pragma once

#include <cstdint>

#include "app/types/ECostType.h"
#include "battle/stats/ColorPalette.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "skins/inventory/SkinData.h"

namespace brevok::Inventory {

class BaseUIInventoryItem : public platform::Component {
public:
    // The snapshot the card shows now.
    [[nodiscard]] virtual const Inventory::SkinData& SkinData() const = 0;
    // Shows a freshly built snapshot of the card's skin.
    virtual void SetSkinData(const Inventory::SkinData& data) = 0;
    // Shows a snapshot of a skin (maybe another than before) in the palette; a grid calls it each
    // time it binds the card to a cell, so it should not allocate once the card has been shown.
    virtual void Setup(const Inventory::SkinData& data, const Gameplays::ColorPalette& palette) = 0;

    // The card was tapped.
    platform::Event<BaseUIInventoryItem&> Clicked;
    // The card's upgrade button was tapped.
    platform::Event<BaseUIInventoryItem&> UpgradeClicked;
    // A reward button paid the upgrade's currency part: how, and its price.
    platform::Event<BaseUIInventoryItem&, app::ECostType, std::int32_t> RewardRequested;
    // An unlock button was tapped: how the unlock is paid, and its price.
    platform::Event<BaseUIInventoryItem&, app::ECostType, std::int32_t> UnlockRequested;
};

}  // namespace brevok::Inventory
