// The ads analytics through the facade to recording back ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdsTestRig.h"

namespace ads_tests {
namespace {

using Dravik::Ads::EAdType;

// The callback is nullptr because the checks read just what the recording back ends received.
TEST(AdsAnalyticsTest, AWatchedRewardedAdSendsItsThreeStatusEventsAndItsRevenueToEveryDestination) {
    AdsTestRig rig;
    ASSERT_TRUE(rig.StartAndInitialize());
    ASSERT_TRUE(rig.WaitForAds());
    // Start-up may have sent events of its own; without this the exact list below would include
    // them.
    rig.cloud.sent.clear();

    ASSERT_TRUE(rig.Rewards().TryShowRewarded("reward/x", nullptr));
    rig.StepSeconds(0.5);
    ASSERT_TRUE(rig.Sdk().AnswerShownAd(true));
    rig.StepSeconds(0.5);

    EXPECT_EQ(rig.CloudEvents(),
              (std::vector<std::string>{"video_ads_available:success", "video_ads_started:start",
                                        "video_ads_watch:watched"}));
    // The regional record was not cleared above, so equal sizes also mean that it received nothing
    // during start.
    EXPECT_EQ(rig.regional.sent.size(), rig.cloud.sent.size()) << "regional analytics and cloud take them";
    EXPECT_TRUE(rig.attribution.sent.empty());
    // The watch event is the last of the three, so back() picks it.
    const auto& watch = rig.cloud.sent.back().parameters;
    EXPECT_EQ(watch.at("ad_type"), "rewarded");
    EXPECT_EQ(watch.at("placement"), "reward/x");
    EXPECT_EQ(watch.at("connection"), "True");
    // A rewarded impression's revenue reaches five destinations.
    for (RecordingWrapper* wrapper :
         {&rig.attribution, &rig.social, &rig.regional, &rig.cloud, &rig.shortVideo}) {
        // Stops the test before revenue[0] would read an empty vector, and rules out a second
        // report of the same impression.
        ASSERT_EQ(wrapper->revenue.size(), 1u);
        EXPECT_EQ(wrapper->revenue[0].AdType, "REWARDED");
        EXPECT_DOUBLE_EQ(wrapper->revenue[0].Revenue, 0.02);
        EXPECT_EQ(wrapper->revenue[0].Placement, "reward/x");
        EXPECT_EQ(wrapper->revenue[0].Mediator, "ads_mediation");
    }
}

TEST(AdsAnalyticsTest, BannerRevenueSkipsTheSocialBackEnd) {
    AdsTestRig rig;
    ASSERT_TRUE(rig.StartAndInitialize());
    rig.StepSeconds(1.0);

    rig.Ads().ShowBanner("menu");
    rig.StepSeconds(0.5);

    EXPECT_TRUE(rig.social.revenue.empty());
    for (RecordingWrapper* wrapper : {&rig.attribution, &rig.regional, &rig.cloud, &rig.shortVideo}) {
        ASSERT_EQ(wrapper->revenue.size(), 1u);
        EXPECT_EQ(wrapper->revenue[0].AdType, "BANNER");
    }
}

TEST(AdsAnalyticsTest, WithoutANetworkTheStatusEventsCarryConnectionFalse) {
    AdsTestRig rig;
    ASSERT_TRUE(rig.StartAndInitialize());
    // The network goes after start has ended, so the change touches the show request and not the
    // initialisation.
    rig.connectivity.SetForcedOffline(true);
    rig.cloud.sent.clear();

    rig.Ads().ShowInterstitial(nullptr, nullptr, nullptr, "level/end");

    // No frame is stepped after the request, so the events are sent inside the call. Without this
    // check an empty record would pass the loop below.
    ASSERT_FALSE(rig.cloud.sent.empty());
    for (const auto& sent : rig.cloud.sent) {
        EXPECT_EQ(sent.parameters.at("connection"), "False") << sent.name;
        EXPECT_EQ(sent.parameters.at("ad_type"), "interstitial");
    }
}

}  // namespace
}  // namespace ads_tests
