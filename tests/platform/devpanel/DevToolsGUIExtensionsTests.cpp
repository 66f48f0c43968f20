/*
 * Checks the panel's layout arithmetic and the view's decision whether a pixel belongs to it.
 * CalculateData turns a config, a screen size and an inset area into a scale and a set of
 * rectangles in scaled units; the view is then configured with that data and asked about pixels,
 * so positions have to be divided by the scale before they are compared.
 */
#include <gtest/gtest.h>

#include "platform/devpanel/DevToolView.h"
#include "platform/devpanel/DevToolsGUIExtensions.h"

namespace platform {
namespace {

// Allows a small difference, as the expected values are products of float factors.
void ExpectRect(const DevToolRect& actual, const DevToolRect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// 960 pixels high against a 600-unit target: one factor of 1.6 for both axes.
TEST(DevToolsGUIExtensionsTest, AreasFollowTheHeightScaleAndTheSafeArea) {
    struct Case {
        const char* name;
        bool useSafeArea;
        DevToolSafeArea safe;
        DevToolRect panel;
    };
    // Without the inset area the panel keeps the 400 x 600 target. With it the width follows the
    // screen, 540 / 1.6 = 337.5, using the height factor and not 540 / 400.
    const Case cases[] = {
        {"no safe area: the target size", false, {0, 0, 540, 960}, {0, 0, 400, 600}},
        {"whole screen", true, {0, 0, 540, 960}, {0, 0, 337.5f, 600}},
        // A 64 px top inset: y = 64 / 1.6 = 40, height = (960 - 40) / 1.6 = 575 (past the safe area).
        {"top inset", true, {0, 0, 540, 896}, {0, 40, 337.5f, 575}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DevToolConfig config;
        config._useSafeArea = c.useSafeArea;
        DevToolData data;
        DevToolsGUIExtensions::CalculateData(config, {540.0f, 960.0f}, c.safe, data);

        EXPECT_FLOAT_EQ(data.RescaleVector.x, 1.6f);
        EXPECT_FLOAT_EQ(data.RescaleVector.y, 1.6f);
        EXPECT_FLOAT_EQ(data.RescaleVector.z, 1.0f);
        ExpectRect(data.PanelArea, c.panel);
        const DevToolRect& p = c.panel;
        // The areas are fractions of the panel. For the whole screen this one starts at 3.375, 48
        // and measures 303.75 x 510.
        ExpectRect(data.AreaRect, {0.01f * p.width, 0.08f * p.height, 0.9f * p.width, 0.85f * p.height});
        ExpectRect(data.TopAreaRect, {0.01f * p.width, 0.01f * p.height, 0.9f * p.width, 0.05f * p.height});
        // Position and size both shrink by 0.95, so the scroll area moves toward the origin and is
        // not centred in its parent: x goes from 3.375 to about 3.206.
        ExpectRect(data.ScrollArea, {0.95f * data.AreaRect.x, 0.95f * data.AreaRect.y,
                                     0.95f * data.AreaRect.width, 0.95f * data.AreaRect.height});
    }
}

TEST(DevToolViewTest, BlocksPressesOnlyOnItsActiveContainerWhileEnabled) {
    DevToolConfig config;
    DevToolData data;
    DevToolsGUIExtensions::CalculateData(config, {540.0f, 960.0f}, {0, 0, 540, 960}, data);
    DevToolView view;
    view.ConfigureCanvas(config, data);
    // The show button spans x 3.4..104.6, y 48..78 units: pixels 5..167, 77..125.
    const glm::vec2 onShowButton{50.0f, 100.0f};
    // At scale 1.6 this is 250, 375 in units, to the right of the show button and below it.
    const glm::vec2 onMainOnly{400.0f, 600.0f};

    // The pixel lies on the button, but the view has not been made visible, so nothing is blocked.
    EXPECT_FALSE(view.BlocksPixel(onShowButton.x, onShowButton.y));
    view.ChangeVisible(true);
    EXPECT_TRUE(view.BlocksPixel(onShowButton.x, onShowButton.y));
    // While the panel is closed, only the show button takes presses and the rest of the screen
    // stays free.
    EXPECT_FALSE(view.BlocksPixel(onMainOnly.x, onMainOnly.y));
    view.ChangeShownState(true);
    EXPECT_TRUE(view.BlocksPixel(onMainOnly.x, onMainOnly.y));
}

}  // namespace
}  // namespace platform
