// The ads mediation SDK stand-in from the caller's side, without a UI (headless answers).
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/sdk/AdsMediationSdk.h"
#include "platform/sdk/PreBidSdk.h"
#include "support/FrameStepper.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

using Format = AdsMediationSdk::Format;

class AdsMediationSdkTest : public ::testing::Test {
protected:
    void Make(AdsMediationSdk::Options options) {
        options.standIn.folder = _folder.Path();
        _sdk = std::make_unique<AdsMediationSdk>(_stepper.Loop(), nullptr, nullptr, options);
        _bag.Add(_sdk->Rewarded.Loaded,
                 [this](const std::string&, const AdsMediationSdk::AdInfo&) { Note("loaded"); });
        _bag.Add(_sdk->Rewarded.LoadFailed,
                 [this](const std::string&, const AdsMediationSdk::ErrorInfo&) { Note("load_failed"); });
        _bag.Add(_sdk->Rewarded.Displayed,
                 [this](const std::string&, const AdsMediationSdk::AdInfo&) { Note("displayed"); });
        _bag.Add(_sdk->Rewarded.DisplayFailed,
                 [this](const std::string&, const AdsMediationSdk::ErrorInfo&,
                        const AdsMediationSdk::AdInfo&) { Note("display_failed"); });
        _bag.Add(_sdk->Rewarded.RevenuePaid, [this](const std::string&, const AdsMediationSdk::AdInfo& info) {
            Note("revenue:" + info.placement);
        });
        _bag.Add(_sdk->Rewarded.ReceivedReward,
                 [this](const std::string&, const AdsMediationSdk::AdInfo&) { Note("reward"); });
        _bag.Add(_sdk->Rewarded.Hidden,
                 [this](const std::string&, const AdsMediationSdk::AdInfo&) { Note("hidden"); });
        _bag.Add(_sdk->Rewarded.Clicked,
                 [this](const std::string&, const AdsMediationSdk::AdInfo&) { Note("clicked"); });
        _sdk->Initialize();
        _stepper.Step();
    }
    void Note(std::string what) { _journal.push_back(std::move(what)); }

    testing_support::TempFolder _folder;
    testing_support::FrameStepper _stepper;
    std::unique_ptr<AdsMediationSdk> _sdk;
    platform::SubscriptionBag _bag;
    std::vector<std::string> _journal;
};

