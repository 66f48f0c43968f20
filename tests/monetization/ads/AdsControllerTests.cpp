// The facade over a scripted adapter: initialisation, the skip switches, banners and the no-ads flag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdsTestRig.h"
#include "monetization/ads/core/AdsConfigsProvider.h"
#include "monetization/ads/core/AdsController.h"
#include "monetization/ads/core/BaseAdAdapter.h"
#include "monetization/ads/core/EmptyAdsAdapter.h"
#include "monetization/ads/core/NoAdsController.h"
#include "platform/async/TaskCompletionSource.h"
#include "support/FrameStepper.h"

namespace ads_tests {
namespace {

using Dravik::Ads::AdCallback;
using Dravik::Ads::EAdType;

// An adapter whose initialisation the test ends, and whose shows it answers by hand.
class ScriptedAdapter final : public Dravik::Ads::BaseAdAdapter {
public:
    ScriptedAdapter() : BaseAdAdapter("ScriptedAdapter") { SetName("scripted"); }
    [[nodiscard]] bool IsInitialized() const override { return initialized; }
    [[nodiscard]] bool IsInterstitialAvailable() const override { return available; }
    [[nodiscard]] bool IsRewardedAvailable() const override { return available; }
    [[nodiscard]] bool IsBannerEnabled() const override { return true; }
    [[nodiscard]] bool IsInterstitialEnabled() const override { return true; }
    [[nodiscard]] bool IsRewardedEnabled() const override { return true; }
    // Counts the call before it suspends, so the tests see an attempt that has not been answered.
    // The adapter reports itself initialised only once the test has set ready to true; a false
    // result leaves it uninitialised and is handed on to the caller.
    platform::Task<bool> InitializeAsync(platform::CancellationToken) override {
        ++initializations;
        const bool result = co_await ready.Task();
        initialized = result;
        co_return result;
    }
    // Ends a rewarded show in the order an adapter must keep: the outcome first, then completion.
    // All three callbacks are copied before one is called, because a callback may request another
    // show, which replaces the stored ones, and the completion has to belong to the show that is
    // ending.
    void FinishShow(bool watched) {
        const AdCallback success = RewardedSuccessCallback;
        const AdCallback dismiss = RewardedDismissCallback;
        const AdCallback completion = RewardedCompleteCallback;
        Call(watched ? success : dismiss);
        Call(completion);
    }
    void RunInterstitialCallbacks() {
        // A caller may pass nullptr here, so the callback is tested before it is called with its
        // bool.
        if (InterstitialSuccessCallback) {
            InterstitialSuccessCallback(true);
        }
        Call(InterstitialCompleteCallback);
    }

    // Holds InitializeAsync at its co_await until a test sets the result, which lets tests act
    // while initialisation is pending.
    platform::TaskCompletionSource<bool> ready;
    bool initialized = false;
    // Answers the availability queries and also decides whether a full-screen show is accepted, so
    // the two cannot disagree.
    bool available = true;
    int initializations = 0;
    // The banner calls that reached the adapter, in order, as "show:menu" or "hide". Tests compare
    // it with what the facade claims about the banner.
    std::vector<std::string> banners;

protected:
    void InternalDeinitialize() override {}
    // Accepting a show does nothing more: no callback runs until the test calls FinishShow or
    // RunInterstitialCallbacks.
    bool InternalShowInterstitial(std::string_view) override { return available; }
    bool InternalShowRewarded(std::string_view) override { return available; }
    bool InternalShowBanner(std::string_view placement) override {
        banners.push_back("show:" + std::string(placement));
        return true;
    }
    bool InternalHideBanner() override {
        banners.push_back("hide");
        return true;
    }
};

class AdsControllerTest : public ::testing::Test {
protected:
    testing_support::FrameStepper _stepper;
    platform::InMemorySettingsStore _store;
    ScriptedAdapter _adapter;
    Dravik::Ads::Configs::AdsConfig _config;
    Dravik::Ads::AdsConfigsProvider _configs{_config};
    Dravik::Ads::NoAds::NoAdsController _noAds{_store};
    // Built last, because its constructor takes the three members above, and so destroyed first.
    // Moving it up would hand it members that do not exist yet.
    Dravik::Ads::AdsController _ads{_adapter, _noAds, _configs};

