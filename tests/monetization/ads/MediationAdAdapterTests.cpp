// The mediation adapter over the SDK stand-in: start-up, consent, the reload back-off, shows and
// the revenue records.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "AdsTestRig.h"
#include "support/LogCapture.h"

namespace ads_tests {
namespace {

using Dravik::Ads::EAdType;
using Format = platform::AdsMediationSdk::Format;

// Both start calls, through the facade and straight on the adapter, are made before a frame is
// stepped. Each of the four start-up steps is still recorded once, so the second call joins the
// run under way instead of beginning its own, and both tasks end with true.
TEST(MediationAdAdapterTest, InitialisationStartsTheSdkPrimesTheNetworksAndLoadsEachFormatOnce) {
    AdsTestRig rig;
    rig.Start();
    platform::Task<bool> first = rig.Ads().InitializeAsync();
    platform::Task<bool> second = rig.Adapter().InitializeAsync();
    rig.StepSeconds(3.0);

    ASSERT_TRUE(first.IsCompleted());
    EXPECT_TRUE(ValueOf(first));
    EXPECT_TRUE(ValueOf(second));
    EXPECT_TRUE(rig.Adapter().IsInitialized());
    // The order matters as well as the names: the pre-bid start-up begins and ends inside the
    // mediation start-up.
    EXPECT_EQ(rig.technical.steps,
              (std::vector<std::string>{"ads_mediation_init_start", "ads_prebid_init_start",
                                        "ads_prebid_init_finish", "ads_mediation_init_finish"}));
    // One bid per format, in the adapter's order, each handed to its mediation ad unit.
    ASSERT_EQ(rig.PreBid().LoadedRequests().size(), 3u);
    EXPECT_EQ(rig.PreBid().LoadedRequests()[0].slotId, "prebid_interstitial");
    EXPECT_EQ(rig.PreBid().LoadedRequests()[1].slotId, "prebid_rewarded");
    EXPECT_EQ(rig.PreBid().LoadedRequests()[2].slotId, "prebid_banner");
    EXPECT_EQ(rig.PreBid().LoadedRequests()[2].height, 50);
    // The bid's response is stored on the rewarded ad unit under ResponseKey, so a value there is
    // the trace the hand-over leaves.
    EXPECT_FALSE(rig.Sdk().LocalExtraParameter("test_rewarded", platform::PreBidSdk::ResponseKey).empty());
    EXPECT_TRUE(rig.Ads().IsRewardedAvailable());
    EXPECT_TRUE(rig.Ads().IsInterstitialAvailable());
}

TEST(MediationAdAdapterTest, AnSdkAlreadyStartedIsNotWaitedFor) {
    AdsTestRig rig;
    rig.Start();
    rig.Sdk().Initialize();
    rig.Step(2);
    ASSERT_TRUE(rig.Sdk().IsInitialized());
    // The subscription is made after the SDK has started, so the counter would rise only if the
    // event were raised again. An adapter that waited for this event would never finish here.
    int initializedCallbacks = 0;
    platform::SubscriptionBag bag;
    bag.Add(rig.Sdk().SdkInitialized,
            [&](const platform::AdsMediationSdk::Configuration&) { ++initializedCallbacks; });

    platform::Task<bool> started = rig.Adapter().InitializeAsync();
    rig.StepSeconds(1.0);

    EXPECT_TRUE(ValueOf(started));
    EXPECT_EQ(initializedCallbacks, 0);
    // The ad info passed in is empty, so the country can't have come from it.
    EXPECT_EQ(rig.Adapter().ToRevenueData({}).Location, "US") << "the configuration was taken from the SDK";
}

TEST(MediationAdAdapterTest, TheConsentDecisionReachesTheSdkAndTheNetworksWheneverItChanges) {
    AdsTestRig rig;
    rig.consent.consent = true;
    ASSERT_TRUE(rig.StartAndInitialize());
    EXPECT_TRUE(rig.Sdk().HasUserConsent());
    EXPECT_EQ(rig.Sdk().UserId(), "user-42");
    // Consent adds two privacy targets to a bid. The first is checked as a full pair, the second
    // by its value only.
    const auto& withConsent = rig.PreBid().LoadedRequests().front().targeting;
    ASSERT_EQ(withConsent.size(), 2u);
    EXPECT_EQ(withConsent[0], (std::pair<std::string, std::string>{"us_privacy", "1YNN"}));
    EXPECT_EQ(withConsent[1].second, "1--");

    // The decision changes after start-up, when both sides already hold true. Reading the consent
    // once at the start would leave them there, so the change itself has to be passed on.
    rig.consent.Decide(false);

    EXPECT_FALSE(rig.Sdk().HasUserConsent());
    const auto& networks = rig.Test().Container().Resolve<Dravik::Ads::AdditionalNetworksController>();
    ASSERT_EQ(networks.CurrentNetworks().size(), 1u);
    EXPECT_FALSE(networks.CurrentNetworks().front()->HasUserConsent());
}

// A refusal is expressed by leaving the targeting list empty, not by sending a target with a
// refusing value. This holds for the bid of each format.
TEST(MediationAdAdapterTest, WithoutConsentTheBidsCarryNoPrivacyTargets) {
    AdsTestRig rig;
    rig.consent.consent = false;
    ASSERT_TRUE(rig.StartAndInitialize());

    for (const auto& request : rig.PreBid().LoadedRequests()) {
        EXPECT_TRUE(request.targeting.empty()) << request.slotId;
    }
    EXPECT_FALSE(rig.Sdk().HasUserConsent());
}

// The wait is two to the power of the attempt count: 2, 4 and 8 s for attempts 1, 2 and 3. With
// 0.3 s for each load, the answers after the first failure fall about 2.3, 6.6 and 14.9 s later in
// scaled time, and the last of them is the success.
TEST(MediationAdAdapterTest, FailedLoadsRetryAfterTwoFourAndEightSecondsOfScaledTimeThenTheCountResets) {
    AdsTestRig rig;
    rig.Start();
    std::vector<double> loadsAt;  // scaled time of each rewarded load's answer
    platform::SubscriptionBag bag;
    auto& clock = rig.Test().Stepper().Clock();
    bag.Add(rig.Sdk().Rewarded.LoadFailed,
            [&](const std::string&, const platform::AdsMediationSdk::ErrorInfo&) {
                loadsAt.push_back(clock.Time());
            });
    bag.Add(rig.Sdk().Rewarded.Loaded, [&](const std::string&, const platform::AdsMediationSdk::AdInfo&) {
        loadsAt.push_back(clock.Time());
    });
    // Set before start-up so that the very first rewarded load is already one of the three
    // failures.
    rig.Sdk().FailNextLoads(Format::Rewarded, 3);
    ASSERT_TRUE(rig.StartAndInitialize());

    rig.StepSeconds(1.0);
    ASSERT_EQ(loadsAt.size(), 1u);
    EXPECT_EQ(rig.Adapter().RetryAttempt(EAdType::REWARDED), 1);
    // Scaled time: nothing is reloaded while the game stands still.
    clock.SetTimeScale(0.0f);
    // Five seconds of frames is longer than the 2 s wait, so a timer on unscaled time would have
    // reloaded by now and added a second answer.
    rig.StepSeconds(5.0);
    EXPECT_EQ(loadsAt.size(), 1u);
    clock.SetTimeScale(1.0f);
    // Enough for the whole remaining chain, which needs at most 14.9 s.
    rig.StepSeconds(20.0);

    // Each answer comes the back-off plus the SDK's 0.3 s load after the one before.
    ASSERT_EQ(loadsAt.size(), 4u);
    const double waits[] = {2.0, 4.0, 8.0};
    for (int i = 0; i < 3; ++i) {
        // The tolerance of 0.05 s leaves room for waits and loads that end on a frame and not
        // exactly on time.
        EXPECT_NEAR(loadsAt[i + 1] - loadsAt[i], waits[i] + 0.3, 0.05) << "retry " << i + 1;
    }
    EXPECT_EQ(rig.Adapter().RetryAttempt(EAdType::REWARDED), 0) << "reset by the success";

    // The next failure after a success waits two seconds again.
    ASSERT_TRUE(rig.Rewards().TryShowRewarded("reward/x", nullptr));
    // Set while the ad is still unanswered, so that the reload following it fails. Entry 4 is that
    // failure and entry 5 the success after it; without the reset the wait would be longer than 2
    // s.
    rig.Sdk().FailNextLoads(Format::Rewarded, 1);
    rig.StepSeconds(0.5);
    ASSERT_TRUE(rig.Sdk().AnswerShownAd(true));
    rig.StepSeconds(5.0);
    ASSERT_EQ(loadsAt.size(), 6u);
    EXPECT_NEAR(loadsAt[5] - loadsAt[4], 2.0 + 0.3, 0.05);
}

// The count of failures is the evidence. With one earlier failure the pending reload is due within
// 2 s and would be answered by 2.3 s, while the new failure sets a wait of 4 s. The test looks at
// about 2.7 s, when only the replaced reload could have added a second failure.
TEST(MediationAdAdapterTest, ANewFailureWhileAReloadIsPendingReplacesIt) {
    AdsTestRig rig;
    // A supply of failures this large keeps the format from ever loading during the test.
    rig.Sdk().FailNextLoads(Format::Interstitial, 100);
    ASSERT_TRUE(rig.StartAndInitialize());
    int loads = 0;
    platform::SubscriptionBag bag;
    bag.Add(rig.Sdk().Interstitial.LoadFailed,
            [&](const std::string&, const platform::AdsMediationSdk::ErrorInfo&) { ++loads; });
    const int before = rig.Adapter().RetryAttempt(EAdType::INTERSTITIAL);

    // A second failure reported now: its reload (4 s or more) replaces the pending one.
    rig.Sdk().LoadInterstitial("test_interstitial");
    rig.StepSeconds(0.5);
    EXPECT_EQ(rig.Adapter().RetryAttempt(EAdType::INTERSTITIAL), before + 1);
    rig.StepSeconds(std::pow(2.0, before) + 0.2);

    EXPECT_EQ(loads, 1) << "the replaced reload did not run";
}

TEST(MediationAdAdapterTest, AShowWhileNothingIsReadyFailsThenCompletesWithoutReachingTheSdk) {
    testing_support::LogCapture log;
    AdsTestRig rig;
    rig.Sdk().FailNextLoads(Format::Rewarded, 100);
    ASSERT_TRUE(rig.StartAndInitialize());
    std::vector<std::string> journal;

    // The last two callbacks are null, and the four given ones write to one journal, so both the
    // choice of callbacks and their order are checked: fail first, then completion, with neither
    // success nor dismiss.
    const bool accepted = rig.Adapter().ShowRewarded(
        "reward/x", [&] { journal.push_back("success"); }, [&] { journal.push_back("dismiss"); },
        [&] { journal.push_back("fail"); }, [&] { journal.push_back("completion"); }, nullptr, nullptr);
    rig.StepSeconds(0.5);

    EXPECT_FALSE(accepted);
    EXPECT_EQ(journal, (std::vector<std::string>{"fail", "completion"}));
    EXPECT_FALSE(rig.Sdk().IsAdShown());
    EXPECT_EQ(log.Count(platform::LogLevel::Warning,
                        "MediationAdAdapter->InternalShowRewarded: Rewarded is not available"),
              1);
}

TEST(MediationAdAdapterTest, RevenueRecordsCarryTheFormatTheMediatorAndTheCountry) {
    AdsTestRig rig;
    ASSERT_TRUE(rig.StartAndInitialize());
    struct Case {
        const char* format;
        EAdType type;
    };
    // Format names are accepted in different letter cases, "leaderboard" counts as a banner and
    // "rewarded_video" as rewarded. A name that is not known, or an empty one, gives NONE and
    // still yields a full record.
    const Case cases[] = {{"leaderboard", EAdType::BANNER},
                          {"BANNER", EAdType::BANNER},
                          {"Interstitial", EAdType::INTERSTITIAL},
                          {"rewarded_video", EAdType::REWARDED},
                          {"native", EAdType::NONE},
                          {"", EAdType::NONE}};
    for (const Case& c : cases) {
        // Two placements are given: "net_place" and "where". The record must take the second. The
        // mediator, currency and country are not part of this input, so they come from the
        // adapter.
        platform::AdsMediationSdk::AdInfo info{"unit", c.format, "net", "net_place", "where", 0.25};
        const Dravik::Ads::AdRevenueData data = rig.Adapter().ToRevenueData(info);
        EXPECT_EQ(data.AdFormat, c.type) << c.format;
        EXPECT_EQ(data.Mediator, "ads_mediation");
        EXPECT_EQ(data.Currency, "USD");
        EXPECT_EQ(data.Location, "US");
        EXPECT_DOUBLE_EQ(data.Revenue, 0.25);
        EXPECT_EQ(data.Placement, "where");
    }
}

TEST(MediationAdAdapterTest, BannersShowOnlyOnceInitialisedAndHideWithTheirUnit) {
    testing_support::LogCapture log;
    AdsTestRig rig;
    rig.Start();
    // This early call is the one that logs the warning counted at the end. The later shows succeed
    // and must not add to it.
    EXPECT_FALSE(rig.Adapter().ShowBanner("menu", nullptr, nullptr, nullptr));
    ASSERT_TRUE(rig.StartAndInitialize());
    int loaded = 0;

    rig.Ads().ShowBanner("menu");
    EXPECT_TRUE(rig.Sdk().IsBannerShown("test_banner"));
    rig.Ads().HideBanner();

    EXPECT_FALSE(rig.Sdk().IsBannerShown("test_banner"));
    EXPECT_TRUE(rig.Adapter().ShowBanner(
        "menu", [&] { ++loaded; }, nullptr, nullptr));
    EXPECT_EQ(log.Count(platform::LogLevel::Warning,
                        "MediationAdAdapter->InternalShowBanner: Banner is not available"),
              1);
}

// After a finished start the adapter could simply hand back the old completed task. Deinitialize
// has to forget that run, so that the next call goes through start-up again and turns the rewarded
// format back on.
TEST(MediationAdAdapterTest, DeinitialisingDropsTheRunSoTheNextStartsAnew) {
    AdsTestRig rig;
    ASSERT_TRUE(rig.StartAndInitialize());
    rig.Adapter().Deinitialize();
    EXPECT_FALSE(rig.Adapter().IsInitialized());
    EXPECT_FALSE(rig.Adapter().IsRewardedEnabled());

    platform::Task<bool> again = rig.Adapter().InitializeAsync();
    rig.StepSeconds(2.0);

    EXPECT_TRUE(ValueOf(again));
    EXPECT_TRUE(rig.Adapter().IsRewardedEnabled());
}

}  // namespace
}  // namespace ads_tests
