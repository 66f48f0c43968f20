// A rewarded request through the whole library: the rewarded service, the facade, the mediation
// adapter and the SDK stand-in, with the facade's and the service's events in one journal.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AdsTestRig.h"
#include "support/LogCapture.h"

namespace ads_tests {
namespace {

using Dravik::Ads::EAdAction;
using Dravik::Ads::EAdType;
using Format = platform::AdsMediationSdk::Format;

// Everything the facade and the rewarded service raise, in order, as short words.
class Journal {
public:
    // Subscribes to the facade and to the service, and writes both into one list, so the order
    // across the two can be compared. The handlers capture this, so a journal must stay where it
    // was built. Make it after start and before the request, or start-up events get into the list.
    explicit Journal(AdsTestRig& rig) {
        Dravik::Ads::AdsController& ads = rig.Ads();
        // Gives lines such as "playing:rewarded:on".
        _bag.Add(ads.VideoAdPlayingStatusChanged, [this](EAdType type, bool playing) {
            lines.push_back(std::string("playing:") + std::string(Dravik::Ads::EAdTypeLowerName(type)) + ":" +
                            (playing ? "on" : "off"));
        });
        // The type is left out of status lines, so they read the same when an interstitial takes
        // the rewarded place, as in "status:watched@reward/x".
        _bag.Add(ads.VideoAdStatusChanged, [this](EAdType, EAdAction action, const std::string& placement) {
            lines.push_back("status:" + std::string(Dravik::Ads::EAdActionLowerName(action)) + "@" +
                            placement);
        });
        _bag.Add(ads.VideoAdStarted, [this](EAdType type) {
            lines.push_back("ad_started:" + std::string(Dravik::Ads::EAdTypeLowerName(type)));
        });
        _bag.Add(ads.VideoAdFinished, [this](EAdType type) {
            lines.push_back("ad_finished:" + std::string(Dravik::Ads::EAdTypeLowerName(type)));
        });
        _bag.Add(ads.VideoAdSuccess, [this](EAdType type) {
            lines.push_back("ad_success:" + std::string(Dravik::Ads::EAdTypeLowerName(type)));
        });
        auto& rewards = rig.Rewards();
        _bag.Add(rewards.Started, [this] { lines.push_back("rewards_started"); });
        _bag.Add(rewards.Finished, [this] { lines.push_back("rewards_finished"); });
        _bag.Add(rewards.Completed, [this](bool success) {
            lines.push_back(std::string("completed:") + (success ? "true" : "false"));
        });
    }
    std::vector<std::string> lines;

private:
    // Declared after lines and so destroyed before it, since the handlers write to lines.
    platform::SubscriptionBag _bag;
};

// The request's callback, recorded in the journal.
brevok::Modules::Ads::AdsRewardsService::RewardCallback Callback(Journal& journal, int& calls) {
    // Both are captured by reference, so the journal and the counter have to outlive the request.
    // The counter shows a second call even where a test compares just part of the journal.
    return [&journal, &calls](bool success) {
        ++calls;
        journal.lines.push_back(std::string("callback:") + (success ? "true" : "false"));
    };
}

// What an accepted request raises before the ad is displayed. A display that fails gives these
// lines too, so they do not prove that the ad came on screen; the OnScreen lines do.
const std::vector<std::string> Shown = {"playing:rewarded:on", "status:success@reward/x",
                                        "status:start@reward/x"};
// The service subscribed before the journal, so it hears the facade first.
const std::vector<std::string> OnScreen = {"rewards_started", "ad_started:rewarded"};
// The reward is settled before the ad is reported as finished: the service answers its caller on
// the watched status, then the facade raises its success, and the playing and finished lines
// follow.
const std::vector<std::string> Earned = {
    "status:watched@reward/x", "completed:true",   "callback:true",       "ad_success:rewarded",
    "playing:rewarded:off",    "rewards_finished", "ad_finished:rewarded"};
// The same course as Earned with a false answer, and with no "ad_success" line.
const std::vector<std::string> Dismissed = {"status:canceled@reward/x", "completed:false",
                                            "callback:false",           "playing:rewarded:off",
                                            "rewards_finished",         "ad_finished:rewarded"};

// Puts the shared parts together in the order given, so a case spells out just the lines that are
// its own.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

TEST(AdsRewardsServiceTest, EveryWayARewardedRequestEndsGivesItsEventsInOrderAndOneCallback) {
    enum class Answer { Watch, WatchRewardAfterHidden, CloseEarly, FailDisplay, Refused };
    struct Case {
        const char* name;
        Answer answer;
        // What TryShowRewarded returns. It tells that the request was taken up, not that the ad
        // was shown: a failed display is still accepted.
        bool accepted;
        std::vector<std::string> expected;
        std::vector<std::string> analytics;
    };
    // The two watched cases expect the same lines, so the order in which the SDK reports reward
    // and close must not show outside. A refused request still gets its one false callback,
    // although TryShowRewarded returns false, so a caller must not handle the return value as a
    // second answer. Its journal has "playing:rewarded:off" twice, and analytics gets the failed
    // watch before the not_available result.
    const Case cases[] = {
        {"accepted and rewarded (reward before hidden)",
         Answer::Watch,
         true,
         Join({Shown, OnScreen, Earned}),
         {"video_ads_available:success", "video_ads_started:start", "video_ads_watch:watched"}},
        {"reward after hidden",
         Answer::WatchRewardAfterHidden,
         true,
         Join({Shown, OnScreen, Earned}),
         {"video_ads_available:success", "video_ads_started:start", "video_ads_watch:watched"}},
        {"dismissed early",
         Answer::CloseEarly,
         true,
         Join({Shown, OnScreen, Dismissed}),
         {"video_ads_available:success", "video_ads_started:start", "video_ads_watch:canceled"}},
        {"failed to show",
         Answer::FailDisplay,
         true,
         Join({Shown,
               {"status:failed@reward/x", "completed:false", "callback:false", "playing:rewarded:off"}}),
         {"video_ads_available:success", "video_ads_started:start", "video_ads_watch:failed"}},
        {"refused (no ad loaded)",
         Answer::Refused,
         false,
         {"playing:rewarded:on", "status:failed@reward/x", "completed:false", "callback:false",
          "playing:rewarded:off", "status:not_available@reward/x", "playing:rewarded:off"},
         {"video_ads_watch:failed", "video_ads_available:not_available"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsTestRig rig;
        if (c.answer == Answer::Refused) {
            // Set before start, so that the very first rewarded load fails as well. A hundred
            // failures leave the format empty through the case's few seconds.
            rig.Sdk().FailNextLoads(Format::Rewarded, 100);
        }
        ASSERT_TRUE(rig.StartAndInitialize());
        rig.StepSeconds(1.0);
        if (c.answer != Answer::Refused) {
            ASSERT_TRUE(rig.Rewards().IsAvailable());
        }
        // Has to be set before the ad is answered, since it decides the order in which the
        // answer's reward and close arrive.
        rig.Sdk().SetRewardAfterHidden(c.answer == Answer::WatchRewardAfterHidden);
        if (c.answer == Answer::FailDisplay) {
            // Set after loading has ended, so the ad is available and accepted and then fails on
            // its way to the screen.
            rig.Sdk().FailNextDisplays(1);
        }
        rig.cloud.sent.clear();
        // Built after start, so the exact comparison sees the events of this request alone.
        Journal journal(rig);
        int calls = 0;

        const bool accepted = rig.Rewards().TryShowRewarded("reward/x", Callback(journal, calls));
        rig.StepSeconds(0.5);
        // The other two cases have no ad on screen to answer.
        if (c.answer == Answer::Watch || c.answer == Answer::WatchRewardAfterHidden) {
            EXPECT_TRUE(rig.Sdk().AnswerShownAd(true));
        } else if (c.answer == Answer::CloseEarly) {
            EXPECT_TRUE(rig.Sdk().AnswerShownAd(false));
        }
        // Longer than the default grace of 0.5 s, so an ad closed without a reward has been
        // judged, and a second callback would have had time to come.
        rig.StepSeconds(2.0);

        EXPECT_EQ(accepted, c.accepted);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(journal.lines, c.expected);
        EXPECT_EQ(rig.CloudEvents(), c.analytics);
    }
}

// The close may arrive before the reward, so a close alone does not yet mean that the player gave
// up. The adapter waits for the grace before it calls the ad dismissed.
TEST(AdsRewardsServiceTest, AHiddenAdWithoutARewardWaitsOutTheGraceThenCountsAsDismissed) {
    AdsTestRig rig({.rewardGraceSeconds = 1.0});
    ASSERT_TRUE(rig.StartAndInitialize());
    ASSERT_TRUE(rig.WaitForAds());
    int calls = 0;
    // Starts as true, so the false checked at the end must have come from the callback.
    bool granted = true;
    rig.Rewards().TryShowRewarded("reward/x", [&](bool success) {
        ++calls;
        granted = success;
    });
    rig.StepSeconds(0.5);
    rig.Sdk().SetRewardAfterHidden(true);
    // Hidden, and the reward never comes: the SDK's close without a reward.
    ASSERT_TRUE(rig.Sdk().AnswerShownAd(false));

    rig.StepSeconds(0.5);
    EXPECT_EQ(calls, 0) << "still within the grace";
    // With the 0.5 s above this makes 1.2 s since the close, past the grace of 1.0 s.
    rig.StepSeconds(0.7);

    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(granted);
}

// The time limit belongs to the service, not to the ad: the request ends while the ad is still on
// screen, and the caller must not be answered again when the reward comes after all.
TEST(AdsRewardsServiceTest, AnAdapterThatNeverAnswersEndsTheRequestAtTheTimeLimitAndALateRewardIsIgnored) {
    testing_support::LogCapture log;
    AdsTestRig rig({.requestTimeLimitSeconds = 5.0});
    ASSERT_TRUE(rig.StartAndInitialize());
    ASSERT_TRUE(rig.WaitForAds());
    std::vector<bool> answers;
    ASSERT_TRUE(rig.Rewards().TryShowRewarded("reward/x", [&](bool success) { answers.push_back(success); }));

    rig.StepSeconds(4.5);
    EXPECT_TRUE(answers.empty());
    // 4.5 s is within the limit of 5 s, and 4.5 + 1.0 = 5.5 s is past it.
    rig.StepSeconds(1.0);
    ASSERT_EQ(answers, std::vector<bool>{false});
    // The limit is printed with six decimals, so 5.0 reads as 5.000000. The count of 1 shows that
    // the warning is not repeated on later frames.
    EXPECT_EQ(
        log.Count(platform::LogLevel::Warning,
                  "AdsRewardsService->TryShowRewarded: the ad gave no answer within 5.000000 s; the request "
                  "ends without a reward"),
        1);

    ASSERT_TRUE(rig.Sdk().AnswerShownAd(true));
    rig.StepSeconds(1.0);
    EXPECT_EQ(answers, std::vector<bool>{false}) << "the late reward is ignored";
}

// The time limit has to count running time. If it went on counting in the background, a player who
// left the game during an ad would lose the reward.
TEST(AdsRewardsServiceTest, GoingToTheBackgroundWhileTheAdShowsEndsNothing) {
    AdsTestRig rig({.requestTimeLimitSeconds = 5.0});
    ASSERT_TRUE(rig.StartAndInitialize());
    ASSERT_TRUE(rig.WaitForAds());
    std::vector<bool> answers;
    ASSERT_TRUE(rig.Rewards().TryShowRewarded("reward/x", [&](bool success) { answers.push_back(success); }));
    rig.StepSeconds(0.5);

    rig.Test().Stepper().Loop().SetPaused(true);
    // Six times the 5 s limit, so a limit that ran on while the loop is paused would have ended
    // the request.
    rig.StepSeconds(30.0);
    rig.Test().Stepper().Loop().SetPaused(false);
    EXPECT_TRUE(answers.empty());
    ASSERT_TRUE(rig.Sdk().AnswerShownAd(true));
    rig.StepSeconds(0.5);

    EXPECT_EQ(answers, std::vector<bool>{true});
}

// The interstitial wins a tie: 0.02 against 0.02 shows it, and 0.01 against 0.02 does not. With
// the remote switch off, even 0.05 against 0.02 leaves the rewarded ad in place.
TEST(AdsRewardsServiceTest,
     AnInterstitialTakesTheRewardedPlaceOnlyWithTheRemoteSwitchWhenItPaysAtLeastAsMuch) {
    struct Case {
        bool remoteSwitch;
        double rewardedRevenue;
        double interstitialRevenue;
        EAdType shown;
    };
    const Case cases[] = {
        {false, 0.02, 0.05, EAdType::REWARDED},
        {true, 0.02, 0.05, EAdType::INTERSTITIAL},
        {true, 0.02, 0.02, EAdType::INTERSTITIAL},
        {true, 0.02, 0.01, EAdType::REWARDED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "switch " << c.remoteSwitch << " rewarded " << c.rewardedRevenue
                                        << " interstitial " << c.interstitialRevenue);
        AdsTestRig rig({.interstitialInsteadOfRewarded = c.remoteSwitch});
        // Started on its own, so that the revenues are set before the ads initialise and load.
        // StartAndInitialize calls Start again, which then does nothing.
        rig.Start();
        rig.Sdk().SetRevenue(Format::Rewarded, c.rewardedRevenue);
        rig.Sdk().SetRevenue(Format::Interstitial, c.interstitialRevenue);
        ASSERT_TRUE(rig.StartAndInitialize());
        ASSERT_TRUE(rig.WaitForAds());
        std::vector<EAdType> started;
        int finished = 0;
        platform::SubscriptionBag bag;
        bag.Add(rig.Ads().VideoAdStarted, [&](EAdType type) { started.push_back(type); });
        bag.Add(rig.Rewards().Finished, [&] { ++finished; });
        std::vector<bool> answers;

        ASSERT_TRUE(
            rig.Rewards().TryShowRewarded("reward/x", [&](bool success) { answers.push_back(success); }));
        rig.StepSeconds(0.5);
        ASSERT_TRUE(rig.Sdk().AnswerShownAd(true));
        rig.StepSeconds(0.5);

        // The type tells which format was shown; a single entry also rules out that both were.
        EXPECT_EQ(started, std::vector<EAdType>{c.shown});
        EXPECT_EQ(finished, 1) << "Finished follows the type the service showed";
        EXPECT_EQ(answers, std::vector<bool>{true});
    }
}

// An interstitial has no reward of its own to report, so the way it was closed decides: a normal
// close is reported as watched and pays, an early one as canceled and does not.
TEST(AdsRewardsServiceTest, AnInterstitialInPlaceOfARewardedAdPaysOnlyWhenClosedNormally) {
    struct Case {
        const char* name;
        bool watchedToEnd;
        // The lines expected one after another from the outcome on. What came before them is not
        // compared here.
        std::vector<std::string> ending;
        std::string analytics;
    };
    const Case cases[] = {
        {"closed normally",
         true,
         {"status:watched@reward/x", "completed:true", "callback:true"},
         "video_ads_watch:watched"},
        {"closed early",
         false,
         {"status:canceled@reward/x", "completed:false", "callback:false"},
         "video_ads_watch:canceled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsTestRig rig({.interstitialInsteadOfRewarded = true});
        rig.Start();
        rig.Sdk().SetRevenue(Format::Interstitial, 0.05);
        ASSERT_TRUE(rig.StartAndInitialize());
        ASSERT_TRUE(rig.WaitForAds());
        rig.cloud.sent.clear();
        Journal journal(rig);
        int calls = 0;

        ASSERT_TRUE(rig.Rewards().TryShowRewarded("reward/x", Callback(journal, calls)));
        rig.StepSeconds(0.5);
        ASSERT_TRUE(rig.Sdk().AnswerShownAd(c.watchedToEnd));
        rig.StepSeconds(2.0);

        EXPECT_EQ(calls, 1);
        // Finds the outcome line, and the comparison then runs from there over as many lines as
        // the case lists.
        const auto ending = std::find(journal.lines.begin(), journal.lines.end(), c.ending.front());
        ASSERT_NE(ending, journal.lines.end()) << testing::PrintToString(journal.lines);
        EXPECT_EQ(std::vector<std::string>(ending, ending + static_cast<std::ptrdiff_t>(c.ending.size())),
                  c.ending);
        // The endings read the same for a rewarded ad, so without this check the test would pass
        // even if no replacement took place.
        EXPECT_NE(std::find(journal.lines.begin(), journal.lines.end(), "ad_started:interstitial"),
                  journal.lines.end())
            << "an interstitial took the rewarded place";
        EXPECT_EQ(rig.CloudEvents().back(), c.analytics);
    }
}

TEST(AdsRewardsServiceTest, WithoutRewardedAdsConfiguredTheRewardIsFreeAtOnceWithoutCompleted) {
    AdsTestRig rig({.rewardedAdUnit = ""});
    ASSERT_TRUE(rig.StartAndInitialize());
    int completed = 0;
    platform::SubscriptionBag bag;
    bag.Add(rig.Rewards().Completed, [&](bool) { ++completed; });
    std::vector<bool> answers;

    // No frame is stepped before the checks, so the answer comes inside the call.
    EXPECT_TRUE(rig.Rewards().TryShowRewarded("reward/x", [&](bool success) { answers.push_back(success); }));

    EXPECT_EQ(answers, std::vector<bool>{true});
    // The caller is paid through its callback alone; code that listens to Completed must not count
    // on hearing of such a reward.
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(rig.Sdk().IsAdShown());
}

TEST(AdsRewardsServiceTest, AvailabilityChangedOnlyWhenItDiffersFromTheLastReport) {
    AdsTestRig rig;
    // Started without initialising the ads, so the subscription is in place before the first ad
    // loads and the first true is caught.
    rig.Start();
    std::vector<bool> reports;
    platform::SubscriptionBag bag;
    bag.Add(rig.Rewards().AvailabilityChanged, [&](bool available) { reports.push_back(available); });
    ASSERT_TRUE(rig.StartAndInitialize());
    ASSERT_TRUE(rig.WaitForAds());

    ASSERT_TRUE(rig.Rewards().TryShowRewarded("reward/x", nullptr));
    rig.StepSeconds(0.5);
    ASSERT_TRUE(rig.Sdk().AnswerShownAd(true));
    // Leaves time for the next ad, which takes 0.3 s to load. The frames without a change must add
    // nothing to the reports.
    rig.StepSeconds(1.0);

    // Loaded: true; finished (the ad is used up): false; reloaded: true.
    EXPECT_EQ(reports, (std::vector<bool>{true, false, true}));
}

}  // namespace
}  // namespace ads_tests