    // This does not start the adapter; that takes InitializeAsync, which each test calls when it
    // wants to, or not at all.
    void SetUp() override { _ads.Initialize(); }
    void TearDown() override { _ads.Dispose(); }
};

// Two calls made while the adapter is pending and one made after it has finished all give the
// result of one run. The count is read before the third call here; the failed-start test below
// reads it after a repeated call.
TEST_F(AdsControllerTest, EveryInitializeCallSharesTheFirstRun) {
    platform::Task<bool> first = _ads.InitializeAsync();
    platform::Task<bool> second = _ads.InitializeAsync();
    EXPECT_FALSE(first.IsCompleted());

    _adapter.ready.TrySetResult(true);
    // The frame lets the waiting coroutines resume before their results are read.
    _stepper.Step();

    EXPECT_EQ(_adapter.initializations, 1);
    EXPECT_TRUE(ValueOf(first));
    EXPECT_TRUE(ValueOf(second));
    EXPECT_TRUE(ValueOf(_ads.InitializeAsync()));
    EXPECT_TRUE(_ads.IsInitialized());
}

// A failure is as final as a success: the repeated call answers false from the first run, and the
// adapter's count stays at 1 even though ready is already set.
TEST_F(AdsControllerTest, AFailedAdapterStartIsReportedAndNotRetried) {
    std::vector<bool> reports;
    platform::SubscriptionBag bag;
    bag.Add(_ads.Initialized, [&](bool success) { reports.push_back(success); });
    platform::Task<bool> started = _ads.InitializeAsync();
    _adapter.ready.TrySetResult(false);
    _stepper.Step();

    EXPECT_TRUE(started.IsCompleted());
    EXPECT_FALSE(ValueOf(started));
    EXPECT_EQ(reports, std::vector<bool>{false});
    EXPECT_FALSE(ValueOf(_ads.InitializeAsync()));
    EXPECT_EQ(_adapter.initializations, 1);
}

TEST_F(AdsControllerTest,
       ABannerRequestedBeforeInitialisationShowsOnceItSucceedsUnlessAdsWereBoughtInBetween) {
    for (const bool boughtInBetween : {false, true}) {
        SCOPED_TRACE(boughtInBetween);
        // Each round needs its own store and adapter, because buying no-ads is saved in the store
        // and the banner journal is compared whole. The fixture lends just its configs and its
        // stepper.
        ScriptedAdapter adapter;
        platform::InMemorySettingsStore store;
        Dravik::Ads::NoAds::NoAdsController noAds(store);
        Dravik::Ads::AdsController ads(adapter, noAds, _configs);
        ads.Initialize();

        // The facade accepts the request and reports the banner as shown before the adapter hears
        // of it, so IsBannerShown tells what was asked for and not what is on screen.
        EXPECT_TRUE(ads.TryShowBanner("menu"));
        EXPECT_TRUE(ads.IsBannerShown());
        EXPECT_TRUE(adapter.banners.empty()) << "the adapter is not initialised yet";
        if (boughtInBetween) {
            ads.SwitchOffAdvertisement();
        }
        platform::Task<bool> started = ads.InitializeAsync();
        adapter.ready.TrySetResult(true);
        _stepper.Step();

        EXPECT_TRUE(ValueOf(started));
        if (boughtInBetween) {
            // The purchase drops the waiting request completely: the adapter gets neither a show
            // nor a hide once it is ready.
            EXPECT_TRUE(adapter.banners.empty());
            EXPECT_FALSE(ads.IsBannerShown());
        } else {
            // The waiting banner is replayed with the placement it was asked for, and a hide goes
            // to the adapter first.
            EXPECT_EQ(adapter.banners, (std::vector<std::string>{"hide", "show:menu"}));
            EXPECT_TRUE(ads.IsBannerShown());
        }
        // TearDown disposes of the fixture's controller only, so this one is disposed here, while
        // its adapter and no-ads controller still exist.
        ads.Dispose();
    }
}

TEST_F(AdsControllerTest, BuyingNoAdsHidesTheBannerSavesTheFlagAndKeepsRewardedAds) {
    platform::Task<bool> started = _ads.InitializeAsync();
    _adapter.ready.TrySetResult(true);
    _stepper.Step();
    // A banner has to be up first, or the hide checked below could not come from the purchase.
    ASSERT_TRUE(_ads.TryShowBanner("menu"));
    std::vector<bool> changes;
    platform::SubscriptionBag bag;
    bag.Add(_ads.AdsBoughtChanged, [&](bool bought) { changes.push_back(bought); });

    _ads.SwitchOffAdvertisement();

    // The journal's last entry was "show:menu" before the purchase, so a "hide" at the end is the
    // purchase's doing.
    EXPECT_EQ(_adapter.banners.back(), "hide");
    EXPECT_FALSE(_ads.IsBannerShown());
    EXPECT_EQ(_store.GetInt("adsBought"), 1);
    EXPECT_EQ(changes, std::vector<bool>{true});
    // The purchase blocks banners but not rewarded ads, which the player asks for and is paid for
    // watching.
    EXPECT_FALSE(_ads.TryShowBanner("menu"));
    EXPECT_TRUE(_ads.ShowRewardedVideo(nullptr, nullptr, nullptr, "reward/x"));
    EXPECT_TRUE(Dravik::Ads::NoAds::NoAdsController(_store).IsNoAdsBought()) << "read back on the next start";
}

// The adapter is never initialised in this test and no frame is stepped, so the grant comes from
// the facade itself, inside the call.
TEST_F(AdsControllerTest, TheSkipSwitchGrantsAtOnceWithoutStatusOrPlayingEvents) {
    _ads.SetRewardsSkip(true);
    std::vector<std::string> journal;
    platform::SubscriptionBag bag;
    // These two subscriptions are there to catch events that must not come; a line from either
    // would break the comparison below.
    bag.Add(_ads.VideoAdStatusChanged,
            [&](EAdType, Dravik::Ads::EAdAction, const std::string&) { journal.push_back("status"); });
    bag.Add(_ads.VideoAdPlayingStatusChanged, [&](EAdType, bool) { journal.push_back("playing"); });
    // The type is written as its number, and a rewarded request reports 2, hence "success:2"
    // below.
    bag.Add(_ads.VideoAdSuccess,
            [&](EAdType type) { journal.push_back("success:" + std::to_string(int(type))); });

    EXPECT_TRUE(_ads.ShowRewardedVideo([&] { journal.push_back("caller_success"); },
                                       [&] { journal.push_back("fail"); },
                                       [&] { journal.push_back("caller_completion"); }, "reward/x"));

    // The caller hears success and completion before the facade raises its own success event, so a
    // listener to the event finds the caller already served.
    EXPECT_EQ(journal, (std::vector<std::string>{"caller_success", "caller_completion", "success:2"}));
    // A new provider over the same config still answers false, so the switch set above did not
    // write into the config.
    EXPECT_FALSE(Dravik::Ads::AdsConfigsProvider(_config).IsSkipRewarded()) << "off as shipped";
}

// The adapter tells a dismissal from a failure, but the facade's caller has one callback for both:
// FinishShow(false) calls dismiss and then completion, and the caller hears fail and then
// completion.
TEST_F(AdsControllerTest, ARewardedAdClosedEarlyReachesTheCallerAsFailThenCompletion) {
    std::vector<std::string> journal;
    ASSERT_TRUE(_ads.ShowRewardedVideo([&] { journal.push_back("success"); },
                                       [&] { journal.push_back("fail"); },
                                       [&] { journal.push_back("completion"); }, "reward/x"));
    // The ad counts as playing from the accepted request on, until the adapter's callbacks have
    // run.
    EXPECT_TRUE(_ads.IsAdPlaying());

    _adapter.FinishShow(false);

    EXPECT_EQ(journal, (std::vector<std::string>{"fail", "completion"}));
    EXPECT_FALSE(_ads.IsAdPlaying());
}

TEST(EmptyAdsAdapterTest, IsInitialisedAtOnceAndRefusesEveryShowWithFailThenCompletion) {
    testing_support::FrameStepper stepper;
    Dravik::Ads::EmptyAdsAdapter adapter;
    std::vector<bool> initialized;
    platform::SubscriptionBag bag;
    bag.Add(adapter.Initialized, [&](bool success) { initialized.push_back(success); });
    std::vector<std::string> journal;

    // The task is already complete on return: no frame is stepped between the call and the read of
    // its value.
    EXPECT_TRUE(ValueOf(adapter.InitializeAsync()));
    // A refusal must still call back, so that a caller waiting for completion is released. It
    // counts as a failure, so neither success nor dismiss is expected in the journal.
    EXPECT_FALSE(adapter.ShowRewarded(
        "x", [&] { journal.push_back("success"); }, [&] { journal.push_back("dismiss"); },
        [&] { journal.push_back("fail"); }, [&] { journal.push_back("completion"); }, nullptr, nullptr));
    EXPECT_FALSE(adapter.ShowInterstitial(
        "x", nullptr, [&] { journal.push_back("fail"); }, [&] { journal.push_back("completion"); }, nullptr,
        nullptr));
    EXPECT_FALSE(adapter.ShowBanner("x", nullptr, nullptr, nullptr));

    EXPECT_EQ(adapter.Name(), "empty");
    EXPECT_EQ(initialized, std::vector<bool>{true});
    // The first pair comes from the rewarded request and the second from the interstitial; the
    // banner was given no callbacks.
    EXPECT_EQ(journal, (std::vector<std::string>{"fail", "completion", "fail", "completion"}));
}

// The adapter keeps one set of callbacks for a kind of ad. The second request overwrites the first
// one's, so the first caller hears nothing, not even a failure.
TEST(BaseAdAdapterTest, ANewRequestOfAKindReplacesTheCallbacksOfTheLastOne) {
    ScriptedAdapter adapter;
    std::vector<std::string> journal;
    adapter.ShowInterstitial(
        "first", [&](bool) { journal.push_back("first"); }, nullptr, nullptr, nullptr, nullptr);
    adapter.ShowInterstitial(
        "second", [&](bool) { journal.push_back("second"); }, nullptr, nullptr, nullptr, nullptr);

    adapter.RunInterstitialCallbacks();

    EXPECT_EQ(journal, std::vector<std::string>{"second"});
}

}  // namespace
}  // namespace ads_tests
