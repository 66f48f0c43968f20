#include <gtest/gtest.h>

#include <vector>

#include "app/components/UIScrollRectExtensions.h"
#include "platform/scene/Scene.h"
#include "support/FrameStepper.h"

namespace app {
namespace {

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
    for (float y = -2000.0f; y <= 500.0f; y += 37.0f) {
        float position =
            UIScrollRectExtensions::GetSnapToVerticalPositionToBringChildIntoView(y, 1200.0f, 300.0f);
        EXPECT_GE(position, 0.0f);
        EXPECT_LE(position, 1.0f);
    }
}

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

    EXPECT_EQ(_positions, std::vector<float>{0.25f});
    EXPECT_FALSE(_ended);
    _stepper.Step(1, 0.1);
    EXPECT_TRUE(_ended);
    EXPECT_EQ(_positions.back(), 0.25f);
}

TEST_F(ScrollRoutineTest, MovesEvenlyAndEndsExactlyOnTheTarget) {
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

}  // namespace
}  // namespace app
