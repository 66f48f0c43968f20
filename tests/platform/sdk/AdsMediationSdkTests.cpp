// The ads mediation SDK stand-in from the caller's side, without a UI (headless answers), and its
// test ad over a UI.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/assets/Assets.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/input/InputSystem.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/TextSystem.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/AdsMediationSdk.h"
#include "platform/sdk/PreBidSdk.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/UiSystem.h"
#include "support/FrameStepper.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

using Format = AdsMediationSdk::Format;

// Records the rewarded ad events as short words in one journal, so a test can compare their exact
// order. The SDK gets no UI and no scene, which makes it answer its ads by itself.
class AdsMediationSdkTest : public ::testing::Test {
protected:
    // Replaces any SDK from an earlier call. The handlers are attached before Initialize so that
    // no event can be missed, and one frame is run afterwards before the test goes on.
    void Make(AdsMediationSdk::Options options) {
        // Overrides whatever folder the caller set, so the files end up in the test's temporary
        // folder.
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
        // Adds the placement to the entry, which shows that the text passed to the show call
        // reaches the revenue event.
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

    // The folder and the stepper come first because the SDK uses both and must be destroyed before
    // them. The bag comes after the SDK, so its subscriptions are dropped while the events still
    // exist.
    testing_support::TempFolder _folder;
    testing_support::FrameStepper _stepper;
    std::unique_ptr<AdsMediationSdk> _sdk;
    platform::SubscriptionBag _bag;
    std::vector<std::string> _journal;
};

// Runs the same load and show for each headless answer and compares the whole journal. The
// beginning is the same each time; only the ending depends on the answer and on rewardAfterHidden.
TEST_F(AdsMediationSdkTest, HeadlessAdsAnswerAfterTheSettingsDelayInEitherOrderOfRewardAndHidden) {
    struct Case {
        AdsMediationSdk::HeadlessAnswer answer;
        bool rewardAfterHidden;
        std::vector<std::string> ending;
    };
    // Closing early gives no reward, and Never gives no ending at all, which leaves the ad shown.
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
        // Has to come before Make, which destroys the SDK whose events these subscriptions belong
        // to.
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
        // The ad stops being ready at the show call itself, with no frame run in between.
        EXPECT_FALSE(_sdk->IsRewardedAdReady("unit")) << "a shown ad is used up";
        _stepper.StepSeconds(0.5);
        // Taken half a second after the show, when the ad is displayed but its answer, set to 1
        // second, is still to come.
        const std::size_t before = _journal.size();
        _stepper.StepSeconds(1.0);

        std::vector<std::string> expected = {"loaded", "displayed", "revenue:reward/x"};
        // The three entries are loaded, displayed and revenue. A failed display is thus reported
        // only after the delay as well, following "displayed".
        if (c.answer == AdsMediationSdk::HeadlessAnswer::FailDisplay) {
            EXPECT_EQ(before, 3u);
        }
        expected.insert(expected.end(), c.ending.begin(), c.ending.end());
        EXPECT_EQ(_journal, expected);
        EXPECT_EQ(_sdk->IsAdShown(), c.answer == AdsMediationSdk::HeadlessAnswer::Never);
    }
}

