// The pending request of the return to the menu, the level-leave request and the banner window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InterstitialTestRig.h"

namespace ads_interstitial_tests {
namespace {

// Enters the menu's navigation node: how many times the tab step ran.
int EnterMenu(InterstitialTestRig& rig) {
    int tabs = 0;
    rig.Requests().RequestShowWindow([&tabs] { ++tabs; }, "UINavigationMenuNode");
    rig.Frames(2);
    return tabs;
}

TEST(ShowInterstitialOnLevelLoadServiceTest, TheRemoteSwitchOffIgnoresRequestsAndTheMenuOpensAtOnce) {
    InterstitialTestRig rig({.showOnLevelLoad = false});
    rig.Requests().AddRequestToShow("game/win/continue");
    EXPECT_FALSE(rig.Requests().IsShowRequested());
    EXPECT_EQ(EnterMenu(rig), 1);
    EXPECT_TRUE(rig.adapter.shownPlacements.empty());
}

TEST(ShowInterstitialOnLevelLoadServiceTest, TheLastOfTwoRequestsIsShownWhenTheMenuIsEntered) {
    InterstitialTestRig rig;
    rig.Requests().AddRequestToShow("game/win/continue");
    rig.levelLeave.LevelLeft.Invoke();
    int tabs = 0;
    rig.Requests().RequestShowWindow([&tabs] { ++tabs; }, "UINavigationMenuNode");
    rig.Frames(2);
    EXPECT_EQ(rig.adapter.shownPlacements, std::vector<std::string>{"game/level_leave"});
    EXPECT_EQ(tabs, 0) << "the tab waits for the ad";
    rig.adapter.Answer(true);
    rig.Frames(2);
    EXPECT_EQ(tabs, 1);
    EXPECT_FALSE(rig.Requests().IsShowRequested());
}

TEST(ShowInterstitialOnLevelLoadServiceTest, ARequestRefusedByPacingIsStillUsedUp) {
    InterstitialTestRig rig({.cooldown = 60});
    rig.Requests().AddRequestToShow("game/lose/continue");
    EXPECT_EQ(EnterMenu(rig), 1);
    EXPECT_FALSE(rig.Requests().IsShowRequested());
    rig.Seconds(61.0);
    EXPECT_EQ(EnterMenu(rig), 1);
    EXPECT_TRUE(rig.adapter.shownPlacements.empty()) << "no new request, no ad";
}

TEST(ShowInterstitialOnLevelLoadServiceTest, ASilentAdapterStillOpensTheTab) {
    InterstitialTestRig rig({.timeLimitSeconds = 10.0});
    rig.Requests().AddRequestToShow("game/win/continue");
    int tabs = 0;
    rig.Requests().RequestShowWindow([&tabs] { ++tabs; }, "UINavigationMenuNode");
    rig.Seconds(9.0);
    ASSERT_TRUE(rig.adapter.IsShowing());
    EXPECT_EQ(tabs, 0);
    rig.Seconds(1.5);
    EXPECT_EQ(tabs, 1);
    EXPECT_FALSE(rig.Requests().IsShowRequested());
}

TEST(ShowBannerServiceTest, TheBannerShowsOnceFromItsLevelAndNeverWhenShownOrBought) {
    struct Case {
        const char* name;
        int level;
        bool alreadyShown;
        bool noAds;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"at its level", 5, false, false, {"main_menu"}},
        {"below its level", 4, false, false, {}},
        {"already shown", 5, true, false, {"main_menu"}},
        {"no-ads", 5, false, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InterstitialTestRig rig({.bannerFromLevel = 5});
        rig.progress.level = c.level;
        if (c.noAds) {
            rig.Facade().SwitchOffAdvertisement();
        }
        auto& banner = rig.Get<Ads::ShowBannerService>();
        int completions = 0;
        banner.RequestShowWindow([&completions] { ++completions; }, "menu_view");
        if (c.alreadyShown) {
            EXPECT_FALSE(banner.ShouldShowWindow("menu_view"));
            banner.RequestShowWindow([&completions] { ++completions; }, "menu_view");
        }
        EXPECT_EQ(rig.adapter.bannerPlacements, c.calls);
        EXPECT_EQ(completions, c.alreadyShown ? 2 : 1);
    }
}

}  // namespace
}  // namespace ads_interstitial_tests
