/*
 * Checks the conversion between world units and screen pixels in both directions: first against
 * points worked out by hand, then by round trips through cameras of very different scale. Screen
 * pixels are counted from the bottom-left with y up, and the camera's position lands in the middle
 * of the screen. The setters are checked for keeping the old size when handed one that gives no
 * usable view.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.h"

namespace platform {
namespace {

void ExpectNear(glm::vec2 actual, glm::vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

TEST(CameraTest, ConvertsKnownPoints) {
    // Half height 5 on 960 pixels: 96 pixels per unit, centre of the screen at the camera.
    const Camera camera({0.0f, 0.0f}, 5.0f, {540.0f, 960.0f});
    EXPECT_FLOAT_EQ(camera.PixelsPerUnit(), 96.0f);
    EXPECT_FLOAT_EQ(camera.Aspect(), 0.5625f);
    ExpectNear(camera.ViewSize(), {5.625f, 10.0f}, "view");
    ExpectNear(camera.WorldToScreen({0.0f, 0.0f}), {270.0f, 480.0f}, "centre");
    // One unit right is 270 + 96 = 366, and five units up is 480 + 5 * 96 = 960.
    ExpectNear(camera.WorldToScreen({1.0f, 5.0f}), {366.0f, 960.0f}, "top edge");
    ExpectNear(camera.ScreenToWorld({0.0f, 0.0f}), {-2.8125f, -5.0f}, "bottom-left");
    ExpectNear(camera.ScreenToWorld({540.0f, 960.0f}), {2.8125f, 5.0f}, "top-right");

    const Camera moved({3.0f, -2.0f}, 2.5f, {1080.0f, 1920.0f});
    ExpectNear(moved.WorldToScreen({3.0f, -2.0f}), {540.0f, 960.0f}, "moved centre");
    // Here 960 / 2.5 gives 384 pixels per unit, so 384 pixels right of the centre moves x from 3
    // to 4.
    ExpectNear(moved.ScreenToWorld({540.0f + 384.0f, 960.0f}), {4.0f, -2.0f}, "one unit right");
}

TEST(CameraTest, RoundTripsAcrossCameras) {
    const Camera cameras[] = {
        Camera({0.0f, 0.0f}, 5.0f, {540.0f, 960.0f}),
        Camera({-7.5f, 12.0f}, 0.75f, {1242.0f, 2688.0f}),
        Camera({100.0f, -3.0f}, 40.0f, {960.0f, 540.0f}),
    };
    const glm::vec2 points[] = {{0.0f, 0.0f}, {1.5f, -2.25f}, {-30.0f, 44.0f}, {123.0f, 4.5f}};
    for (const Camera& camera : cameras) {
        for (glm::vec2 world : points) {
            ExpectNear(camera.ScreenToWorld(camera.WorldToScreen(world)), world, "world round trip");
            ExpectNear(camera.WorldToScreen(camera.ScreenToWorld(world)), world, "screen round trip");
        }
    }
}

TEST(CameraTest, IgnoresSizesThatWouldBreakTheView) {
    Camera camera({0.0f, 0.0f}, 5.0f, {540.0f, 960.0f});
    camera.SetOrthographicSize(0.0f);
    camera.SetOrthographicSize(-1.0f);
    // Infinity is greater than zero, so a check on the sign alone would let it in.
    camera.SetOrthographicSize(std::numeric_limits<float>::infinity());
    camera.SetScreenSize({0.0f, 960.0f});
    // Half a pixel is positive but still refused, and the usable width beside it is not taken on
    // its own.
    camera.SetScreenSize({540.0f, 0.5f});
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 5.0f);
    EXPECT_EQ(camera.ScreenSize(), glm::vec2(540.0f, 960.0f));
}

}  // namespace
}  // namespace platform