// "completed" separates an interstitial watched to its end from one closed early, since "hidden"
// arrives in both cases.
TEST_F(AdsMediationSdkTest, AnInterstitialReportsCompletedBeforeHiddenOnlyWhenWatchedToItsEnd) {
    struct Case {
        AdsMediationSdk::HeadlessAnswer answer;
        std::vector<std::string> ending;
    };
    const Case cases[] = {
        {AdsMediationSdk::HeadlessAnswer::Watch, {"completed", "hidden"}},
        {AdsMediationSdk::HeadlessAnswer::Close, {"hidden"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        _journal.clear();
        _bag.Clear();
        AdsMediationSdk::Options options;
        options.headlessAnswer = c.answer;
        Make(options);
        // Make subscribes to the rewarded events only, so the interstitial ones are added here,
        // before the load. That is also why the journal holds nothing but the ending.
        _bag.Add(_sdk->Interstitial.Completed,
                 [this](const std::string&, const AdsMediationSdk::AdInfo&) { Note("completed"); });
        _bag.Add(_sdk->Interstitial.Hidden,
                 [this](const std::string&, const AdsMediationSdk::AdInfo&) { Note("hidden"); });
        _sdk->LoadInterstitial("unit");
        _stepper.StepSeconds(0.5);
        ASSERT_TRUE(_sdk->IsInterstitialReady("unit"));

        _sdk->ShowInterstitial("unit", "x");
        _stepper.StepSeconds(2.0);

        EXPECT_EQ(_journal, c.ending);
    }
}

// Goes through the scripted controls one after another: failing loads, a second show while an ad
// is up, a click and an answer given by hand.
TEST_F(AdsMediationSdkTest, ScriptedLoadFailuresShowAShowOfNothingFailsAndClicksAreReported) {
    Make({});
    // The count is used up by load calls: of the three below, the first two fail and the third
    // succeeds.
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
    // False means the ad was not watched to its end, so "hidden" follows with no "reward" before
    // it.
    EXPECT_TRUE(_sdk->AnswerShownAd(false));

    // The second show, while the first is on screen, fails; both answer after the display delay.
    EXPECT_EQ(_journal,
              (std::vector<std::string>{"displayed", "revenue:a", "display_failed", "clicked", "hidden"}));
    // The log file holds both the calls made and the events raised. It is read while the SDK is
    // still alive, so the entries must already have been written out by then.
    std::ifstream file(_sdk->FilePath());
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\"type\":\"show_rewarded\""), std::string::npos);
    EXPECT_NE(text.find("\"type\":\"hidden\""), std::string::npos);
}

// Creating a banner is enough to load it, while revenue is reported only after it has been shown.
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
    // One show brings exactly one payment; a second entry in the list would fail this as surely as
    // a wrong amount.
    EXPECT_EQ(paid, std::vector<double>{0.001});
    // Hiding takes effect at once, without another frame.
    EXPECT_FALSE(_sdk->IsBannerShown("banner"));
}

// The test ad over a game screen of 1080x1920 pixels whose one button covers the whole screen.
class AdsMediationSdkTestAdTest : public ::testing::Test {
protected:
    // Builds a small working UI, with input, drawing and a canvas, and then the SDK on top of it.
    // Camera and input get the same screen size, so a tap in pixels lands where the layout has put
    // things.
    void SetUp() override {
        _draw.MainCamera().SetScreenSize({1080.0f, 1920.0f});
        _input.SetScreenSize({1080.0f, 1920.0f});
        _input.Attach(_stepper.Loop());
        _draw.Attach(_stepper.Loop(), _renderer);
        RegisterUiComponents(_registry, _injectors);
        Canvas& game = _ui.CreateCanvas(_scene, "Game");
        GameObject& button = _scene.CreateObject("button", &game.GetGameObject());
        // Anchors from (0, 0) to (1, 1) with a size delta of zero stretch the button over its
        // whole parent, so a tap anywhere that is not blocked counts as a game click.
        RectTransform::Of(button).SetAnchors({0, 0}, {1, 1});
        RectTransform::Of(button).SetSizeDelta({0, 0});
        button.AddComponent<Image>();
        button.AddComponent<Button>().Clicked.Subscribe([this] { ++_gameClicks; });
        _ui.UpdateLayout();

        AdsMediationSdk::Options options;
        options.standIn.folder = _folder.Path();
        options.testAdSeconds = 0.5;
        // Passing the UI and the scene is what makes the SDK show its test ad in place of the
        // headless answer.
        _sdk = std::make_unique<AdsMediationSdk>(_stepper.Loop(), &_ui, &_scene, options);
        _bag.Add(_sdk->Rewarded.ReceivedReward,
                 [this](const std::string&, const AdsMediationSdk::AdInfo&) { ++_rewards; });
        _sdk->Initialize();
        _stepper.Step();
    }
    // Drops the subscriptions while the SDK's events still exist, then the SDK while the UI and
    // scene it was given are still alive.
    void TearDown() override {
        _bag.Clear();
        _sdk.reset();
    }

