// The "Canvases" page pressed as an input script presses it: "HIDE" and "SHOW" set the state and
// raise it every time; without the panel the page registers nothing.
#include "app/devtools/UICanvasesVisibleDevTool.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/devtools/UICanvasesVisibleDevToolInstaller.h"
#include "platform/devpanel/DevToolAssetInstaller.h"
#include "platform/devpanel/DevToolButtonPress.h"
#include "platform/devpanel/DevToolController.h"
#include "platform/devpanel/DevToolView.h"
#include "support/TestContainer.h"

namespace app {
namespace {

TEST(UICanvasesVisibleDevToolTest, HideAndShowSetTheStateAndRaiseItEachTime) {
    platform::DevToolView view;
    // The view is handed to the installer and is declared before it and the container, so it is
    // destroyed after both.
    platform::DevToolAssetInstaller panel(platform::DevToolConfig::Development(), view,
                                          platform::DevToolScreen{{540.0f, 960.0f}, {}},
                                          platform::DevToolRunInfo{});
    testing_support::TestContainer test;
    panel.InstallBindings(test.Container());
    UICanvasesVisibleDevToolInstaller().InstallBindings(test.Container());
    test.Start();
    auto& page = test.Container().Resolve<UICanvasesVisibleDevTool>();
    auto& controller = test.Container().Resolve<platform::DevToolController>();
    std::vector<bool> raised;
    // Subscribing happens after Start, so the list holds only what the presses below raise.
    page.VisibleStateChanged.Subscribe([&raised](bool visible) { raised.push_back(visible); });
    // Stops here if the page is not registered, as the presses could not reach it.
    ASSERT_TRUE(page.IsRegistered());
    EXPECT_TRUE(page.IsVisible());

    struct Press {
        const char* label;
        bool visible;
    };
    // HIDE comes twice on purpose. The second press changes nothing in the state but must still
    // raise it, so the list ends as false, false, true. An implementation that notified only on
    // change would give false, true.
    for (const Press press : {Press{"HIDE", false}, Press{"HIDE", false}, Press{"SHOW", true}}) {
        // The button is addressed by "VISUAL", the page name and its label, and the returned
        // status proves that it was found and pressed.
        EXPECT_EQ(controller.PressButton("VISUAL", "Canvases", press.label),
                  platform::DevToolPressStatus::Pressed);
        EXPECT_EQ(page.IsVisible(), press.visible) << press.label;
    }

    EXPECT_EQ(raised, (std::vector<bool>{false, false, true}));
}

TEST(UICanvasesVisibleDevToolTest, WithoutThePanelThePageIsMadeButRegistersNothing) {
    testing_support::TestContainer test;
    // Only the page's own installer runs, without the panel's bindings. Start must still succeed,
    // and the page must resolve with its visible state at the default of true.
    UICanvasesVisibleDevToolInstaller().InstallBindings(test.Container());

    test.Start();

    const auto& page = test.Container().Resolve<UICanvasesVisibleDevTool>();
    EXPECT_FALSE(page.IsAvailable());
    EXPECT_FALSE(page.IsRegistered());
    EXPECT_TRUE(page.IsVisible());
}

}  // namespace
}  // namespace app
