/*
 * Checks what the UI hands to the renderer by running frames and reading back the recorded draw
 * commands, not pixels. A test builds a small tree, runs a frame and compares the kind, place,
 * size, colour or sprite part of the commands in drawing order. Plain boxes are placed by their
 * lower left corner and sprites by their centre, so the expected positions differ between the two.
 * Nothing appears in the commands until a frame has run after a change.
 */
#include <gtest/gtest.h>

#include <vector>

#include <SDL2/SDL.h>

#include "UiTestSupport.h"
#include "support/AllocationCounter.h"

namespace platform {
namespace {

class UiDrawTest : public ui_tests::UiFixture {
protected:
    // The UI's commands of the last frame, back to front.
    std::vector<DrawCommand> UiCommands() {
        std::vector<DrawCommand> found;
        // The draw order holds indices into the command array, so walking the array directly would
        // not give back to front. The result holds copies, but a style index in them still refers
        // to the last frame's tables.
        const FrameCommands& frame = _draw.LastFrame();
        for (std::uint32_t index : frame.drawOrder) {
            if (frame.commands[index].layer == _ui.Layer()) {
                found.push_back(frame.commands[index]);
            }
        }
        return found;
    }

    // The surface goes to the texture store and is not freed here. Its pixels are never filled,
    // since the tests only look at sizes and source rectangles.
    Sprite MakeSprite(int width, int height) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        return _textures.WholeSprite(_textures.Adopt(surface, "test/sprite"));
    }
};

TEST_F(UiDrawTest, TheUiIsDrawnInScreenSpaceAfterTheWorld) {
    // Defined before the first frame, and so drawn under the UI; the next test defines a layer
    // after a frame has run and gets the opposite.
    _layers.Define("World");
    ImageAt(Root(), "panel", {0, 0}, {100, 100});
    _stepper.Loop().Add(FramePhase::Late, [this] {
        DrawStyle world;
        world.layer = _layers.Find("World");
        _draw.DrawCircle({0, 0}, 1.0f, world);
    });

    Frame();

    const FrameCommands& frame = _draw.LastFrame();
    ASSERT_EQ(frame.drawOrder.size(), 2u);
    EXPECT_EQ(frame.commands[frame.drawOrder[0]].kind, DrawKind::Circle);
    const DrawCommand& panel = frame.commands[frame.drawOrder[1]];
    EXPECT_EQ(panel.layer, _ui.Layer());
    EXPECT_EQ(panel.space, DrawSpace::Screen);
    // The box is centred on 540, 960 and 100 wide, which puts its corner at 490, 910.
    EXPECT_EQ(panel.position, glm::vec2(490.0f, 910.0f));
    EXPECT_EQ(panel.size, glm::vec2(100.0f, 100.0f));
}

TEST_F(UiDrawTest, ALayerDefinedAfterTheUiIsReportedOnce) {
    ui_tests::LogCapture log;
    Frame();

    _layers.Define("LateEffects");
    // Two frames see the late layer, but only one warning may be logged.
    Frame(2);

    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_TRUE(log.AnyWarningContains("draws over the UI: LateEffects"));
}

TEST_F(UiDrawTest, CanvasesDrawBySortOrderAndTreesParentFirst) {
    // Made before the other images and still drawn last, because its sort order of 5 decides and
    // not the order of creation. The red values 1, 2 and 3 tell the images apart in the commands.
    Canvas& top = _ui.CreateCanvas(_scene, "Top", 5);
    ImageAt(top.GetGameObject(), "top", {0, 0}, {10, 10}).SetColor(Color{1, 0, 0, 255});
    Image& parent = ImageAt(Root(), "parent", {0, 0}, {30, 30});
    parent.SetColor(Color{2, 0, 0, 255});
    ImageAt(parent.GetGameObject(), "child", {0, 0}, {20, 20}).SetColor(Color{3, 0, 0, 255});

    Frame();

    const auto commands = UiCommands();
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].color.r, 2);
    EXPECT_EQ(commands[1].color.r, 3);
    EXPECT_EQ(commands[2].color.r, 1);
    EXPECT_EQ(commands[2].order, 5);
}

TEST_F(UiDrawTest, GroupsFadeTheirSubtreeAndHiddenThingsAreNotDrawn) {
    GameObject& panel = Node(Root(), "panel");
    auto& group = panel.AddComponent<CanvasGroup>();
    // 255 * 0.5 = 127.5 is rounded up to the 128 expected below.
    group.SetAlpha(0.5f);
    Image& faded = ImageAt(panel, "faded", {0, 0}, {10, 10});
    ImageAt(panel, "clear", {0, 0}, {10, 10}).SetAlpha(0.0f);
    ImageAt(panel, "off", {0, 0}, {10, 10}).GetGameObject().SetActive(false);
    GameObject& ignoring = Node(panel, "ignoring");
    // Leaves this subtree out of the panel's fade, so its image keeps the full 255.
    ignoring.AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
    ImageAt(ignoring, "full", {0, 0}, {10, 10});

    Frame();

    const auto commands = UiCommands();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].color.a, 128);
    EXPECT_EQ(commands[1].color.a, 255);
    (void)faded;
}

