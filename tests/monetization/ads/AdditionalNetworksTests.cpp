// The additional-networks framework and the pre-bid network on its SDK stand-in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdsTestRig.h"
#include "monetization/ads/core/EAdType.h"
#include "monetization/ads/networks/AdditionalNetworksController.h"
#include "monetization/ads/prebid/PreBidAdditionalNetwork.h"
#include "platform/async/OperationCanceledError.h"
#include "support/FrameStepper.h"
#include "support/LogCapture.h"

namespace ads_tests {
namespace {

using Dravik::Ads::AdditionalNetworkConfig;
using Dravik::Ads::EAdType;

// Stands in for a network and counts how often it is started and primed, with no SDK behind it, so
// the controller's own filtering can be seen in the numbers.
class CountingNetwork final : public Dravik::Ads::BaseAdditionalNetwork {
public:
    explicit CountingNetwork(AdditionalNetworkConfig config) : BaseAdditionalNetwork(std::move(config)) {}
    // Finishes without suspending and records the interstitial format as primed on the way, as a
    // network does when its request is over.
    platform::Task<void> InitializeInterstitialAsync(std::string, platform::CancellationToken) override {
        ++interstitialPrimes;
        MarkInterstitialAsInitialized(true);
        co_return;
    }
    int starts = 0;
    int interstitialPrimes = 0;

protected:
    bool InitializeInternal(bool, bool) override {
        ++starts;
        return true;
    }
};

// Fills in the Android id alone; the tests below start networks and match ad units by it.
AdditionalNetworkConfig WithInterstitial(std::string id) {
    AdditionalNetworkConfig config;
    config._useInterstitial = true;
    config._androidInterstitialAdId = std::move(id);
    return config;
}

TEST(AdditionalNetworksControllerTest, StartsOnlyNetworksWithAnAdIdOnceAndPrimesAFormatOnce) {
    testing_support::FrameStepper stepper;
    testing_support::LogCapture log;
    // The controller is given plain pointers, so both networks are declared before it and outlive
    // it.
    CountingNetwork withId(WithInterstitial("inter"));
    CountingNetwork withoutIds(AdditionalNetworkConfig{});
    Dravik::Ads::AdditionalNetworksController controller({&withId, &withoutIds});

    controller.Initialize(false, false, true);
    // The repeated call must start nothing again: it ends in the warning counted below and leaves
    // the start count at one.
    controller.Initialize(false, false, true);
    // Nobody awaits these two tasks, so they are forgotten, and the step that follows gives them a
    // frame to finish before the counts are read.
    controller.InitializeInterstitialsAsync("unit", {}).Forget();
    controller.InitializeInterstitialsAsync("unit", {}).Forget();
    stepper.Step();

    EXPECT_EQ(controller.CurrentNetworks(), std::vector<Dravik::Ads::BaseAdditionalNetwork*>{&withId});
    EXPECT_EQ(withId.starts, 1);
    EXPECT_EQ(withoutIds.starts, 0);
    EXPECT_EQ(withId.interstitialPrimes, 1);
    EXPECT_EQ(
        log.Count(platform::LogLevel::Warning,
                  "AdditionalNetworksController->Initialize: Additional networks are already initialized."),
        1);
}

TEST(BaseAdditionalNetworkTest, IgnoresRevenueOnlyOfItsOwnUnitOfAUsedFormatWithIgnoreOn) {
    // Each format is set up to test a different condition: the interstitial is used and ignored,
    // the rewarded one is used but not ignored, and the banner is ignored but not used. Only the
    // first may have its revenue events dropped.
    AdditionalNetworkConfig config;
    config._useInterstitial = true;
    config._ignoreInterstitialAdRevenueEvents = true;
    config._androidInterstitialAdId = "inter";
    config._useRewarded = true;
    config._ignoreRewardAdRevenueEvents = false;
    config._androidRewardAdId = "reward";
    config._useBanner = false;
    config._ignoreBannerAdRevenueEvents = true;
    config._androidBannerAdId = "banner";
    CountingNetwork network(config);
    ASSERT_TRUE(network.Initialize(false, false, false));
    struct Case {
        const char* adUnit;
        EAdType type;
        bool ignored;
    };
    // The id has to match exactly, including its case, and belong to the format asked about:
    // "inter" is ignored as an interstitial but not as a rewarded ad. An empty unit or the type
    // NONE is never taken for a match.
    const Case cases[] = {
        {"inter", EAdType::INTERSTITIAL, true},  {"INTER", EAdType::INTERSTITIAL, false},
        {"other", EAdType::INTERSTITIAL, false}, {"", EAdType::INTERSTITIAL, false},
        {"inter", EAdType::NONE, false},         {"reward", EAdType::REWARDED, false},
        {"banner", EAdType::BANNER, false},      {"inter", EAdType::REWARDED, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(network.ShouldIgnoreAdRevenueEvent(c.adUnit, c.type), c.ignored)
            << c.adUnit << " " << Dravik::Ads::EAdTypeName(c.type);
    }
}

TEST(EAdTypeTest, NamesAndFormatNames) {
    EXPECT_EQ(Dravik::Ads::EAdTypeName(EAdType::REWARDED), "REWARDED");
    EXPECT_EQ(Dravik::Ads::EAdTypeLowerName(EAdType::INTERSTITIAL), "interstitial");
    EXPECT_EQ(Dravik::Ads::EAdTypeLowerName(EAdType::NONE), "none");
    const std::pair<Dravik::Ads::EAdAction, const char*> actions[] = {
        {Dravik::Ads::EAdAction::NOT_AVAILABLE, "not_available"},
        {Dravik::Ads::EAdAction::SUCCESS, "success"},
        {Dravik::Ads::EAdAction::START, "start"},
        {Dravik::Ads::EAdAction::WATCHED, "watched"},
        {Dravik::Ads::EAdAction::CANCELED, "canceled"},
        {Dravik::Ads::EAdAction::CLICKED, "clicked"},
        {Dravik::Ads::EAdAction::FAILED, "failed"}};
    for (const auto& [action, name] : actions) {
        EXPECT_EQ(Dravik::Ads::EAdActionLowerName(action), name);
    }
    // Upper, lower and mixed case are accepted alike, and several names may lead to one format, as
    // "leaderboard" and "BANNER" do. An unknown or empty name gives NONE, so callers have to
    // expect that value.
    const std::pair<const char*, EAdType> formats[] = {{"leaderboard", EAdType::BANNER},
                                                       {"BANNER", EAdType::BANNER},
                                                       {"Interstitial", EAdType::INTERSTITIAL},
                                                       {"INTER", EAdType::INTERSTITIAL},
                                                       {"rewarded_video", EAdType::REWARDED},
                                                       {"native", EAdType::NONE},
                                                       {"", EAdType::NONE}};
    for (const auto& [name, type] : formats) {
        EXPECT_EQ(Dravik::Ads::EAdTypeFromFormatName(name), type) << name;
    }
}

class PreBidNetworkTest : public ::testing::Test {
protected:
    PreBidNetworkTest() {
        AdditionalNetworkConfig config = WithInterstitial("prebid_inter");
        config._useGeoLocation = true;
        _network.emplace(config, _preBid, _mediation, nullptr);
    }
    // The order of these members matters. Both SDK objects take the stepper's loop and the network
    // takes both SDK objects, so each is declared after what it uses and destroyed before it. The
    // network is an optional because its config is completed in the constructor's body first.
    testing_support::FrameStepper _stepper;
    platform::PreBidSdk _preBid{_stepper.Loop(), {}};
    platform::AdsMediationSdk _mediation{_stepper.Loop(), nullptr, nullptr, {}};
    std::optional<Dravik::Ads::PreBid::PreBidAdditionalNetwork> _network;
};

// A bid that fails must not hold up the ad: the task completes, the format counts as primed and
// isn't asked for again, and the reason is left on the mediation's unit. That unit is
// "mediation_inter", the id passed to the call, not the "prebid_inter" of the network's own
// config.
TEST_F(PreBidNetworkTest, AFailedBidStillPrimesTheFormatAndHandsTheErrorToTheMediationUnit) {
    ASSERT_TRUE(_network->Initialize(true, false, false));
    _preBid.SetFailBids(true);
    _stepper.Step();

    platform::Task<void> primed = _network->InitializeInterstitialAsync("mediation_inter", {});
    _stepper.StepSeconds(0.5);

    EXPECT_TRUE(primed.IsCompleted());
    EXPECT_TRUE(_network->IsInterstitialInitializedInternal());
    EXPECT_FALSE(_network->ShouldInitializeInterstitial());
    EXPECT_EQ(_mediation.LocalExtraParameter("mediation_inter", platform::PreBidSdk::ErrorKey), "no bid");
    EXPECT_TRUE(_preBid.IsTesting());
    EXPECT_EQ(_preBid.SupportedMraidVersions(), (std::vector<std::string>{"1.0", "2.0", "3.0"}));
    // The request is recorded although its bid failed, so the size asked for can still be read
    // here.
    EXPECT_EQ(_preBid.LoadedRequests().front().width, 320);
    EXPECT_EQ(_preBid.LoadedRequests().front().height, 480);
}

TEST_F(PreBidNetworkTest, CancellingAPendingBidEndsThePrimingAtOnceAndTheLateAnswerChangesNothing) {
    ASSERT_TRUE(_network->Initialize(false, false, true));
    _stepper.Step();
    // Declared ahead of the task that holds its token, so the source is still there when the task
    // is destroyed.
    platform::CancellationTokenSource lifetime;

    platform::Task<void> primed = _network->InitializeInterstitialAsync("mediation_inter", lifetime.Token());
    lifetime.Cancel();
    // A single step is enough for the cancellation to reach the task; it doesn't wait for the bid
    // to be answered.
    _stepper.Step();
    EXPECT_TRUE(primed.IsCanceled());
    // The same half second in which the test above gets its answer passes here, so the late bid
    // has its chance to arrive. It must neither mark the format as primed nor write a response to
    // the mediation unit.
    _stepper.StepSeconds(0.5);

    EXPECT_FALSE(_network->IsInterstitialInitializedInternal());
    EXPECT_TRUE(_mediation.LocalExtraParameter("mediation_inter", platform::PreBidSdk::ResponseKey).empty());
}

}  // namespace
}  // namespace ads_tests
