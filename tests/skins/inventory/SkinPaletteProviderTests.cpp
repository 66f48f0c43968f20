// The palette a card draws its skin in: a colour's own, else the player's.
#include "skins/inventory/SkinPaletteProvider.h"

#include <gtest/gtest.h>

#include "platform/store/InMemorySettingsStore.h"
#include "skins/support/InventoryRig.h"
#include "support/LogCapture.h"

namespace brevok::Inventory {
namespace {

// Asks for the palette of no skin, of a skin that is not a colour and of two colour skins, and
// compares the base colours. The player's palette is blue in this new game, so only the red case
// can tell a skin's own palette from the player's.
TEST(SkinPaletteProviderTest, AColourSkinHasItsOwnPaletteAndAnyOtherSkinOrNoneThePlayers) {
    testing_support::LogCapture log;
    platform::InMemorySettingsStore store;
    skins_testing::InventoryRig rig(store);
    rig.Start();
    const auto& palettes = rig.Get<SkinPaletteProvider>();
    const platform::Color blue{0, 0, 255, 255};
    const platform::Color red{255, 0, 0, 255};
    const struct {
        const char* skin;
        platform::Color base;
    } cases[] = {{nullptr, blue}, {"scout", blue}, {"blue", blue}, {"red", red}};

    for (const auto& c : cases) {
        SCOPED_TRACE(c.skin != nullptr ? c.skin : "none");
        // A null pointer is a valid argument and stands for no skin.
        const Skins::BrevokSkin* skin = c.skin != nullptr ? &rig.Skin(c.skin) : nullptr;
        EXPECT_EQ(palettes.GetColorPaletteFor(skin).Base.Color, c.base);
    }
    // The two calls that take no skin must give the same blue that the null and scout cases fall
    // back to.
    EXPECT_EQ(palettes.GetPlayerColorPalette().Base.Color, blue);
    EXPECT_EQ(palettes.GetColorPalette(app::PlayerType::Player).Base.Color, blue);
}

}  // namespace
}  // namespace brevok::Inventory
