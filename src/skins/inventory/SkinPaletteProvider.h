// The colour palette a skin is drawn in on cards and previews: a colour skin's own palette under
// the current style, the player's current palette for any other skin (and for none), and any
// owner's palette from the skins manager.
#pragma once

#include "app/types/PlayerType.h"
#include "battle/stats/ColorPalette.h"
#include "platform/di/Inject.h"

namespace brevok::Skins {
class BrevokSkin;
class SkinsManager;
}  // namespace brevok::Skins

namespace brevok::Inventory {

class SkinPaletteProvider final {
public:
    using Inject = platform::di::Inject<Skins::SkinsManager&>;
    explicit SkinPaletteProvider(Skins::SkinsManager& skinsManager) : _skinsManager(skinsManager) {}
    SkinPaletteProvider(const SkinPaletteProvider&) = delete;
    SkinPaletteProvider& operator=(const SkinPaletteProvider&) = delete;

    // A colour skin's palette under the current style; the player's palette otherwise and for null.
    [[nodiscard]] Gameplays::ColorPalette GetColorPaletteFor(const Skins::BrevokSkin* skin) const;
    // The palette of the player's current colour.
    [[nodiscard]] Gameplays::ColorPalette GetPlayerColorPalette() const;
    // The palette of the owner's colour record.
    [[nodiscard]] Gameplays::ColorPalette GetColorPalette(app::PlayerType owner) const;

private:
    Skins::SkinsManager& _skinsManager;
};

}  // namespace brevok::Inventory
