// The reward button in a UI with the game's real ads over the SDK stand-in: which way of paying a
// press takes, the order of its events, and the skip currency's icon around its spend effects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "composition/menu/MenuEconomyAdapters.h"
#include "economy/currencies/CurrenciesAnalyticsBridge.h"
#include "economy/currencies/CurrenciesAssetInstaller.h"
#include "economy/currencies/Currency.h"
#include "economy/currencies/CurrencyManager.h"
#include "economy/support/AnalyticsRecorder.h"
#include "menu/MenuUiFixture.h"
#include "menu/rewards/SkipitProvider.h"
#include "menu/rewards/UIAnimatedSkipits.h"
#include "menu/rewards/UICommonGetRewardByAdWithSkipitsButtonWidget.h"
#include "menu/ui_kit/fx/UIFXCurrencyCollector.h"
#include "menu/ui_kit/fx/UIFXPlayer.h"
#include "monetization/ads/AdsTestRig.h"
#include "platform/haptics/RecordingHapticsDevice.h"
#include "platform/scene/Ref.h"
#include "services/vibrations/HapticsVibrationsInstaller.h"
#include "services/vibrations/VibrationsAssetInstaller.h"
#include "services/vibrations/VibrationsController.h"
#include "support/TestContainer.h"

namespace brevok::Menu {
namespace {

// Presses a reward button and records what it raises, with the economy, ads, vibrations and
// effects behind it built for real and the ads SDK answered by hand. A press is paid for free,
// with a skipit, or with a rewarded ad, and the button's three events go into one journal so that
// their order can be compared. Time runs on two clocks: the ads rig's StepSeconds drives an ad to
// its end, while the fixture's Frame and Seconds drive the UI and its spend effects.
constexpr double SkipitsShowSeconds = 0.3;

// Stands in for a screen without a top bar: no counter to fly to, no effect to play, nothing to
// lock. TryGetFx returns false and leaves its output argument untouched.
class NoCounters final : public IMenuCurrencyCounters {
public:
    [[nodiscard]] platform::GameObject* FindTarget(platform::GameObject&, std::string_view) const override {
        return nullptr;
    }
    bool TryGetFx(std::string_view, int, Fx&) const override { return false; }
    void SetLocked(std::string_view, bool) override {}
};

class RewardButtonTest : public menu_tests::MenuUiFixture {
protected:
    // The order matters: bindings go in before the container starts, the ads must be ready before
    // a button can count on them, and the wallet and ads adapters exist before the skipit provider
    // and the effects that refer to them.
    void SetUp() override {
        Quenby::Currencies::CurrencyConfig skipit;
        skipit.Type = "Skipit";
        _analytics.Bind(_economy.Container());
        Quenby::Currencies::CurrenciesAssetInstaller(Quenby::Currencies::CurrenciesConfigs({skipit}))
            .InstallBindings(_economy.Container());
        // The recording device is bound in place of real haptics, so a test can check that a press
        // caused no vibration.
        _economy.Container().BindInstance<platform::IHapticsDevice>(_haptics);
        std::vector<std::unique_ptr<Dravik::Vibrations::BaseVibrationsModuleInstaller>> modules;
        modules.push_back(std::make_unique<Dravik::Vibrations::HapticsVibrationsInstaller>());
        Dravik::Vibrations::VibrationsAssetInstaller(Dravik::Vibrations::VibrationsConfig{},
                                                     std::move(modules))
            .InstallBindings(_economy.Container());
        _economy.Start();
        _currencies = &_economy.Container().Resolve<Quenby::Currencies::CurrencyManager>();
        // A fatal failure here makes the test body be skipped. TearDown still runs, and finds no
        // buttons to destroy.
        ASSERT_TRUE(_ads.StartAndInitialize());
        // Gives the SDK time to load a rewarded ad, which the next check requires.
        _ads.StepSeconds(1.0);
        ASSERT_TRUE(_ads.Rewards().IsAvailable());
        _wallet.emplace(*_currencies,
                        _economy.Container().Resolve<Quenby::Currencies::CurrenciesAnalyticsBridge>());
        _rewardedAds.emplace(_ads.Rewards());
        _skipits.emplace(*_rewardedAds, *_wallet);
        _collector.emplace(*_wallet, _counters, _stepper.Clock());
        _fx.emplace(*_collector, _container);
        platform::GameObject& layer = _scene.CreateObject("FXLayer", &_canvas.GetGameObject());
        platform::RectTransform::Of(layer).SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        platform::RectTransform::Of(layer).SetSizeDelta({0.0f, 0.0f});
        _fx->SetLayer(&layer);
    }

