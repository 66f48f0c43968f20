/*
 * Checks how anchors, pivot, position and size place a rectangle, and how that result follows the
 * transform, the parent, the canvas and the safe area. Most tests build a few nodes under the
 * fixture's 1080 by 1920 canvas, whose centre is (540, 960), change one property and compare world
 * rectangles with numbers worked out by hand. Many read the result without calling UpdateLayout,
 * because these values must be right at once.
 */
#include <gtest/gtest.h>

#include <glm/common.hpp>

#include "UiTestSupport.h"

namespace platform {
namespace {

class RectTransformTest : public ui_tests::UiFixture {};

// The inputs come first and the expected rectangle last. The size is the span of the anchors plus
// sizeDelta; the pivot's share of that size lies to the left of and below the anchored point.
struct RectCase {
    const char* name;
    glm::vec2 anchorMin;
    glm::vec2 anchorMax;
    glm::vec2 pivot;
    glm::vec2 anchoredPosition;
    glm::vec2 sizeDelta;
    // Expected world rectangle (screen pixels) inside a 400x200 parent whose
    // bottom-left corner is at (100, 300).
    glm::vec2 min;
    glm::vec2 size;
};

// For "left half" the anchors span 200 by 200, and the delta of -10 makes it 190 by 200. The pivot
// is at x = 100 + 10 = 110 and, being on the left edge, is also the minimum. In y it is at 400,
// and half the height below that gives 300.
const RectCase rectCases[] = {
    {"centred fixed size",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {100, 50},
     {250, 375},
     {100, 50}},
    {"offset from centre",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {20, -10},
     {100, 50},
     {270, 365},
     {100, 50}},
    {"bottom-left pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50}, {300, 400}, {100, 50}},
    {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 50}, {400, 450}, {100, 50}},
    {"full stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 300}, {400, 200}},
    {"stretch with inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {110, 320}, {380, 160}},
    {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {100, 470}, {400, 30}},
    {"left half", {0, 0}, {0.5f, 1}, {0, 0.5f}, {10, 0}, {-10, 0}, {110, 300}, {190, 200}},
};

TEST_F(RectTransformTest, AnchorsPivotPositionAndSizePlaceTheRectangle) {
    // Anchors and pivot at zero make the position the bottom-left corner itself, so the parent
    // starts at (100, 300).
    GameObject& parent = Node(Root(), "parent", {0, 0}, {0, 0}, {100, 300}, {400, 200}, {0, 0});
    GameObject& child = Node(parent, "child");
    RectTransform& rect = RectTransform::Of(child);
    // One child serves all cases. Each sets all its properties anew, so nothing carries over from
    // the case before.
    for (const RectCase& test : rectCases) {
        SCOPED_TRACE(test.name);
        rect.SetAnchors(test.anchorMin, test.anchorMax);
        rect.SetPivot(test.pivot);
        rect.SetSizeDelta(test.sizeDelta);
        rect.SetAnchoredPosition(test.anchoredPosition);

        const Rect world = rect.WorldRect();

        EXPECT_NEAR(world.min.x, test.min.x, 1e-3f);
        EXPECT_NEAR(world.min.y, test.min.y, 1e-3f);
        EXPECT_NEAR(world.size.x, test.size.x, 1e-3f);
        EXPECT_NEAR(world.size.y, test.size.y, 1e-3f);
        // Nothing is scaled here, so the local size equals the one in the world.
        EXPECT_NEAR(rect.Size().x, test.size.x, 1e-3f);
    }
}

TEST_F(RectTransformTest, CornersFollowRotationAndScaleOfTheTransform) {
    GameObject& node = Node(Root(), "node", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50});
    // In degrees and counterclockwise: the scaled corner (-100, -50) turns to (50, -100).
    node.GetTransform().SetLocalRotation(90.0f);
    node.GetTransform().SetLocalScale({2.0f, 2.0f});

    const auto corners = RectTransform::Of(node).WorldCorners();

    // Bottom-left (-50,-25) scaled by 2 and turned a quarter: (50, -100) around the centre.
    EXPECT_NEAR(corners[0].x, 540.0f + 50.0f, 1e-3f);
    EXPECT_NEAR(corners[0].y, 960.0f - 100.0f, 1e-3f);
    // Turned and scaled, the node reaches 50 to each side and 100 up and down. This point lies
    // inside, and the next would lie inside only if the rotation were ignored.
    EXPECT_TRUE(RectTransform::Of(node).ContainsWorldPoint({540.0f + 40.0f, 960.0f + 90.0f}));
    EXPECT_FALSE(RectTransform::Of(node).ContainsWorldPoint({540.0f + 90.0f, 960.0f + 40.0f}));
}

TEST_F(RectTransformTest, ResizingAParentMovesStretchedChildrenAtOnce) {
    GameObject& parent = Node(Root(), "parent", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
    GameObject& child = Node(parent, "child", {1, 1}, {1, 1}, {0, 0}, {10, 10}, {1, 1});

    RectTransform::Of(parent).SetSizeDelta({400, 200});

    // The parent's right edge moves from 640 to 740, and the child hangs on that corner with its
    // own. No layout runs in between.
    EXPECT_NEAR(RectTransform::Of(child).WorldRect().Max().x, 540.0f + 200.0f, 1e-3f);
}

TEST_F(RectTransformTest, ReParentedNodesFindTheirNewRectangleAndCanvas) {
    GameObject& narrow = Node(Root(), "narrow", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    GameObject& child = Node(narrow, "child", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    GameObject& grandchild = Node(child, "grandchild", {0, 0}, {1, 1}, {0, 0}, {-10, 0});
    Canvas& other = _ui.CreateCanvas(_scene, "Other", 1);
    GameObject& wide = Node(other.GetGameObject(), "wide", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 100});
    ASSERT_EQ(Canvas::Of(grandchild), &_canvas);
    // Reading size and canvas before the move matters: a value remembered from here and not
    // renewed would show up below. The width is 100 - 10 = 90.
    EXPECT_NEAR(RectTransform::Of(grandchild).Size().x, 90.0f, 1e-3f);

    child.SetParent(&wide, false);

    // The grandchild was not moved itself, only its parent; its width must still follow the new
    // ancestor, 300 - 10 = 290.
    EXPECT_NEAR(RectTransform::Of(grandchild).Size().x, 290.0f, 1e-3f);
    EXPECT_EQ(Canvas::Of(grandchild), &other);
    EXPECT_EQ(UiSystem::Of(grandchild), &_ui);
    // Removes the canvas component while the nodes below it live on, so they must stop finding
    // both the canvas and the UI system.
    DestroyImmediate(other);
    EXPECT_EQ(Canvas::Of(grandchild), nullptr);
    EXPECT_EQ(UiSystem::Of(grandchild), nullptr);
}

TEST_F(RectTransformTest, AMoveMadeOnTheTransformBecomesTheAnchoredPosition) {
    GameObject& node = Node(Root(), "node", {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10}, {50, 50});

    node.GetTransform().SetPosition(ui_tests::UiFixture::Screen({100.0f, -40.0f}));

    EXPECT_EQ(RectTransform::Of(node).AnchoredPosition(), glm::vec2(100.0f, -40.0f));
    // A layout pass must keep the new place and not restore the old position of {10, 10}: 540 +
    // 100 = 640.
    _ui.UpdateLayout();
    EXPECT_NEAR(RectTransform::Of(node).WorldRect().Center().x, 640.0f, 1e-3f);
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAndPlaceOnAxis) {
    GameObject& parent = Node(Root(), "parent", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 100});
    GameObject& child = Node(parent, "child", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    RectTransform& rect = RectTransform::Of(child);

    rect.SetSizeWithCurrentAnchors(RectAxis::Horizontal, 120.0f);
    EXPECT_NEAR(rect.Size().x, 120.0f, 1e-3f);
    // The anchors still span the parent's 300, so a width of 120 needs a delta of 120 - 300 =
    // -180.
    EXPECT_NEAR(rect.SizeDelta().x, -180.0f, 1e-3f);

    // On the vertical axis the offset counts downwards from the parent's top edge, although world
    // y grows upwards.
    rect.PlaceOnAxis(RectAxis::Vertical, 20.0f, 30.0f);
    const Rect world = rect.WorldRect();
    // 20 down from the parent's top edge (y = 960 + 50), 30 tall.
    EXPECT_NEAR(world.Max().y, 1010.0f - 20.0f, 1e-3f);
    EXPECT_NEAR(world.size.y, 30.0f, 1e-3f);
}

struct ScaleCase {
    glm::vec2 screen;
    float match;
    float scale;
};

TEST_F(RectTransformTest, CanvasScalesTheReferenceResolutionToTheScreen) {
    // Match 0 follows the width, 1 the height, and values between blend the two as powers. A
    // screen of 2160 by 1920 has the ratios 2 and 1, so 0.5 gives the square root of 2, not 1.5.
    const ScaleCase cases[] = {
        {{1080, 1920}, 0.0f, 1.0f},
        {{540, 960}, 0.0f, 0.5f},
        {{540, 960}, 1.0f, 0.5f},
        {{2160, 1920}, 0.0f, 2.0f},
        {{2160, 1920}, 1.0f, 1.0f},
        {{2160, 1920}, 0.5f, std::sqrt(2.0f)},
        {{1080, 3840}, 0.5f, std::sqrt(2.0f)},
    };
    for (const ScaleCase& test : cases) {
        _canvas.SetMatchWidthOrHeight(test.match);
        _canvas.FitToScreen(test.screen);

        EXPECT_NEAR(_canvas.ScaleFactor(), test.scale, 1e-4f);
        // Whatever the scale, the canvas in its own units times the scale must cover the screen
        // exactly.
        EXPECT_NEAR(_canvas.Size().x * test.scale, test.screen.x, 1e-2f);
        const Rect world = RectTransform::Of(Root()).WorldRect();
        EXPECT_NEAR(world.min.x, 0.0f, 1e-2f);
        EXPECT_NEAR(world.Max().y, test.screen.y, 1e-2f);
    }
}

TEST_F(RectTransformTest, SafeAreaAnchorsToTheSafeRectangle) {
    GameObject& area = Node(Root(), "safe");
    area.AddComponent<SafeArea>();
    // The second pair is a size, not a corner: from y = 100 a height of 1720 ends at 1820, which
    // leaves 100 free at both ends of the screen.
    _ui.SetSafeArea(Rect{{0.0f, 100.0f}, {1080.0f, 1720.0f}});

    _ui.UpdateLayout();

    const Rect world = RectTransform::Of(area).WorldRect();
    EXPECT_NEAR(world.min.y, 100.0f, 1e-3f);
    EXPECT_NEAR(world.Max().y, 1820.0f, 1e-3f);
    EXPECT_NEAR(world.size.x, 1080.0f, 1e-3f);
}

}  // namespace
}  // namespace platform