TEST_F(UiDrawTest, MasksClipImagesAndTheirSprites) {
    // The mask spans 490..590 across and 910..1010 up. The image called "outside" starts 275 right
    // of the centre, past the mask's edge at 50, so it gives no command at all.
    GameObject& mask = Node(Root(), "mask", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    mask.AddComponent<RectMask>();
    Image& plain = ImageAt(mask, "plain", {50, 0}, {100, 40});
    Image& picture = ImageAt(mask, "picture", {0, 75}, {200, 100});
    picture.SetSprite(MakeSprite(64, 32));
    ImageAt(mask, "outside", {300, 0}, {50, 50});

    Frame();

    const auto commands = UiCommands();
    ASSERT_EQ(commands.size(), 2u);
    // The plain box keeps its left half.
    EXPECT_EQ(commands[0].kind, DrawKind::RoundedRect);
    EXPECT_NEAR(commands[0].position.x, 540.0f, 1e-3f);
    EXPECT_NEAR(commands[0].size.x, 50.0f, 1e-3f);
    // The picture (25..125 above the centre) keeps its middle half across and its lower quarter up.
    EXPECT_EQ(commands[1].kind, DrawKind::Sprite);
    EXPECT_NEAR(commands[1].size.x, 100.0f, 1e-3f);
    EXPECT_NEAR(commands[1].size.y, 25.0f, 1e-3f);
    // Source rows count from the top, so the lower quarter of 32 rows starts at 24 and is 8 high.
    // Across, the middle half of 64 pixels starts at 16 and is 32 wide.
    EXPECT_EQ(commands[1].sprite.source, (PixelRect{16, 24, 32, 8}));
    (void)plain;
}

// Origin 0 fills from the left or the bottom, origin 1 from the right or the top. A quarter from
// the right starts at 490 + 75 = 565, and half from the top starts at 910 + 50 = 960.
TEST_F(UiDrawTest, FillsCutTheImageFromTheirOrigin) {
    struct Case {
        ImageFillMethod method;
        int origin;
        float amount;
        glm::vec2 position;
        glm::vec2 size;
    };
    const Case cases[] = {
        {ImageFillMethod::Horizontal, 0, 0.25f, {490, 910}, {25, 100}},
        {ImageFillMethod::Horizontal, 1, 0.25f, {565, 910}, {25, 100}},
        {ImageFillMethod::Vertical, 0, 0.5f, {490, 910}, {100, 50}},
        {ImageFillMethod::Vertical, 1, 0.5f, {490, 960}, {100, 50}},
    };
    Image& bar = ImageAt(Root(), "bar", {0, 0}, {100, 100});
    for (const Case& test : cases) {
        bar.SetFillMethod(test.method);
        bar.SetFillOrigin(test.origin);
        bar.SetFillAmount(test.amount);

        Frame();

        const auto commands = UiCommands();
        ASSERT_EQ(commands.size(), 1u);
        EXPECT_EQ(commands[0].position, test.position);
        EXPECT_EQ(commands[0].size, test.size);
    }
}

TEST_F(UiDrawTest, AFilledSpritesPartStaysInsideTheSprite) {
    // 32 pixels filled to 3.5 / 32 from the bottom: 3.5 pixels from y 28.5, whose rounded position
    // (29) and rounded size (4) would reach pixel 33.
    Image& bar = ImageAt(Root(), "bar", {0, 0}, {100, 100});
    bar.SetSprite(MakeSprite(32, 32));
    bar.SetFillMethod(ImageFillMethod::Vertical);
    bar.SetFillAmount(3.5f / 32.0f);

    Frame();

    const auto commands = UiCommands();
    ASSERT_EQ(commands.size(), 1u);
    const PixelRect& source = commands[0].sprite.source;
    EXPECT_LE(source.y + source.h, 32);
    // Rounding the two edges instead of start and size gives 29 and 32, hence a height of 3.
    EXPECT_EQ(source, (PixelRect{0, 29, 32, 3}));
}

// The amount also picks the kind of command: a part of the circle is a stroke, a full one is a
// plain circle, and zero gives no command.
TEST_F(UiDrawTest, RadialFillDrawsAPieAndEmptyFillsDrawNothing) {
    Image& dial = ImageAt(Root(), "dial", {0, 0}, {100, 100});
    dial.SetFillMethod(ImageFillMethod::Radial);

    dial.SetFillAmount(0.3f);
    Frame();
    ASSERT_EQ(UiCommands().size(), 1u);
    EXPECT_EQ(UiCommands()[0].kind, DrawKind::Stroke);
    dial.SetFillAmount(1.0f);
    Frame();
    EXPECT_EQ(UiCommands()[0].kind, DrawKind::Circle);
    dial.SetFillAmount(0.0f);
    Frame();
    EXPECT_TRUE(UiCommands().empty());
}

TEST_F(UiDrawTest, TextsScaleWithTheCanvasAndAreCulledByMasks) {
    // Half of 1080 x 1920, so the canvas scales by 0.5: font size 60 becomes 30 and the width of
    // 400 becomes 200.
    _draw.MainCamera().SetScreenSize({540.0f, 960.0f});
    Text& title = Node(Root(), "title", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 100}).AddComponent<Text>();
    title.SetText("Brevok");
    title.SetFontSize(60.0f);
    GameObject& mask = Node(Root(), "mask", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 400}, {100, 100});
    mask.AddComponent<RectMask>();
    // Sits 200 above the middle of a mask that reaches only 50 up, so the whole text is out of
    // view and must be dropped.
    Node(mask, "gone", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 200}, {100, 50})
        .AddComponent<Text>()
        .SetText("hidden");

    Frame();

    const auto commands = UiCommands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].kind, DrawKind::Text);
    EXPECT_NEAR(_draw.LastFrame().textStyles[commands[0].style].size, 30.0f, 1e-4f);
    EXPECT_NEAR(commands[0].size.x, 200.0f, 1e-3f);
}