    // The buttons hold the services, so they go before them.
    void TearDown() override {
        // Two of the tests destroy their buttons themselves at the end of each pass. The
        // references read as null for those, so just the buttons still alive are destroyed here.
        for (const platform::Ref<platform::GameObject>& object : _buttons) {
            if (platform::GameObject* live = object.Get()) {
                platform::DestroyImmediate(*live);
            }
        }
    }

    // Builds the button with its icon at ad/skipit, the path by which a test finds it again.
    // Placement data and cost type are set before Construct, and the journal subscribes after it,
    // so events start being recorded with the first press. Each call adds another object, which
    // the caller may destroy early.
    UICommonGetRewardByAdWithSkipitsButtonWidget& MakeButton(bool free) {
        platform::GameObject& object = _scene.CreateObject("reward", &_canvas.GetGameObject());
        _buttons.emplace_back(&object);
        platform::RectTransform::Of(object).SetSizeDelta({400.0f, 150.0f});
        object.AddComponent<platform::Button>();
        platform::GameObject& ad = _scene.CreateObject("ad", &object);
        platform::RectTransform::Of(_scene.CreateObject("skipit", &ad)).SetSizeDelta({70.0f, 60.0f});
        auto& button = object.AddComponent<UICommonGetRewardByAdWithSkipitsButtonWidget>();
        button.WidgetData = AdPlacementWidgetData("win_view", "main/win/multiply", "main/win/multiply");
        // Without this call the widget keeps its default way of paying, a skipit if there is a
        // whole one and an ad otherwise.
        if (free) {
            button.ChangeRewardCostType(app::ECostType::FREE);
        }
        button.Construct(*_skipits, *_wallet, *_rewardedAds, *_fx,
                         _economy.Container().Resolve<Dravik::Vibrations::VibrationsController>(), _tweens);
        // The handlers capture the fixture, which stays valid because the buttons are destroyed in
        // TearDown at the latest.
        button.RewardPreparationStarted.Subscribe([this] { _journal.push_back("preparation started"); });
        button.RewardIssued.Subscribe([this](bool result) {
            _journal.push_back(std::string("issued ") + (result ? "true" : "false"));
        });
        button.RewardRequested.Subscribe([this](app::ECostType type, int cost) {
            _journal.push_back("requested " + app::CostTypeExtensions::MemberName(type) + " " +
                               std::to_string(cost));
        });
        return button;
    }

