// The multiply offer on a win screen built like the shipped one (its root with the view, the
// animation and UIWin; the confetti, rewards, multiply and continue parts), over the campaign's win
// controller with the shipped remote values: after which levels the offer shows, that it stays while
// the screen is up, and what its reward button's payments add.
#include "menu/result/win/UIMultiplyBonusWinScreenWidget.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/signals/EventUIDispatcher.h"
#include "battle/state/EndGameEventDispatcher.h"
#include "menu/MenuUiFixture.h"
#include "menu/result/ResultScreenControllers.h"
#include "menu/result/WinScreenTestSupport.h"
#include "menu/result/win/UIAnimationWinScreenWidget.h"
#include "menu/result/win/UIContinueButtonWinScreenWidget.h"
#include "menu/result/win/UIContinueButtonsSwitcherWinScreenWidget.h"
#include "menu/result/win/UIWin.h"
#include "menu/result/win/UIWinScreenAnimatorProvider.h"
#include "menu/rewards/SkipitProvider.h"
#include "menu/rewards/UICommonGetRewardByAdWithSkipitsButtonWidget.h"
#include "menu/ui_kit/fx/UIFXCurrencyCollector.h"
#include "menu/ui_kit/fx/UIFXPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/View.h"
#include "services/vibrations/VibrationsConfig.h"
#include "services/vibrations/VibrationsController.h"
#include "services/vibrations/VibrationsData.h"

namespace brevok::Menu {
namespace {

// Reports no target and no effect for any currency, so the screen can be built without currency
// counters around it.
class NoCounters final : public IMenuCurrencyCounters {
public:
    [[nodiscard]] platform::GameObject* FindTarget(platform::GameObject&, std::string_view) const override {
        return nullptr;
    }
    bool TryGetFx(std::string_view, int, Fx&) const override { return false; }
    void SetLocked(std::string_view, bool) override {}
};

class UIMultiplyBonusWinScreenWidgetTest : public menu_tests::MenuUiFixture {
protected:
    // Builds the screen from the inside out: the child parts and their widgets exist before UIWin
    // is added to the root. The view is hidden at the end, so each test begins with a hidden
    // screen and shows it through ShowWinScreenAfterLevel.
    void SetUp() override {
        _signals.Initialize();
        // Both currencies exist with amount 0, so the wallet's Has is true for them. With no
        // skipits to pay with, a press on the reward button goes to the ad.
        _wallet.amounts = {{"Soft", 0.0f}, {"Skipit", 0.0f}};
        // Counts over the whole test, so a test that shows several screens compares it with the
        // value from before each one.
        _endGame.EndGameScreenReadyToClose.Subscribe([this] { ++_readyToClose; });

        platform::GameObject& root = Child(_canvas.GetGameObject(), "WINScreen");
        _view = &root.AddComponent<platform::View>();
        _view->SetId("BATTLE", "WIN");
        root.AddComponent<UIWinScreenAnimatorProvider>().Construct(_tweens);
        Child(root, "confetti")
            .AddComponent<UIAnimationWinScreenWidget>()
            .Construct(_rig.levelsConfigs, _tweens);
        Child(root, "ribbon");
        Child(root, "rewards");
        BuildMultiply(root);
        BuildContinue(root);
        root.AddComponent<UIWin>().Construct(_controllers, _signals);
        _view->Hide(true);
    }

    // The screen holds the services, so it goes first.
    void TearDown() override {
        platform::DestroyImmediate(_view->GetGameObject());
        _signals.Dispose();
    }

    // Every part gets the same non-zero size of 400 x 150, and the name is what the paths given to
    // Find refer to.
    platform::GameObject& Child(platform::GameObject& parent, const char* name) {
        platform::GameObject& object = _scene.CreateObject(name, &parent);
        platform::RectTransform::Of(object).SetSizeDelta({400.0f, 150.0f});
        return object;
    }

