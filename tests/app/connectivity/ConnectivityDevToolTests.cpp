/*
 * Drives the connectivity page through a real developer panel and checks its effect on the
 * connectivity check. Bindings go into the container first, then Start runs, and only then are the
 * controller and the check resolved. Each simulated GUI pass feeds in clicks and hands back a
 * record of what was drawn.
 */
#include "app/connectivity/ConnectivityDevTool.h"

#include <gtest/gtest.h>

#include "platform/devpanel/DevToolController.h"
#include "platform/devpanel/DevToolAssetInstaller.h"
#include "platform/devpanel/DevToolView.h"
#include "support/RecordingDevToolGui.h"
#include "support/TestContainer.h"

namespace project::Connectivity {
namespace {

TEST(ConnectivityDevToolTest, TheSwitchForcesTheGameOfflineAndBack) {
    platform::DevToolView view;
    platform::DevToolAssetInstaller panel(platform::DevToolConfig::Development(), view,
                                     platform::DevToolScreen{{540.0f, 960.0f}, {}},
                                     platform::DevToolRunInfo{});
    testing_support::TestContainer test;
    platform::di::Container& container = test.Container();
    panel.InstallBindings(container);
    container.BindInterfacesAndSelfTo<platform::ConnectivityCheck>()
        .FromFactory([](platform::di::Container&) {
            return std::make_unique<platform::ConnectivityCheck>(platform::ConnectivitySettings{});
        })
        .AsSingle();
    container.Bind<platform::BaseDevToolHandler>().To<ConnectivityDevTool>().AsSingle();
    test.Start();
    container.Resolve<platform::DevToolController>().SetShownState(true);
    platform::ConnectivityCheck& check = container.Resolve<platform::ConnectivityCheck>();
    // Runs one GUI pass with the given labels treated as clicked. Every pass gets a fresh
    // recorder, so neither clicks nor drawn labels carry over to the next one.
    auto pass = [&](std::set<std::string> clicks) {
        testing_support::RecordingDevToolGui gui;
        gui.clicks = std::move(clicks);
        view.RaiseGUI(gui);
        return gui;
    };

    EXPECT_TRUE(pass({"Connectivity:"}).Drew("label:Status: online"));
    pass({ConnectivityDevTool::ForceOffline});
    EXPECT_FALSE(check.IsConnected());
    // The status is read in a new pass without clicks, after the forcing click has taken effect.
    EXPECT_TRUE(pass({}).Drew("label:Status: offline"));
    // The same label works as a toggle, so this second click lifts the forced state.
    pass({ConnectivityDevTool::ForceOffline});

    EXPECT_TRUE(check.IsConnected());
    EXPECT_FALSE(check.IsForcedOffline());
}

}  // namespace
}  // namespace project::Connectivity