    economy_testing::AnalyticsRecorder _analytics;
    testing_support::TestContainer _economy;
    platform::RecordingHapticsDevice _haptics{true};
    ads_tests::AdsTestRig _ads;
    Quenby::Currencies::CurrencyManager* _currencies = nullptr;
    std::optional<project::MenuWallet> _wallet;
    std::optional<project::MenuRewardedAds> _rewardedAds;
    std::optional<SkipitProvider> _skipits;
    NoCounters _counters;
    std::optional<UIFXCurrencyCollector> _collector;
    std::optional<UIFXPlayer> _fx;
    // One list for the three events: separate lists would show what was raised but not in which
    // order.
    std::vector<std::string> _journal;
    std::vector<platform::Ref<platform::GameObject>> _buttons;
};

// Each case fixes the balance, presses once and compares the journal and the remaining skipits.
// With 1.0 the button spends one and leaves 0. With 0.9 it leaves the balance alone and shows an
// ad. The free button spends nothing although a whole skipit is there.
TEST_F(RewardButtonTest, APressPaysForFreeWithOneWholeSkipitOrWithARewardedAd) {
    struct Case {
        const char* name;
        bool free;
        float skipits;
        bool adShown;
        std::vector<std::string> events;
        float skipitsAfter;
    };
    const Case cases[] = {
        {"free: no ad and no skipit",
         true,
         1.0f,
         false,
         {"preparation started", "issued true", "requested FREE 0"},
         1.0f},
        {"one whole skipit pays before an ad",
         false,
         1.0f,
         false,
         {"preparation started", "issued true", "requested SKIPIT 1"},
         0.0f},
        {"0.9 skipit is not enough: the ad pays",
         false,
         0.9f,
         true,
         {"preparation started", "issued true", "requested ADS 1"},
         0.9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _journal.clear();
        Quenby::Currencies::Currency& skipit = *_currencies->GetCurrency("Skipit");
        // The currency lives through the whole loop, so what the previous case left is cleared
        // before this case's amount is earned.
        skipit.Reset();
        skipit.Earn(c.skipits);
        UICommonGetRewardByAdWithSkipitsButtonWidget& button = MakeButton(c.free);
        EXPECT_TRUE(button.IsActive());

        // Goes through the platform button, as a tap does, so the widget's subscription to the
        // click is covered too.
        button.GetGameObject().GetComponent<platform::Button>()->Click();
        _ads.StepSeconds(0.5);
        EXPECT_EQ(_ads.Sdk().IsAdShown(), c.adShown);
        if (c.adShown) {
            EXPECT_EQ(_journal, std::vector<std::string>{"preparation started"})
                << "nothing is paid before the ad ends";
            // The ad stays open until the test answers: true stands for an ad watched to its end,
            // which earns the reward.
            ASSERT_TRUE(_ads.Sdk().AnswerShownAd(true));
        }
        // Lets the ad close and its result travel back to the button before the journal is read.
        _ads.StepSeconds(2.0);
        Frame();

        EXPECT_EQ(_journal, c.events);
        EXPECT_FLOAT_EQ(skipit.Amount(), c.skipitsAfter);
        platform::DestroyImmediate(button.GetGameObject());
    }
}

TEST_F(RewardButtonTest, AnAdClosedEarlyIssuesAFailureAndRequestsNothing) {
    UICommonGetRewardByAdWithSkipitsButtonWidget& button = MakeButton(false);

    button.GetGameObject().GetComponent<platform::Button>()->Click();
    _ads.StepSeconds(0.5);
    // False is an ad closed before its reward. The button still reports an outcome, so a listener
    // waiting since the preparation started is released, but no payment is requested.
    ASSERT_TRUE(_ads.Sdk().AnswerShownAd(false));
    _ads.StepSeconds(2.0);

    EXPECT_EQ(_journal, (std::vector<std::string>{"preparation started", "issued false"}));
}

TEST_F(RewardButtonTest, ABlockedButtonRaisesNothingAndALockedOneKeepsItsState) {
    UICommonGetRewardByAdWithSkipitsButtonWidget& button = MakeButton(false);
    button.ChangeClickBlockState(true);
    // Calls the widget directly, past the platform button, so it is the widget's own block that
    // must stop the press before any event or vibration.
    button.Press();
    EXPECT_TRUE(_journal.empty());
    EXPECT_TRUE(_haptics.Records().empty());

    button.ChangeState(false);
    button.ChangeLockState(true);
    // An ad is available, so this refresh would switch the button back on if the lock did not hold
    // it.
    button.UpdateState();
    EXPECT_FALSE(button.IsActive()) << "locked: ad availability does not re-enable it";
    button.ChangeLockState(false);
    button.UpdateState();
    // The click block from above is still set: it stops presses but has no part in whether the
    // button counts as active.
    EXPECT_TRUE(button.IsActive());
}

// A spend hides the icon under a flying effect, and the icon returns once no effect is left and a
// whole unit remains: 1 - 1 leaves none and keeps it hidden, 2 - 1 and 3 - 2 leave one. The
// two-press case checks that the end of the earlier effect does not bring it back too soon.
TEST_F(RewardButtonTest, TheSkipitIconComesBackOnlyAfterTheLastSpendEffectWhileAnotherUnitIsLeft) {
    struct Case {
        const char* name;
        float skipits;
        int presses;
        bool iconAfter;
    };
    const Case cases[] = {
        {"the last unit spent: the icon stays hidden", 1.0f, 1, false},
        {"one unit left: the icon pops back in", 2.0f, 1, true},
        {"two quick spends, one left", 3.0f, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Quenby::Currencies::Currency& skipit = *_currencies->GetCurrency("Skipit");
        skipit.Reset();
        skipit.Earn(c.skipits);
        UICommonGetRewardByAdWithSkipitsButtonWidget& button = MakeButton(false);
        EXPECT_TRUE(button.IsSkipitIconVisible());

        // Searches the canvas anew on each call. An effect that has gone back to the pool is no
        // longer found, so the size is the number still flying.
        auto playing = [this] {
            return _canvas.GetGameObject().GetComponentsInChildren<UIAnimatedSkipits>();
        };
        std::vector<UIAnimatedSkipits*> effects;
        for (int i = 0; i < c.presses; ++i) {
            // The second spend comes while the first effect is halfway.
            Seconds(i == 0 ? 0.0 : UIAnimatedSkipits::Duration / 2.0);
            button.Press();
            Frame();
            effects = playing();
            EXPECT_FALSE(button.IsSkipitIconVisible()) << "hidden while an effect flies";
        }
        ASSERT_EQ(effects.size(), static_cast<std::size_t>(c.presses)) << "one effect per spend";
        if (c.presses > 1) {
            // Waits for the earlier effect to end. The limit of 60 frames keeps an effect that
            // never ends from hanging the test, and the assertion after the loop reports it.
            for (int frame = 0; frame < 60 && playing().size() > 1; ++frame) {
                Frame();
            }
            ASSERT_EQ(playing().size(), 1u);
            // Half of the icon's 0.3 s return: an icon wrongly brought back by the first effect
            // would be visible by now.
            Seconds(SkipitsShowSeconds / 2.0);
            EXPECT_FALSE(button.IsSkipitIconVisible()) << "the first effect's end leaves it hidden";
        }
        // Read while the last effect is still flying, before the wait that sends it back to the
        // pool.
        const auto& icon = platform::RectTransform::Of(*button.GetGameObject().Find("ad/skipit"));
        EXPECT_EQ(platform::RectTransform::Of(effects.back()->GetGameObject()).SizeDelta(), icon.SizeDelta())
            << "the effect covers the icon";
        EXPECT_EQ(effects.back()->GetGameObject().GetTransform().Position(),
                  icon.GetGameObject().GetTransform().Position());
        // Long enough for a whole effect and then the icon's return, so both have settled whatever
        // part of the effect had already passed.
        Seconds(UIAnimatedSkipits::Duration + SkipitsShowSeconds);

        EXPECT_TRUE(_canvas.GetGameObject().GetComponentsInChildren<UIAnimatedSkipits>().empty())
            << "every effect is back in the pool";
        EXPECT_EQ(button.IsSkipitIconVisible(), c.iconAfter);
        EXPECT_FLOAT_EQ(skipit.Amount(), c.skipits - static_cast<float>(c.presses));
        // Removed within the pass, so the next case's search under the canvas starts without this
        // button.
        platform::DestroyImmediate(button.GetGameObject());
    }
}

}  // namespace
}  // namespace brevok::Menu