    // The texts, the fade, the spawn point and the button's own children are created before the
    // two widgets that are added and constructed last. The button shares the rig's ads and the
    // test's wallet, so a test sees a payment from both sides.
    void BuildMultiply(platform::GameObject& root) {
        platform::GameObject& multiply = Child(root, "multiply");
        _multiply = &multiply;
        Child(multiply, "coins");
        Child(multiply, "spawn");
        for (const char* text : {"ribbon_text", "claimed", "bonus"}) {
            Child(multiply, text).AddComponent<platform::Text>();
        }
        Child(multiply, "fade");
        platform::GameObject& button = Child(multiply, "button");
        button.AddComponent<platform::Button>();
        Child(button, "active");
        Child(button, "inactive");
        Child(Child(button, "ad"), "skipit");
        Child(button, "free");
        _button = &button.AddComponent<UICommonGetRewardByAdWithSkipitsButtonWidget>();
        _button->WidgetData = AdPlacementWidgetData("win_view", "main/win/multiply", "main/win/multiply");
        _button->Construct(_skipits, _wallet, _rig.ads, _fx, _vibrations, _tweens);
        _widget = &multiply.AddComponent<UIMultiplyBonusWinScreenWidget>();
        _widget->Construct(_fx, _tweens);
    }

    // Both continue widgets sit on the area and not on the button, and the CanvasGroup that
    // ContinuePressable reads is the area's. "next" and "nothanks" are the two captions that the
    // offer chooses between.
    void BuildContinue(platform::GameObject& root) {
        platform::GameObject& area = Child(root, "continue");
        _continue = &Child(area, "button").AddComponent<platform::Button>();
        Child(area, "next");
        Child(area, "nothanks");
        area.AddComponent<UIContinueButtonWinScreenWidget>().Construct(_endGame, _rig.levelsConfigs, _tweens);
        area.AddComponent<UIContinueButtonsSwitcherWinScreenWidget>();
    }

    // A campaign battle at that absolute level was won and its win screen shows.
    void ShowWinScreenAfterLevel(int level) {
        // A screen still up from the previous case is hidden while its controller is alive,
        // because WinAtLevel destroys that controller when it makes the next one. The new pointer
        // is set before Show, so the show runs against the battle just won.
        if (!_view->IsHidden()) {
            _view->Hide(true);
        }
        _controllers.Set(&_rig.WinAtLevel(level), nullptr);
        _view->Show();
    }

    // The offer is on the screen: its part is active and faded in.
    [[nodiscard]] bool OfferShown() const {
        const platform::CanvasGroup* group = _multiply->GetComponent<platform::CanvasGroup>();
        // A part without a CanvasGroup counts as fully visible, while one with alpha 0 counts as
        // absent even if its object is active.
        return _multiply->ActiveInHierarchy() && (group == nullptr || group->Alpha() > 0.0f);
    }
    // The button can be off in two independent ways, not interactable or click-blocked, and either
    // one is enough to make the offer unpressable.
    [[nodiscard]] bool OfferPressable() const {
        const platform::Button* button = _button->GetGameObject().GetComponent<platform::Button>();
        return OfferShown() && button->IsInteractable() && !_button->IsClickBlocked();
    }
    // Drops the first character of the text and reads the number after it. The text must have been
    // filled in already, as an empty one makes substr throw and one without digits makes stoi
    // throw.
    [[nodiscard]] int PromisedBonus() const { return std::stoi(_widget->BonusText().substr(1)); }
    // Stricter than OfferShown: here a missing CanvasGroup means not pressable, so the check
    // cannot pass before the area has something to fade in with.
    [[nodiscard]] bool ContinuePressable() const {
        const platform::CanvasGroup* group =
            _continue->GetGameObject().Parent()->GetComponent<platform::CanvasGroup>();
        return _continue->IsInteractable() && group != nullptr && group->Alpha() > 0.0f;
    }
    // Goes through Click and requires it to report success, so a press on a button that is off
    // fails the test. A failed ASSERT leaves only this helper; the calling test goes on.
    void Press() { ASSERT_TRUE(_button->GetGameObject().GetComponent<platform::Button>()->Click()); }
    // The player leaves the screen once its continue button has faded in.
    void Continue() {
        ASSERT_TRUE(ContinuePressable());
        ASSERT_TRUE(_continue->Click());
        Seconds(1.0);
    }