TEST_F(UiDrawTest, AHoleMaskLeavesTheHoleClear) {
    Image& target = ImageAt(Root(), "target", {0, 0}, {100, 100});
    GameObject& overlay = Node(Root(), "overlay", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto& hole = overlay.AddComponent<HoleMask>();
    hole.SetTarget(&target.GetRectTransform());
    hole.SetSoftness(8.0f);

    Frame();

    const auto commands = UiCommands();
    // Command 0 is the target image itself and the overlay's strips follow it; more than five
    // commands are needed because index 5 is read below.
    ASSERT_GT(commands.size(), 5u);
    const glm::vec2 centre(540.0f, 960.0f);
    for (std::size_t i = 1; i < commands.size(); ++i) {
        // Strips are sprites, placed by their centres.
        EXPECT_EQ(commands[i].kind, DrawKind::Sprite);
        const Rect rect{commands[i].position - commands[i].size * 0.5f, commands[i].size};
        // The probe point lies 40 right of the centre, 10 inside the target's edge and so further
        // in than the softness of 8.
        EXPECT_FALSE(rect.Contains(centre + glm::vec2(40.0f, 0.0f))) << i;
    }
    // The outermost strips are the full colour, the band next to the hole the faintest.
    EXPECT_EQ(commands[1].color.a, hole.GetColor().a);
    EXPECT_LT(commands[5].color.a, hole.GetColor().a);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// Builds a busy scene with a prefab view, a grid of twelve cells in four columns and localized
// labels, then counts heap allocations over five frames. Buffers may grow during the first ten
// frames, but not after that.
TEST_F(UiDrawTest, AWarmedUpUiFrameAllocatesNothing) {
    if (!testing_support::AllocationCounter::Supported()) {
        GTEST_SKIP() << "allocation counting needs a sanitizer build";
    }
    _ui.GetLocalization().LoadFolder(Assets::DefaultRoot() / "ui/test/localization");
    ASSERT_NE(_ui.Instantiate("ui/test/view_main", Root()), nullptr);
    GameObject& group = Node(Root(), "grid", {0, 0}, {1, 0}, {0, 200}, {0, 400}, {0.5f, 0});
    group.AddComponent<GridLayoutGroup>().SetConstraint(GridConstraint::FixedColumnCount, 4);
    for (int i = 0; i < 12; ++i) {
        Image& cell = ImageAt(group, "cell", {0, 0}, {10, 10});
        Node(cell.GetGameObject(), "label", {0, 0}, {1, 1}, {0, 0}, {0, 0})
            .AddComponent<Text>()
            .SetTerm("Menu/Play");
    }
    // No release is ever pushed, so the pointer stays down while the allocations are counted.
    _input.Push({InputEventKind::Down, 0, Screen({0, 0})});
    Frame(10);

    testing_support::AllocationCounter counter;
    counter.Start();
    Frame(5);
    // Stopped before the check, so that what the test framework allocates is not counted.
    const std::size_t allocations = counter.Stop();

    EXPECT_EQ(allocations, 0u);
}

}  // namespace
}  // namespace platform
