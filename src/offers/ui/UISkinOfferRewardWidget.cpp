/*
 * Passes a skin and its palette on to the visual widget, and does nothing when that widget is not
 * set.
 */
#include "offers/ui/UISkinOfferRewardWidget.h"

#include "platform/scene/ComponentRegistry.h"
#include "skins/inventory/ui/UISkinVisualInventoryItemWidget.h"
#include "skins/skin_system/BrevokSkin.h"

namespace brevok::OfferSystem::UI {

void UISkinOfferRewardWidget::Register(platform::ComponentRegistry& registry) {
    registry.Register<UISkinOfferRewardWidget>("UISkinOfferRewardWidget")
        .Field("skinVisualWidget", &UISkinOfferRewardWidget::_skinVisualWidget);
}

void UISkinOfferRewardWidget::SetSkin(const Skins::BrevokSkin* skin, const Gameplays::ColorPalette& palette) {
    if (Inventory::UISkinVisualInventoryItemWidget* visual = _skinVisualWidget.Get()) {
        // The false asks for the unlocked look, as the offer shows the skin as a reward and not by
        // what the player owns.
        visual->SetSkinVisual(skin, false, palette);
    }
}

}  // namespace brevok::OfferSystem::UI
