// The skin pictures by kind: a leader's own colours or the locked tint with its mark, a building's
// highlight dropped while hidden and restored when shown, and the card's picture left untinted
// when its template does not tint locked skins.
#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "skins/inventory/previews/SkinPreviewWidgets.h"
#include "skins/inventory/previews/UIMaskShape.h"
#include "skins/inventory/ui/InventoryUiFixture.h"
#include "skins/inventory/ui/UISkinVisualInventoryItemWidget.h"

namespace brevok::Inventory {
namespace {

// Builds bare preview widgets on the fixture's canvas, wires their parts by hand, then calls
// SetSkin, UpdateSelectedState or Hide and reads back colours, active flags and alpha. Red goes in
// through the palette and Locked as the tint argument, so the colour read back tells which input
// the widget used. The card test goes one level higher and checks what the card passes down to its
// building picture.
constexpr platform::Color Red{220, 40, 40, 255};
constexpr platform::Color Locked{60, 60, 70, 255};

class SkinPreviewWidgetsTest : public inventory_ui_testing::InventoryUiFixture {
protected:
    platform::GameObject& Node(const char* name, platform::GameObject* parent = nullptr) {
        return _scene.CreateObject(name, parent != nullptr ? parent : &_canvas.GetGameObject());
    }
    UIMaskShape& Shape(platform::GameObject& parent) {
        auto& shape = Node("shape", &parent).AddComponent<UIMaskShape>();
        // The highlight is a sibling of the shape, not its child, so the tests can check that it
        // is switched along with the shape.
        shape._highlight = Node("highlight", &parent);
        return shape;
    }
    Gameplays::ColorPalette RedPalette() {
        Gameplays::ColorPalette palette;
        // Only the area colour is set; the building cases below read it back as Red.
        palette.Area.Color = Red;
        return palette;
    }
};

TEST_F(SkinPreviewWidgetsTest, ALeaderIsDrawnInItsOwnColoursOrTheLockedTintWithItsMark) {
    platform::GameObject& root = Node("leader");
    auto& leader = root.AddComponent<UILeaderSkinPreviewWidget>();
    auto& image = Node("image", &root).AddComponent<platform::Image>();
    auto& dynamicImage = Node("dynamic", &root).AddComponent<platform::Image>();
    platform::GameObject& mark = Node("mark", &root);
    leader._previewImage = image;
    leader._dynamicPreviewImage = dynamicImage;
    leader._lockedMarkImage = mark;

    leader.SetSkin(_rig.Skin("chief"), RedPalette(), true, Locked);
    EXPECT_EQ(image.GetColor(), Locked);
    EXPECT_EQ(dynamicImage.GetColor(), Locked);
    EXPECT_TRUE(mark.ActiveSelf());

    // The same widget is reused, so this call has to undo the tint and the mark left by the locked
    // one. The palette is red, yet both images must come back white: a leader's picture takes no
    // palette tint.
    leader.SetSkin(_rig.Skin("chief"), RedPalette(), false, Locked);
    EXPECT_EQ(image.GetColor(), platform::Colors::White);
    EXPECT_EQ(dynamicImage.GetColor(), platform::Colors::White);
    EXPECT_FALSE(mark.ActiveSelf());
    EXPECT_TRUE(leader.IsShowing());
}

TEST_F(SkinPreviewWidgetsTest, HidingASelectedBuildingDropsItsHighlightAndShowingItRestoresIt) {
    platform::GameObject& root = Node("building");
    auto& building = root.AddComponent<UIBuildingSkinPreviewWidget>();
    building._canvasGroup = root.AddComponent<platform::CanvasGroup>();
    UIMaskShape& first = Shape(root);
    UIMaskShape& second = Shape(root);
    // Two shapes, so that switching just the first one would fail the test.
    building._maskingShapes = {first, second};

    building.UpdateSelectedState(true);
    EXPECT_FALSE(first.IsShapeEnabled()) << "not showing yet";

    // No second UpdateSelectedState call is made: the widget has to remember the selection it got
    // while hidden and apply it once a skin is shown.
    building.SetSkin(_rig.Skin("hut"), RedPalette(), false, Locked);
    EXPECT_TRUE(first.IsShapeEnabled());
    EXPECT_TRUE(second.IsShapeEnabled());
    EXPECT_TRUE(second._highlight->ActiveSelf());

    building.Hide();
    EXPECT_FALSE(first.IsShapeEnabled());
    EXPECT_FALSE(second._highlight->ActiveSelf());
    EXPECT_EQ(building._canvasGroup->Alpha(), 0.0f);

    // Hide must drop the highlight but keep the selection, or the shape would stay off here.
    building.SetSkin(_rig.Skin("hut"), RedPalette(), false, Locked);
    EXPECT_TRUE(first.IsShapeEnabled());
}

TEST_F(SkinPreviewWidgetsTest, ALockedSkinIsTintedOnlyWhereTheCardTintsLockedSkins) {
    struct Case {
        bool modifyLockedColor;
        bool locked;
        platform::Color drawn;
        bool lockedEffect;
    };
    // In the second case the skin is locked but the card does not tint, so the picture stays Red
    // and the locked effect stays off too: the flag governs both.
    const Case cases[] = {{true, true, Locked, true}, {false, true, Red, false}, {true, false, Red, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.modifyLockedColor) + " locked " + std::to_string(c.locked));
        platform::GameObject& root = Node("visual");
        auto& visual = root.AddComponent<UISkinVisualInventoryItemWidget>();
        platform::GameObject& buildingNode = Node("building", &root);
        auto& building = buildingNode.AddComponent<UIBuildingSkinPreviewWidget>();
        auto& image = Node("image", &buildingNode).AddComponent<platform::Image>();
        platform::GameObject& effect = Node("effect", &buildingNode);
        building._previewImage = image;
        building._lockedEffect = effect;
        visual._buildingSkinPreviewWidget = building;
        visual._modifyLockedColor = c.modifyLockedColor;

        // The building picture is the only one wired, so the skin has to be one that the card
        // draws as a building.
        visual.SetSkinVisual(&_rig.Skin("fort"), c.locked, RedPalette(), Locked);

        EXPECT_EQ(image.GetColor(), c.drawn);
        EXPECT_EQ(effect.ActiveSelf(), c.lockedEffect);
    }
}

}  // namespace
}  // namespace brevok::Inventory
