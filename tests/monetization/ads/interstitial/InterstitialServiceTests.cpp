// The gated interstitial: the request counter, the cooldown from the last ad or skip-currency use,
// the no-ads flag, the strategies and the show's end whatever the adapter does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InterstitialTestRig.h"
#include "monetization/ads/interstitial/DynamicInterstitialAvailabilityStrategy.h"
#include "monetization/ads/interstitial/InterstitialAvailabilityFactory.h"
#include "monetization/ads/popups/UIAdRewardedPopup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ads_interstitial_tests {
namespace {

// Counts how often a request was completed. The callback keeps a pointer to this object, so the
// Request must stay in place for as long as the callback may still be called.
struct Request {
    int completions = 0;
    Ads::InterstitialService::Completion Callback() {
        return [this] { ++completions; };
    }
};

// Requests 1 and 2 only raise the count and complete at once; request 3 reaches the adapter.
// Watching that ad sets the count back to 0, so 4 and 5 are held back again and 6 is shown.
TEST(InterstitialServiceTest, ThreeRequestsAreNeededAndTheCountRestartsAfterAWatchedAd) {
    InterstitialTestRig rig({.requestsCount = 3});
    std::vector<bool> showed;
    for (int i = 0; i < 6; ++i) {
        Request request;
        // Growth of the adapter's list tells whether this particular request led to an ad.
        const auto before = rig.adapter.shownPlacements.size();
        rig.Interstitials().TryShowInterstitial("game/level_leave", request.Callback());
        rig.Frames(2);
        const bool shown = rig.adapter.shownPlacements.size() > before;
        showed.push_back(shown);
        if (shown) {
            EXPECT_EQ(request.completions, 0) << "the completion waits for the ad";
            rig.adapter.Answer(true);
            rig.Frames(2);
        }
        EXPECT_EQ(request.completions, 1) << "request " << i;
    }
    EXPECT_EQ(showed, (std::vector<bool>{false, false, true, false, false, true}));
    EXPECT_EQ(rig.Interstitials().InterstitialRequestsCount(), 0);
}

// The cooldown is 60 s, so each event is tried with a wait on the short side, and the start and
// the rewarded ad also with one just past it.
TEST(InterstitialServiceTest, TheCooldownCountsFromTheLastAdOrSkipAndFromTheStart) {
    enum class Before { Nothing, Rewarded, Skipit };
    struct Case {
        const char* name;
        Before before;
        double waitAfter;
        bool shown;
    };
    const Case cases[] = {
        {"30 s after the start", Before::Nothing, 30.0, false},
        {"61 s after the start", Before::Nothing, 61.0, true},
        {"30 s after a rewarded ad", Before::Rewarded, 30.0, false},
        {"61 s after a rewarded ad", Before::Rewarded, 61.0, true},
        {"30 s after a skip-currency spend", Before::Skipit, 30.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InterstitialTestRig rig({.cooldown = 60});
        if (c.before != Before::Nothing) {
            // Moves well beyond the cooldown counted from the start. At 100 + 30 = 130 s only the
            // later event can still hold the ad back.
            rig.Seconds(100.0);
            if (c.before == Before::Rewarded) {
                rig.adapter.PlayRewarded();
            } else {
                rig.skipits.SkipitSpendInsteadOfWatchAd.Invoke();
            }
        }
        rig.Seconds(c.waitAfter);
        Request request;
        rig.Interstitials().TryShowInterstitial("game/level_leave", request.Callback());
        rig.Frames(2);
        EXPECT_EQ(!rig.adapter.shownPlacements.empty(), c.shown);
        // A shown ad is left unanswered here, so its completion is still outstanding. A request
        // that was held back completes without an ad.
        EXPECT_EQ(request.completions, c.shown ? 0 : 1);
    }
}

// No frame is stepped before the checks, so the completion must run inside the call itself. The
// counter stays at 0 because a request under the no-ads flag is not counted.
TEST(InterstitialServiceTest, NoAdsCompletesAtOnceAndLeavesTheCounter) {
    InterstitialTestRig rig({.requestsCount = 2});
    rig.Facade().SwitchOffAdvertisement();
    Request request;
    rig.Interstitials().TryShowInterstitial("game/level_leave", request.Callback());
    EXPECT_EQ(request.completions, 1);
    EXPECT_EQ(rig.Interstitials().InterstitialRequestsCount(), 0);
    EXPECT_TRUE(rig.adapter.shownPlacements.empty());
}

TEST(InterstitialServiceTest, AnEmptyPlacementIsRefusedByBothStrategies) {
    for (bool dynamic : {false, true}) {
        SCOPED_TRACE(dynamic ? "dynamic" : "default");
        // The table gives an interval of 1 s from 0 wins on, and the 2 s below exceed it. That
        // leaves the empty placement as the only reason for the dynamic strategy to refuse.
        InterstitialTestRig rig({.dynamic = dynamic, .table = {{0, 1}}});
        rig.Seconds(2.0);
        Request request;
        rig.Interstitials().TryShowInterstitial("", request.Callback());
        EXPECT_EQ(request.completions, 1);
        EXPECT_EQ(rig.Interstitials().InterstitialRequestsCount(), 0);
        // The same rig accepts a named placement straight afterwards, which shows that nothing
        // else was closing the gate.
        rig.Interstitials().TryShowInterstitial("x", request.Callback());
        rig.Frames(2);
        EXPECT_EQ(rig.adapter.shownPlacements, std::vector<std::string>{"x"});
    }
}

TEST(InterstitialServiceTest, TheFactoryPicksTheWinCountStrategyOnlyWithTheRemoteSwitch) {
    for (bool dynamic : {false, true}) {
        InterstitialTestRig rig({.dynamic = dynamic});
        Ads::IInterstitialAvailability& picked =
            rig.Get<Ads::InterstitialAvailabilityFactory>().CreateInterstitialAvailabilityStrategy();
        // The addresses are compared, so the factory must hand out the container's own instance
        // and not an equal new one.
        EXPECT_EQ(&picked == &rig.Get<Ads::DynamicInterstitialAvailabilityStrategy>(), dynamic);
    }
}

TEST(InterstitialServiceTest, GetIntervalTakesTheHighestRowNotAboveTheWins) {
    struct Case {
        const char* name;
        std::vector<Ads::AdsDynamicInterstitialData> table;
        int wins;
        int interval;
    };
    // The rows are out of order on purpose: the lookup must compare the win counts and can't stop
    // at the first row that fits.
    const std::vector<Ads::AdsDynamicInterstitialData> shuffled = {{30, 60}, {0, 180}, {10, 120}};
    // A result of -1 means no interstitial. For 15 wins the highest row not above is {10, 0}, and
    // its 0 becomes -1 instead of falling back to the 180 of the row below. From 20 wins the next
    // row applies and gives 60.
    const Case cases[] = {
        {"9 wins", shuffled, 9, 180},
        {"10 wins", shuffled, 10, 120},
        {"29 wins", shuffled, 29, 120},
        {"30 wins", shuffled, 30, 60},
        {"below the lowest row", {{5, 90}}, 4, -1},
        {"a row of 0 turns ads off", {{0, 180}, {10, 0}, {20, 60}}, 15, -1},
        {"after the 0 row", {{0, 180}, {10, 0}, {20, 60}}, 20, 60},
        {"an empty table", {}, 100, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InterstitialTestRig rig({.dynamic = true, .table = c.table});
        EXPECT_EQ(rig.Get<Ads::DynamicInterstitialAvailabilityStrategy>().GetInterval(c.wins), c.interval);
    }
}

// The strategy is resolved and has answered 180 before the table is exchanged. It must therefore
// look in the shared config at each call; a copy made at start-up would keep answering 180.
TEST(InterstitialServiceTest, TheWinCountStrategyFollowsATableReplacedAfterItStarted) {
    InterstitialTestRig rig({.dynamic = true, .table = {{0, 180}}});
    auto& strategy = rig.Get<Ads::DynamicInterstitialAvailabilityStrategy>();
    ASSERT_EQ(strategy.GetInterval(0), 180);
    rig.Get<Ads::AdsConfig>().SetDynamicInterstitialsBalance({{0, 30}});
    EXPECT_EQ(strategy.GetInterval(0), 30);
}

// Three bad endings: the adapter refuses the show, reports a failure, or never answers. All must
// leave the same state behind, and for the silent one only the time limit can end the wait.
TEST(InterstitialServiceTest, AShowThatEndsBadlyHidesThePopupCallsTheCompletionOnceAndKeepsTheCounter) {
    enum class End { Refused, Failed, Silent };
    for (End end : {End::Refused, End::Failed, End::Silent}) {
        SCOPED_TRACE(static_cast<int>(end));
        InterstitialTestRig rig({.timeLimitSeconds = 5.0,
                                 .requestsCount = 1,
                                 .mode = Ads::EPreAdLoadingMode::LOADING_ONLY,
                                 .minimumDisplayTime = 0.5f});
        rig.adapter.refuse = end == End::Refused;
        Request request;
        rig.Interstitials().TryShowInterstitial("game/level_leave", request.Callback());
        // Past the 0.5 s minimum display time, so the adapter has been asked in each case.
        rig.Seconds(1.0);
        ASSERT_EQ(rig.adapter.shownPlacements.size(), 1u);
        if (end == End::Failed) {
            rig.adapter.Answer(false);
        }
        // The silent case reaches 6 s in total, beyond the 5 s limit even if that is counted from
        // the moment the ad was asked for at about 0.5 s. The other endings need only the time for
        // the popup to go.
        rig.Seconds(end == End::Silent ? 5.0 : 0.5);
        EXPECT_EQ(request.completions, 1);
        EXPECT_EQ(rig.OpenPopup("UIAdLoadingPopup"), nullptr);
        // Only a watched ad sets the counter back. It stays at 1 here, so the request that was
        // counted is not lost.
        EXPECT_EQ(rig.Interstitials().InterstitialRequestsCount(), 1);
        // A late answer changes nothing.
        if (end == End::Silent) {
            // The scripted adapter still holds the callbacks of the abandoned show and calls them
            // now, so the service has to ignore an answer to a request it has already closed.
            rig.adapter.Answer(true);
            rig.Seconds(0.5);
            EXPECT_EQ(request.completions, 1);
        }
    }
}

TEST(InterstitialServiceTest, LoadingOnlyAsksForTheAdAfterTheMinimumDisplayTimeAndHidesAfterTheResult) {
    InterstitialTestRig rig({.mode = Ads::EPreAdLoadingMode::LOADING_ONLY, .minimumDisplayTime = 2.0f});
    Request request;
    rig.Interstitials().TryShowInterstitial("game/level_leave", request.Callback());
    rig.Frames(1);
    ASSERT_NE(rig.OpenPopup("UIAdLoadingPopup"), nullptr);
    // The two steps stand on either side of the 2 s minimum: about 1.92 s with the first frame,
    // then about 2.12 s.
    rig.Seconds(1.9);
    EXPECT_TRUE(rig.adapter.shownPlacements.empty());
    rig.Seconds(0.2);
    ASSERT_EQ(rig.adapter.shownPlacements.size(), 1u);
    EXPECT_NE(rig.OpenPopup("UIAdLoadingPopup"), nullptr) << "the popup stays behind the ad";
    rig.adapter.Answer(true);
    rig.Seconds(0.5);
    EXPECT_EQ(rig.OpenPopup("UIAdLoadingPopup"), nullptr);
    EXPECT_EQ(request.completions, 1);
    // This mode shows the popup without a reward, so even a watched ad grants nothing.
    EXPECT_TRUE(rig.rewards.grants.empty());
}

TEST(InterstitialServiceTest, RewardedAnnouncesTheLevelsSoftRewardAndGrantsItAfterAWatchedAd) {
    InterstitialTestRig rig(
        {.mode = Ads::EPreAdLoadingMode::REWARDED, .minimumDisplayTime = 1.0f, .softRateFactor = 0.5f});
    // With the factor of 0.5 the reward is 100 * 0.5 = 50, which the popup announces as "+50" and
    // which is granted later under "Soft".
    rig.progress.softRate = 100;
    Request request;
    rig.Interstitials().TryShowInterstitial("game/level_leave", request.Callback());
    rig.Frames(2);
    platform::Popup* popup = rig.OpenPopup("UIAdRewardedPopup");
    ASSERT_NE(popup, nullptr);
    auto* rewarded = popup->GetGameObject().GetComponent<Ads::UIAdRewardedPopup>();
    ASSERT_NE(rewarded, nullptr);
    ASSERT_NE(rewarded->SoftRewardText(), nullptr);
    EXPECT_EQ(rewarded->SoftRewardText()->DisplayedText(), "+50");
    rig.Seconds(0.5);
    // About 0.53 s of the 1 s display time has passed, so the bar should be near the middle. The
    // wide band avoids depending on the exact frame.
    EXPECT_GT(rewarded->FillBar()->FillAmount(), 0.3f);
    EXPECT_LT(rewarded->FillBar()->FillAmount(), 0.7f);
    EXPECT_TRUE(rig.adapter.shownPlacements.empty());
    rig.Seconds(0.6);
    ASSERT_EQ(rig.adapter.shownPlacements.size(), 1u);
    rig.adapter.Answer(true);
    rig.Seconds(0.5);

    EXPECT_EQ(rig.OpenPopup("UIAdRewardedPopup"), nullptr);
    ASSERT_EQ(rig.rewards.grants.size(), 1u);
    EXPECT_EQ(rig.rewards.grants[0].rewards, (std::vector<Ads::AdsReward>{{"Soft", 50}}));
    EXPECT_EQ(rig.rewards.grants[0].placement, "rewarded_interstitial_loading");
    EXPECT_EQ(rig.rewards.grants[0].resourceType, "interstitial");
    // The rewards popup is asked for after the pre-ad popup. The spawner returns null for it, and
    // the request must still complete.
    EXPECT_EQ(rig.spawner.spawned, (std::vector<std::string>{"UIAdRewardedPopup", "UIAdsRewardsPopup"}));
    EXPECT_EQ(request.completions, 1);
}

TEST(InterstitialServiceTest, AFailedRewardedAdGrantsNothing) {
    InterstitialTestRig rig({.mode = Ads::EPreAdLoadingMode::REWARDED, .minimumDisplayTime = 0.2f});
    Request request;
    rig.Interstitials().TryShowInterstitial("game/level_leave", request.Callback());
    // The 0.2 s minimum is over, so the ad is on screen and the answer below has a show to end.
    rig.Seconds(0.5);
    rig.adapter.Answer(false);
    rig.Seconds(0.5);
    EXPECT_TRUE(rig.rewards.grants.empty());
    EXPECT_EQ(rig.OpenPopup("UIAdRewardedPopup"), nullptr);
    EXPECT_EQ(request.completions, 1);
}

}  // namespace
}  // namespace ads_interstitial_tests