TEST_F(AdsMediationSdkTest, HeadlessAdsAnswerAfterTheSettingsDelayInEitherOrderOfRewardAndHidden) {
    struct Case {
        AdsMediationSdk::HeadlessAnswer answer;
        bool rewardAfterHidden;
        std::vector<std::string> ending;
    };
    const Case cases[] = {
        {AdsMediationSdk::HeadlessAnswer::Watch, false, {"reward", "hidden"}},
        {AdsMediationSdk::HeadlessAnswer::Watch, true, {"hidden", "reward"}},
        {AdsMediationSdk::HeadlessAnswer::Close, false, {"hidden"}},
        {AdsMediationSdk::HeadlessAnswer::FailDisplay, false, {"display_failed"}},
        {AdsMediationSdk::HeadlessAnswer::Never, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        _journal.clear();
        _bag.Clear();
        AdsMediationSdk::Options options;
        options.headlessAnswer = c.answer;
        options.rewardAfterHidden = c.rewardAfterHidden;
        options.headlessAnswerSeconds = 1.0;
        Make(options);
        _sdk->LoadRewardedAd("unit");
        _stepper.StepSeconds(0.5);
        ASSERT_TRUE(_sdk->IsRewardedAdReady("unit"));

        _sdk->ShowRewardedAd("unit", "reward/x");
        EXPECT_FALSE(_sdk->IsRewardedAdReady("unit")) << "a shown ad is used up";
        _stepper.StepSeconds(0.5);
        const std::size_t before = _journal.size();
        _stepper.StepSeconds(1.0);

        std::vector<std::string> expected = {"loaded", "displayed", "revenue:reward/x"};
        if (c.answer == AdsMediationSdk::HeadlessAnswer::FailDisplay) {
            EXPECT_EQ(before, 3u);
        }
        expected.insert(expected.end(), c.ending.begin(), c.ending.end());
        EXPECT_EQ(_journal, expected);
        EXPECT_EQ(_sdk->IsAdShown(), c.answer == AdsMediationSdk::HeadlessAnswer::Never);
    }
}

TEST_F(AdsMediationSdkTest, ScriptedLoadFailuresShowAShowOfNothingFailsAndClicksAreReported) {
    Make({});
    _sdk->FailNextLoads(Format::Rewarded, 2);
    for (int i = 0; i < 3; ++i) {
        _sdk->LoadRewardedAd("unit");
        _stepper.StepSeconds(0.5);
    }
    EXPECT_EQ(_journal, (std::vector<std::string>{"load_failed", "load_failed", "loaded"}));
    _journal.clear();
    _sdk->ShowRewardedAd("unit", "a");
    _sdk->ShowRewardedAd("unit", "b");
    _stepper.StepSeconds(0.5);
    EXPECT_TRUE(_sdk->ClickShownAd());
    EXPECT_TRUE(_sdk->AnswerShownAd(false));

    // The second show, while the first is on screen, fails; both answer after the display delay.
    EXPECT_EQ(_journal,
              (std::vector<std::string>{"displayed", "revenue:a", "display_failed", "clicked", "hidden"}));
    std::ifstream file(_sdk->FilePath());
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\"type\":\"show_rewarded\""), std::string::npos);
    EXPECT_NE(text.find("\"type\":\"hidden\""), std::string::npos);
}

TEST_F(AdsMediationSdkTest, BannersLoadOnCreationAndPayWhenShown) {
    Make({});
    int loaded = 0;
    std::vector<double> paid;
    _bag.Add(_sdk->Banner.Loaded, [&](const std::string&, const AdsMediationSdk::AdInfo&) { ++loaded; });
    _bag.Add(_sdk->Banner.RevenuePaid,
             [&](const std::string&, const AdsMediationSdk::AdInfo& info) { paid.push_back(info.revenue); });

    _sdk->CreateBanner("banner", "bottom_center");
    _stepper.StepSeconds(0.5);
    _sdk->SetBannerPlacement("banner", "menu");
    _sdk->ShowBanner("banner");
    _stepper.StepSeconds(0.5);
    _sdk->HideBanner("banner");

    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(paid, std::vector<double>{0.001});
    EXPECT_FALSE(_sdk->IsBannerShown("banner"));
}

TEST(PreBidSdkTest, AnswersEachBidOnceWithAResponseOrAnError) {
    testing_support::FrameStepper stepper;
    PreBidSdk sdk(stepper.Loop(), {});
    sdk.Initialize("app");
    stepper.Step();
    std::vector<std::string> answers;
    PreBidSdk::Request request;
    request.slotId = "slot";
    request.PutCustomTargeting("us_privacy", "1YNN");

    sdk.Load(
        request, [&](const PreBidSdk::Response& response) { answers.push_back(response.text); },
        [&](const PreBidSdk::Error& error) { answers.push_back(error.message); });
    stepper.StepSeconds(0.5);
    sdk.SetFailBids(true);
    sdk.Load(
        request, [&](const PreBidSdk::Response&) { answers.push_back("response"); },
        [&](const PreBidSdk::Error& error) { answers.push_back(error.message); });
    stepper.StepSeconds(0.5);

    EXPECT_EQ(answers, (std::vector<std::string>{"bid:slot:0.015000", "no bid"}));
    EXPECT_EQ(sdk.LoadedRequests().size(), 2u);
    EXPECT_EQ(sdk.LoadedRequests()[0].targeting.size(), 1u);
}

}  // namespace
}  // namespace platform
