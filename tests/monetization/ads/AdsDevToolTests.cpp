// The developer panel's ads page over the real ads library.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "AdsTestRig.h"
#include "monetization/ads/dev/AdsDevTool.h"
#include "platform/devpanel/DevToolAssetInstaller.h"
#include "platform/devpanel/DevToolController.h"
#include "platform/devpanel/DevToolView.h"
#include "support/RecordingDevToolGui.h"

namespace ads_tests {
namespace {

using Dravik::Ads::AdsDevTool;

// The requests are made by clicking the page's own buttons, so the path from the panel through the
// ads library to analytics is covered.
TEST(AdsDevToolTest, ThePageRequestsARewardedTestAdShowsItsAnswerAndSwitchesTheSkip) {
    platform::DevToolView view;
    platform::DevToolAssetInstaller panel(platform::DevToolConfig::Development(), view,
                                          platform::DevToolScreen{{540.0f, 960.0f}, {}},
                                          platform::DevToolRunInfo{});
    AdsTestRig rig;
    // Must come before StartAndInitialize, which starts the container these bindings go into.
    panel.InstallBindings(rig.Test().Container());
    ASSERT_TRUE(rig.StartAndInitialize());
    rig.Test().Container().Resolve<platform::DevToolController>().SetShownState(true);
    ASSERT_TRUE(rig.WaitForAds());
    rig.cloud.sent.clear();
    // Draws the panel once with the given buttons clicked. Each pass gets a new recorder, so Drew
    // answers for that pass alone and not for earlier ones.
    auto pass = [&](std::set<std::string> clicks) {
        testing_support::RecordingDevToolGui gui;
        gui.select = 0;  // the "ADS" tab: its page was bound before the panel's own "APP" page
        gui.clicks = std::move(clicks);
        view.RaiseGUI(gui);
        return gui;
    };

    pass({AdsDevTool::RewardedButton});
    rig.StepSeconds(0.5);
    // An empty click set just draws the page, here while the first ad is still on screen.
    EXPECT_TRUE(pass({}).Drew(std::string("disabled:") + AdsDevTool::RewardedButton)) << "one ad at a time";
    ASSERT_TRUE(rig.Sdk().AnswerShownAd(true));
    rig.StepSeconds(0.5);

    EXPECT_TRUE(pass({}).Drew("label:Last: rewarded: granted"));
    EXPECT_EQ(rig.CloudEvents(),
              (std::vector<std::string>{"video_ads_available:success", "video_ads_started:start",
                                        "video_ads_watch:watched"}));
    // The page sends a placement of its own, which sets its test ads apart from the game's in
    // analytics.
    EXPECT_EQ(rig.cloud.sent.front().parameters.at("placement"), "dev/rewarded");
    // The skip is switched on last, because with it on a rewarded request is granted without an ad
    // to answer.
    pass({AdsDevTool::SkipRewarded});
    EXPECT_TRUE(rig.Ads().IsRewardsSkip());
}

}  // namespace
}  // namespace ads_tests
