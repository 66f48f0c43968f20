/*
 * Resolves the skin named by a payout and hands it to two child widgets, one for words and one for
 * the picture. Construct must supply the skin system and the palette provider before SetPayoutData
 * can do anything; until then that call returns without a log entry.
 */
#include "offers/ui/UISkinOfferContentPayoutItem.h"

#include "offers/ui/UISkinOfferHeaderWidget.h"
#include "offers/ui/UISkinOfferRewardWidget.h"
#include "platform/core/Log.h"
#include "skins/inventory/SkinPaletteProvider.h"
#include "skins/skin_system/BrevokSkin.h"
#include "skins/skin_system/SkinSystem.h"

namespace brevok::OfferSystem::UI {

void UISkinOfferContentPayoutItem::Register(platform::ComponentRegistry& registry,
                                            platform::di::ComponentInjectors& injectors) {
    auto registration = injectors.Register<UISkinOfferContentPayoutItem>(registry, "UISkinOfferContentPayoutItem");
    // Adds the base class's fields to the same registration, before this class's own.
    RegisterFields(registration);
    registration.Field("headerWidget", &UISkinOfferContentPayoutItem::_headerWidget)
        .Field("rewardWidget", &UISkinOfferContentPayoutItem::_rewardWidget);
}

void UISkinOfferContentPayoutItem::Construct(Quenby::SkinSystem::SkinSystem& skins,
                                             Inventory::SkinPaletteProvider& palettes) {
    _skinSystem = &skins;
    _skinPaletteProvider = &palettes;
}

void UISkinOfferContentPayoutItem::SetPayoutData(const Quenby::Purchases::ProductPayoutData& payout) {
    if (_skinSystem == nullptr || _skinPaletteProvider == nullptr) {
        return;
    }
    Quenby::SkinSystem::Skin* found = _skinSystem->TryGetSkinById(payout.Data);
    // The widgets are not touched on this path, so they keep what they showed before.
    if (found == nullptr) {
        platform::Log::Error("UISkinOfferContentPayoutItem", "SetPayoutData", "no skin of id '" + payout.Data + "'");
        return;
    }
    // Gives null for a skin of another class. That null is passed on as it is: the palette
    // provider is asked with it, and the header empties its texts.
    const auto* skin = dynamic_cast<const Skins::BrevokSkin*>(found);
    const Gameplays::ColorPalette palette = _skinPaletteProvider->GetColorPaletteFor(skin);
    // Each widget is optional; one that is not set does not hold back the other.
    if (UISkinOfferHeaderWidget* header = _headerWidget.Get()) {
        header->SetSkin(skin);
    }
    if (UISkinOfferRewardWidget* reward = _rewardWidget.Get()) {
        reward->SetSkin(skin, palette);
    }
}

}  // namespace brevok::OfferSystem::UI
