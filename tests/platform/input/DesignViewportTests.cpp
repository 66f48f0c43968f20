/*
 * Checks how DesignViewport::Fit places a portrait screen area inside a window, and how the result
 * maps window pixels to screen coordinates. The tests build a viewport from a window size and read
 * it back through its accessors. A fixed table pins exact pixels, a sweep over many sizes checks
 * the aspect limits, and the remaining tests cover empty windows, the minimum size and pixel
 * mapping.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/input/DesignViewport.h"

namespace platform {
namespace {

TEST(DesignViewportTest, FitsThePortraitScreenIntoWindowsOfEveryShape) {
    struct Case {
        const char* name;
        glm::ivec2 window;
        glm::ivec2 topLeft;
        glm::ivec2 size;
    };
    // A window wider than 9:16 keeps its height and gets side bars: 1000x600 gives 600 * 9 / 16 =
    // 337.5, rounded to 338, and a left bar of (1000 - 338) / 2 = 331. One taller than 9:21 keeps
    // its width: 400 * 21 / 9 = 933.3 gives 933, and the odd 267 spare pixels split into 133 above
    // and 134 below. Shapes between the two limits fill the window.
    const Case cases[] = {
        {"the default window", {540, 960}, {0, 0}, {540, 960}},
        {"a high-DPI 9:16 window", {1080, 1920}, {0, 0}, {1080, 1920}},
        {"a small 9:16 window", {360, 640}, {0, 0}, {360, 640}},
        {"the smallest window",
         DesignViewport::MinimumWindowPoints,
         {0, 0},
         DesignViewport::MinimumWindowPoints},
        {"a 9:19.5 phone", {1080, 2340}, {0, 0}, {1080, 2340}},
        {"a 9:21 phone", {1080, 2520}, {0, 0}, {1080, 2520}},
        {"a landscape window", {1000, 600}, {331, 0}, {338, 600}},
        {"a full-HD landscape screen", {1920, 1080}, {656, 0}, {608, 1080}},
        {"a square window", {600, 600}, {131, 0}, {338, 600}},
        {"a 3:4 tablet", {1536, 2048}, {192, 0}, {1152, 2048}},
        {"a window taller than any phone", {400, 1200}, {0, 133}, {400, 933}},
        {"a one-pixel-wide window", {1, 1000}, {0, 499}, {1, 2}},
        {"a one-pixel-high window", {1000, 1}, {499, 0}, {1, 1}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);

        const DesignViewport viewport = DesignViewport::Fit(test.window);

        EXPECT_EQ(viewport.WindowPixels(), test.window);
        EXPECT_EQ(viewport.TopLeft(), test.topLeft);
        EXPECT_EQ(viewport.Size(), test.size);
        EXPECT_EQ(viewport.FillsWindow(), test.size == test.window);
        // Centred: the bars on either side differ by a pixel at most.
        const glm::ivec2 after = test.window - viewport.TopLeft() - viewport.Size();
        EXPECT_LE(std::abs(after.x - viewport.TopLeft().x), 1);
        EXPECT_LE(std::abs(after.y - viewport.TopLeft().y), 1);
    }
}

TEST(DesignViewportTest, KeepsAPortraitShapeWhateverTheWindow) {
    for (int width = 200; width <= 2400; width += 37) {
        for (int height = 200; height <= 2400; height += 41) {
            const DesignViewport viewport = DesignViewport::Fit({width, height});
            const glm::vec2 size(viewport.Size());
            // Within the rounding of one pixel on the shorter side.
            const float slack = 1.0f / std::min(size.x, size.y);
            // For 1000x600 the area is 338x600, an aspect of 0.5633. That is just over 9:16 =
            // 0.5625 but under the limit widened by 1/338, about 0.5642.
            const float aspect = size.x / size.y;
            ASSERT_LE(aspect, DesignViewport::DesignAspect * (1.0f + slack)) << width << "x" << height;
            ASSERT_GE(aspect, DesignViewport::TallestAspect * (1.0f - slack)) << width << "x" << height;
            ASSERT_TRUE(size.x == width || size.y == height) << "the area touches two sides of the window";
        }
    }
}

TEST(DesignViewportTest, AWindowWithNoPixelsHasAnEmptyScreen) {
    for (const glm::ivec2 window :
         {glm::ivec2(0, 0), glm::ivec2(0, 960), glm::ivec2(540, 0), glm::ivec2(-5, 100)}) {
        const DesignViewport viewport = DesignViewport::Fit(window);
        EXPECT_TRUE(viewport.IsEmpty()) << window.x << "x" << window.y;
        // Edges count as inside for a viewport with pixels, so a zero-sized area at the origin
        // would hold this point unless emptiness is tested too.
        EXPECT_FALSE(viewport.Contains({0.0f, 0.0f}));
    }
}

TEST(DesignViewportTest, TheSmallestWindowIsPortraitAndFilledWhole) {
    const glm::ivec2 minimum = DesignViewport::MinimumWindowPoints;

    // Cross-multiplied so that the 9:16 ratio is compared in whole numbers, without rounding.
    EXPECT_EQ(minimum.x * 16, minimum.y * 9);
    EXPECT_TRUE(DesignViewport::Fit(minimum).FillsWindow());
}

TEST(DesignViewportTest, MapsWindowPixelsOntoTheScreenFromItsBottomLeft) {
    struct Case {
        const char* name;
        glm::ivec2 window;
        glm::vec2 pixel;   // top-left origin, y down
        glm::vec2 screen;  // bottom-left origin, y up
        bool inside;
    };
    // x loses the left bar and y is flipped against the area's bottom edge: on the bottom
    // letterbox bar, 133 + 933 - 1100 = -34. Results outside the area are not clamped. Both far
    // edges belong to the area, so x = 331 + 338 = 669 is inside and 669.5 is not.
    const Case cases[] = {
        {"no bars: the bottom-left corner", {540, 960}, {0, 960}, {0, 0}, true},
        {"no bars: the top-right corner", {540, 960}, {540, 0}, {540, 960}, true},
        {"pillarbox: the screen's top-left", {1000, 600}, {331, 0}, {0, 600}, true},
        {"pillarbox: the screen's bottom-right", {1000, 600}, {669, 600}, {338, 0}, true},
        {"pillarbox: the middle", {1000, 600}, {500, 300}, {169, 300}, true},
        {"pillarbox: on the left bar", {1000, 600}, {100, 300}, {-231, 300}, false},
        {"pillarbox: just right of the screen", {1000, 600}, {669.5f, 300}, {338.5f, 300}, false},
        {"letterbox: the screen's top-left", {400, 1200}, {0, 133}, {0, 933}, true},
        {"letterbox: on the bottom bar", {400, 1200}, {200, 1100}, {200, -34}, false},
        {"letterbox: on the top bar", {400, 1200}, {200, 100}, {200, 966}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const DesignViewport viewport = DesignViewport::Fit(test.window);

        EXPECT_EQ(viewport.ToScreen(test.pixel), test.screen);
        EXPECT_EQ(viewport.Contains(test.pixel), test.inside);
    }
}

}  // namespace
}  // namespace platform
