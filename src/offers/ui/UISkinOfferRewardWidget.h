// The skin of a skin offer, as a picture: the skin drawn unlocked in the palette given. Field:
// "skinVisualWidget" (a UISkinVisualInventoryItemWidget).
#pragma once

#include "battle/stats/ColorPalette.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
}
namespace brevok::Skins {
class BrevokSkin;
}
namespace brevok::Inventory {
class UISkinVisualInventoryItemWidget;
}

namespace brevok::OfferSystem::UI {

class UISkinOfferRewardWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    // Null or a skin of another class shows nothing.
    void SetSkin(const Skins::BrevokSkin* skin, const Gameplays::ColorPalette& palette);

private:
    platform::Ref<Inventory::UISkinVisualInventoryItemWidget> _skinVisualWidget;
};

}  // namespace brevok::OfferSystem::UI