    // Members are initialised in the order they are declared, and the ones below take references
    // to the ones above: the collector to the wallet and counters, the effects player to the
    // collector, the skipits to the rig's ads. Moving one above what it uses would hand out an
    // object that is not built yet.
    win_screen_tests::CampaignWinRig _rig;
    win_screen_tests::FakeWallet _wallet;
    NoCounters _counters;
    UIFXCurrencyCollector _collector{_wallet, _counters, _stepper.Clock()};
    UIFXPlayer _fx{_collector};
    SkipitProvider _skipits{_rig.ads, _wallet};
    Dravik::Vibrations::VibrationsData _vibrationsData{_store, false};
    Dravik::Vibrations::VibrationsConfig _vibrationsConfig;
    Dravik::Vibrations::VibrationsController _vibrations{_vibrationsData, _vibrationsConfig, nullptr,
                                                         nullptr};
    Gameplays::EventUIDispatcher _signals{_ui.Signals()};
    Gameplays::EndGameEventDispatcher _endGame;
    ResultScreenControllers _controllers;
    platform::View* _view = nullptr;
    platform::GameObject* _multiply = nullptr;
    UICommonGetRewardByAdWithSkipitsButtonWidget* _button = nullptr;
    UIMultiplyBonusWinScreenWidget* _widget = nullptr;
    platform::Button* _continue = nullptr;
    int _readyToClose = 0;
};

TEST_F(UIMultiplyBonusWinScreenWidgetTest, TheOfferShowsOnlyFromTheThresholdAndStaysWhileTheScreenIsUp) {
    struct Case {
        int playedLevel;
        bool offer;
    };
    // Two levels below the threshold and two from it on. Levels 2 and 3 matter most: after winning
    // 2 the current number is already 3, yet no offer may appear.
    const Case cases[] = {{1, false}, {2, false}, {3, true}, {4, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("absolute level " + std::to_string(c.playedLevel));
        ShowWinScreenAfterLevel(c.playedLevel);
        const int readyBefore = _readyToClose;

        // Six seconds take in the show animation, the continue button's late fade-in and the level
        // reload it starts.
        int framesShown = 0;
        bool shownThenGone = false;
        // 360 frames make the six seconds, and the offer is sampled before each of them, so even a
        // flash of a single frame is counted.
        for (int frame = 0; frame < 360; ++frame) {
            if (OfferShown()) {
                ++framesShown;
            } else if (framesShown > 0) {
                // Set only once the offer has been seen, so the frames before it fades in do not
                // count as a disappearance.
                shownThenGone = true;
            }
            Frame();
        }

        // Exactly one more than before: the signal must come for each screen, and must not repeat
        // while the same screen stays up.
        EXPECT_EQ(_readyToClose, readyBefore + 1) << "the continue button faded in";
        EXPECT_TRUE(ContinuePressable());
        if (c.offer) {
            EXPECT_GT(framesShown, 0);
            EXPECT_FALSE(shownThenGone) << "the offer went away while the screen was up";
            EXPECT_TRUE(OfferPressable());
            EXPECT_EQ(PromisedBonus(), 180);
        } else {
            EXPECT_EQ(framesShown, 0) << "the offer was on the screen for " << framesShown << " frames";
        }
        // The caption follows the offer: "nothanks" when there is something to decline, "next"
        // when there is not.
        EXPECT_EQ(_view->GetGameObject().Find("continue/nothanks")->ActiveSelf(), c.offer);
        EXPECT_EQ(_view->GetGameObject().Find("continue/next")->ActiveSelf(), !c.offer);
        // Showing the offer is not paying it, so the multiply grant stays at 0 through all four
        // screens.
        EXPECT_EQ(_rig.rewards.Granted("main/win/multiply"), 0);
        // Leaves through the continue button, so the next case starts from a screen that was
        // closed the way a player closes it.
        Continue();
    }
}

TEST_F(UIMultiplyBonusWinScreenWidgetTest, APaidMultiplyAddsWhatTheButtonPromisedOnce) {
    struct Case {
        const char* name;
        float skipits;
        bool adShown;
        float skipitsAfter;
    };
    // The first case has no skipits, so the ad must show and the balance stays 0. The second has
    // one, which pays instead of the ad and leaves 0.
    const Case cases[] = {{"a watched ad", 0.0f, true, 0.0f}, {"a skipit", 1.0f, false, 0.0f}};
    int level = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _wallet.amounts["Skipit"] = c.skipits;
        // Plays levels 3 and 4, both at or above the threshold, so each case gets an offer.
        ShowWinScreenAfterLevel(level++);
        Seconds(4.0);
        ASSERT_TRUE(OfferPressable());
        const int promised = PromisedBonus();
        // The rig keeps its grants across both cases: the total is 180 after the first and 360
        // after the second, so only the difference is compared with the promise.
        const int before = _rig.rewards.Granted("main/win/multiply");

        Press();
        EXPECT_EQ(_rig.ads.IsShowing(), c.adShown);
        if (c.adShown) {
            EXPECT_FALSE(ContinuePressable()) << "continue waits for the ad";
            // The ad stays open for a second before it is answered; the check above it covers the
            // moment right after the press.
            Seconds(1.0);
            _rig.ads.Answer(true);
        }
        Frame();

        EXPECT_EQ(promised, 180);
        EXPECT_EQ(_rig.rewards.Granted("main/win/multiply") - before, promised);
        EXPECT_FLOAT_EQ(_wallet.amounts["Skipit"], c.skipitsAfter);
        EXPECT_TRUE(OfferShown()) << "the claimed offer stays on the screen";
        EXPECT_TRUE(_multiply->Find("claimed")->ActiveSelf());
        // Claiming blocks the button but leaves the offer visible, so OfferShown stays true while
        // this turns false.
        EXPECT_FALSE(OfferPressable()) << "claimed once";
        EXPECT_TRUE(ContinuePressable());
        Seconds(3.0);
        // Three more seconds let any late effect or repeated callback run; the difference must
        // still be a single 180.
        EXPECT_EQ(_rig.rewards.Granted("main/win/multiply") - before, promised) << "nothing more later";
        Continue();
    }
}

TEST_F(UIMultiplyBonusWinScreenWidgetTest, AClosedAdAddsNothingAndTheOfferCanStillBePaid) {
    ShowWinScreenAfterLevel(3);
    Seconds(3.0);
    ASSERT_TRUE(OfferPressable());

    Press();
    ASSERT_TRUE(_rig.ads.IsShowing());
    // The ad is closed early, so its callback gets false. The offer must return to its unclaimed
    // state, with the ribbon text on and the claimed text off, and not stay blocked.
    _rig.ads.Answer(false);
    Frame();

    EXPECT_EQ(_rig.rewards.Granted("main/win/multiply"), 0);
    EXPECT_TRUE(OfferPressable());
    EXPECT_TRUE(_multiply->Find("ribbon_text")->ActiveSelf());
    EXPECT_FALSE(_multiply->Find("claimed")->ActiveSelf());

    Press();
    // The second attempt is watched to the end. A total of exactly 180 also shows that the failed
    // attempt was not paid afterwards.
    _rig.ads.Answer(true);
    Frame();
    EXPECT_EQ(_rig.rewards.Granted("main/win/multiply"), 180);
}

}  // namespace
}  // namespace brevok::Menu
