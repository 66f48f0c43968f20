/*
 * Picks the palette by the skin's runtime type and asks the skins manager at each call, keeping no
 * palette of its own.
 */
#include "skins/inventory/SkinPaletteProvider.h"

#include "skins/manager/SkinsManager.h"
#include "skins/skin_system/BrevokSkin.h"

namespace brevok::Inventory {

Gameplays::ColorPalette SkinPaletteProvider::GetColorPaletteFor(const Skins::BrevokSkin* skin) const {
    // dynamic_cast turns a null pointer into null, so a missing skin needs no check of its own.
    if (const auto* color = dynamic_cast<const Skins::ColorSkin*>(skin)) {
        return _skinsManager.GetColorBySkin(*color);
    }
    return GetPlayerColorPalette();
}

Gameplays::ColorPalette SkinPaletteProvider::GetPlayerColorPalette() const {
    return _skinsManager.GetPlayerColor();
}

Gameplays::ColorPalette SkinPaletteProvider::GetColorPalette(app::PlayerType owner) const {
    return _skinsManager.GetColorDataByPlayer(owner).ColorPalette;
}

}  // namespace brevok::Inventory
