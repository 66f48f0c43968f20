/*
 * Tests the helpers that scroll a view to a child: the snap position calculation, the instant
 * jump, the animated routine and a routine that refreshes a layout. Positions are normalised, with
 * 1 at the top of the content and 0 at the bottom. The calculation is first tested on plain
 * numbers, the routine on a recorded list of positions, and then both on a real scroll view.
 * Routines run on a Host component and advance as frames are stepped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../../platform/ui/UiTestSupport.h"
#include "app/components/UIScrollRectExtensions.h"
#include "platform/scene/Scene.h"
#include "support/FrameStepper.h"

namespace app {
namespace {

// The position is 1 - (-viewport / 2 - childY) / (content - viewport), clamped to 0..1. A child at
// -500 gives 1 - 450 / 900 = 0.5, and one at 200 gives about 1.28, which becomes 1. When the
// content is no taller than the viewport the divisor is zero or negative, and the answer is 1.
TEST(UIScrollRectExtensionsTest, SnapPositionStaysInsideTheRange) {
    struct Case {
        float childY;
        float content;
        float viewport;
        float expected;
    };
    const Case cases[] = {
        {-50.0f, 1000.0f, 100.0f, 1.0f},    // near the top: 1 - (-50 + 50) / 900
        {-950.0f, 1000.0f, 100.0f, 0.0f},   // at the bottom
        {-500.0f, 1000.0f, 100.0f, 0.5f},   // in the middle
        {200.0f, 1000.0f, 100.0f, 1.0f},    // above the content: clamped
        {-5000.0f, 1000.0f, 100.0f, 0.0f},  // far below: clamped
        {-50.0f, 100.0f, 100.0f, 1.0f},     // content as tall as the viewport
        {-50.0f, 80.0f, 100.0f, 1.0f},      // shorter content
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(UIScrollRectExtensions::GetSnapToVerticalPositionToBringChildIntoView(c.childY, c.content,
                                                                                          c.viewport),
                    c.expected, 1e-5f)
            << c.childY << " " << c.content << " " << c.viewport;
    }
    // With 900 units of scroll range, the raw value leaves 0..1 below -1050 and above -150, so the
    // sweep crosses both clamps.
    for (float y = -2000.0f; y <= 500.0f; y += 37.0f) {
        float position =
            UIScrollRectExtensions::GetSnapToVerticalPositionToBringChildIntoView(y, 1200.0f, 300.0f);
        EXPECT_GE(position, 0.0f);
        EXPECT_LE(position, 1.0f);
    }
}

// An empty component whose only use is to start routines.
class Host final : public platform::Component {};

class ScrollRoutineTest : public ::testing::Test {
protected:
    testing_support::FrameStepper _stepper;
    platform::SceneManager _scenes{_stepper.Loop()};
    platform::Scene& _scene = _scenes.CreateScene("ui");
    Host& _host = _scene.CreateObject("scroll").AddComponent<Host>();
    std::vector<float> _positions;
    bool _ended = false;
};

TEST_F(ScrollRoutineTest, ZeroDurationReachesTheTargetAtOnceAndEndsNextFrame) {
    _host.StartRoutine(UIScrollRectExtensions::ScrollToVerticalPositionAnimatedRoutine(
                           _stepper.Clock(), 1.0f, 0.25f, 0.0f, [this](float p) { _positions.push_back(p); }),
                       [this] { _ended = true; });

    // StartRoutine runs the routine up to its first wait before it returns, so the target is
    // already recorded here. The end callback comes only with the next frame.
    EXPECT_EQ(_positions, std::vector<float>{0.25f});
    EXPECT_FALSE(_ended);
    _stepper.Step(1, 0.1);
    EXPECT_TRUE(_ended);
    EXPECT_EQ(_positions.back(), 0.25f);
}

TEST_F(ScrollRoutineTest, MovesEvenlyAndEndsExactlyOnTheTarget) {
    // The first move happens inside StartRoutine and uses the current frame's length. Without this
    // step the recorded positions would not begin at 0.25 and continue with 0.5, 0.75 and 1.
    _stepper.Step(1, 0.25);  // the clock's current frame lasts 0.25 s
    _host.StartRoutine(UIScrollRectExtensions::ScrollToVerticalPositionAnimatedRoutine(
                           _stepper.Clock(), 0.0f, 1.0f, 1.0f, [this](float p) { _positions.push_back(p); }),
                       [this] { _ended = true; });

    _stepper.Step(6, 0.25);

    ASSERT_GE(_positions.size(), 5u);
    EXPECT_FLOAT_EQ(_positions[0], 0.25f);
    EXPECT_FLOAT_EQ(_positions[1], 0.5f);
    EXPECT_FLOAT_EQ(_positions[3], 1.0f);
    EXPECT_FLOAT_EQ(_positions.back(), 1.0f);
    EXPECT_TRUE(_ended);
}

// A 400x600 viewport with a content 1000 tall pinned to its top, holding a row 500 below that top.
class ScrollViewPositionTest : public ui_tests::UiFixture {
protected:
    ScrollViewPositionTest() {
        platform::GameObject& viewport = ImageAt(Root(), "viewport", {0, 0}, {400, 600}).GetGameObject();
        _view = &viewport.AddComponent<platform::ScrollView>();
        platform::GameObject& content =
            Node(viewport, "content", {0, 1}, {1, 1}, {0, 0}, {0, 1000}, {0.5f, 1});
        _view->SetContent(&platform::RectTransform::Of(content));
        _row =
            &platform::RectTransform::Of(Node(content, "row", {0.5f, 1}, {0.5f, 1}, {0, -500}, {400, 100}));
        // This host sits on the viewport itself, so it is destroyed along with the view.
        _host = &viewport.AddComponent<Host>();
        Frame();
    }

    platform::ScrollView* _view = nullptr;
    platform::RectTransform* _row = nullptr;
    Host* _host = nullptr;
};

TEST_F(ScrollViewPositionTest, JumpAndScrollSetTheVerticalPosition) {
    // 1 - ((-0.5 * 600) - (-500)) / (1000 - 600)
    EXPECT_NEAR(UIScrollRectExtensions::GetSnapToVerticalPositionToBringChildIntoView(*_view, *_row), 0.5f,
                1e-4f);

    UIScrollRectExtensions::JumpToVerticalPositionInstant(*_view, *_row);
    EXPECT_NEAR(_view->NormalizedPosition().y, 0.5f, 1e-4f);

    UIScrollRectExtensions::ScrollToVerticalPosition(*_view, 0.25f);
    EXPECT_NEAR(_view->NormalizedPosition().y, 0.25f, 1e-4f);
    // The snap value is measured in the content, so it does not move with the scroll.
    EXPECT_NEAR(UIScrollRectExtensions::GetSnapToVerticalPositionToBringChildIntoView(*_view, *_row), 0.5f,
                1e-4f);
}

TEST_F(ScrollViewPositionTest, AnimatedScrollEndsOnTheChildAndStopsQuietlyWhenTheViewIsGone) {
    bool ended = false;
    _host->StartRoutine(UIScrollRectExtensions::ScrollToVerticalPositionAnimatedRoutine(_stepper.Clock(),
                                                                                        *_view, *_row, 0.5f),
                        [&ended] { ended = true; });
    Frame(10);
    // The view starts at the top, position 1, so a smaller value shows that the scroll is under
    // way.
    EXPECT_LT(_view->NormalizedPosition().y, 1.0f);
    Frame(30);
    EXPECT_TRUE(ended);
    EXPECT_NEAR(_view->NormalizedPosition().y, 0.5f, 1e-4f);

    // The second routine needs a host on another object, because one on the viewport would end
    // with it. This way the routine goes on running after the view is destroyed and has to notice
    // that by itself.
    Host& other = _scene.CreateObject("other").AddComponent<Host>();
    other.StartRoutine(UIScrollRectExtensions::ScrollToVerticalPositionAnimatedRoutine(_stepper.Clock(),
                                                                                       *_view, *_row, 0.5f));
    platform::Destroy(_view->GetGameObject());
    Frame(60);
}

TEST_F(ScrollViewPositionTest, RefreshLayoutWaitsForTheEndOfTheFrameAndEndsAFrameLater) {
    // Outside any canvas, so only the routine lays the list out.
    platform::GameObject& list = _scene.CreateObject("list");
    platform::RectTransform::Of(list).SetSizeDelta({200, 400});
    auto& group = list.AddComponent<platform::VerticalLayoutGroup>();
    Node(list, "a", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
    platform::RectTransform& b =
        platform::RectTransform::Of(Node(list, "b", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}));
    group.RebuildImmediate();
    // The top edge of b after a proper layout is the reference. Moving b by hand afterwards spoils
    // the layout, so a return to this value proves that the routine rebuilt it.
    const float placed = b.WorldRect().Max().y;
    b.SetAnchoredPosition({0, 150});
    int ends = 0;

    _host->StartRoutine(UIScrollRectExtensions::RefreshLayoutRoutine(group), [&ends] { ++ends; });
    // Still displaced right after the start, so the routine has not rebuilt anything yet. The
    // first frame restores the position and the second one ends the routine.
    EXPECT_GT(std::abs(b.WorldRect().Max().y - placed), 1.0f);
    Frame();
    EXPECT_NEAR(b.WorldRect().Max().y, placed, 1e-3f);
    EXPECT_EQ(ends, 0);
    Frame();
    EXPECT_EQ(ends, 1);

    _host->StartRoutine(UIScrollRectExtensions::RefreshLayoutRoutine(group), [&ends] { ++ends; });
    // The list is destroyed while the routine is waiting to refresh it. The routine must still end
    // and raise its callback, which brings the count to 2.
    platform::Destroy(list);
    Frame(2);
    EXPECT_EQ(ends, 2);
}

}  // namespace
}  // namespace app