    // The centre of the shown card's finish button, once the countdown has let it show.
    glm::vec2 FinishButton() {
        // The ad lives on a canvas of its own, found by name among all canvases, so the test needs
        // no access to the SDK's internals.
        for (Canvas* canvas : _ui.SortedCanvases()) {
            if (canvas->GetGameObject().Name() == AdsMediationSdk::CanvasName) {
                if (GameObject* finish = canvas->GetGameObject().Find("TestAd/panel/finish")) {
                    return RectTransform::Of(*finish).WorldRect().Center();
                }
            }
        }
        // ASSERT macros return without a value and cannot be used in a method returning a vector.
        // This marks the test as failed and lets it run on with a dummy point.
        ADD_FAILURE() << "no finish button";
        return glm::vec2(0.0f);
    }
    // Press and release go into separate frames, so the UI handles them as two steps of one click
    // by the same pointer.
    void Tap(glm::vec2 screen) {
        _input.Push({InputEventKind::Down, 0, screen});
        _stepper.Step();
        _input.Push({InputEventKind::Up, 0, screen});
        _stepper.Step();
    }

    // The order of these members is binding: the services are passed to later members by
    // reference, so they have to be built earlier and destroyed later.
    testing_support::TempFolder _folder;
    testing_support::FrameStepper _stepper;
    InputSystem _input;
    NullRenderer _renderer{{1080, 1920}};
    DrawQueue _draw;
    SortingLayers _layers;
    TextureCache _textures;
    TextSystem _text;
    TweenManager _tweens{_stepper.Loop()};
    ComponentRegistry _registry;
    di::ComponentInjectors _injectors;
    Assets _assets{_stepper.Loop(), _registry, Assets::DefaultRoot()};
    UiSystem _ui{UiServices{_stepper.Loop(), _input, _draw, _layers, _text, _textures, _tweens, &_assets}};
    SceneManager _scenes{_stepper.Loop()};
    Scene& _scene = _scenes.CreateScene("ads");
    std::unique_ptr<AdsMediationSdk> _sdk;
    SubscriptionBag _bag;
    int _gameClicks = 0;
    int _rewards = 0;
};

// Taps the same point four times, and what each tap reaches depends on the state of the card:
// finish, the fading card twice, then the game's button.
TEST_F(AdsMediationSdkTestAdTest, ADoubleTapOnFinishRewardsOnceAndPressesNothingOfTheGame) {
    _sdk->LoadRewardedAd("unit");
    _stepper.StepSeconds(0.5);
    _sdk->ShowRewardedAd("unit", "x");
    // Leaves time for the ad to appear and for its 0.5 second countdown to end; FinishButton would
    // fail before that.
    _stepper.StepSeconds(0.8);
    const glm::vec2 finish = FinishButton();

    Tap(finish);
    // The reward has already been granted by the first tap, and the card is still on screen fading
    // out. It must neither reward again nor let the tap through.
    Tap(finish);
    _stepper.StepSeconds(0.1);
    Tap(finish);

    EXPECT_EQ(_rewards, 1);
    // The ad counts as over although its card may still be fading, so this flag does not say that
    // the screen is free again.
    EXPECT_FALSE(_sdk->IsAdShown());
    EXPECT_EQ(_gameClicks, 0) << "the card took the taps while it faded";
    // Once it has gone, the game has its screen back.
    _stepper.StepSeconds(0.3);
    // Proves that the earlier zero came from the card blocking the taps and not from a button that
    // never worked.
    Tap(finish);
    EXPECT_EQ(_gameClicks, 1);
}

// Each Load must call exactly one of its two callbacks. Both write into the same list, so a double
// or missing answer changes its length.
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
    // Switched only after the first bid has had its half second to answer, so it affects the
    // second one alone.
    sdk.SetFailBids(true);
    sdk.Load(
        request, [&](const PreBidSdk::Response&) { answers.push_back("response"); },
        [&](const PreBidSdk::Error& error) { answers.push_back(error.message); });
    stepper.StepSeconds(0.5);

    EXPECT_EQ(answers, (std::vector<std::string>{"bid:slot:0.015000", "no bid"}));
    // The refused bid is recorded too: the list holds the requests made, whatever their outcome.
    EXPECT_EQ(sdk.LoadedRequests().size(), 2u);
    EXPECT_EQ(sdk.LoadedRequests()[0].targeting.size(), 1u);
}

}  // namespace
}  // namespace platform
