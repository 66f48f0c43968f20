// The pre-battle bonus screen and its decision step as the shipped templates build them, on the
// menu's headless UI: fake bonus behaviours over the real owned amounts, the real pick list and
// activator, the menu's reward button over fake rewarded ads and wallet, a recording fake of the
// screen's analytics, and fingers through the real input path.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "abilities/bonuses/BonusAmountService.h"
#include "abilities/bonuses/BonusConfigs.h"
#include "abilities/bonuses/BonusesConfigWrapper.h"
#include "abilities/bonuses/BonusesService.h"
#include "abilities/bonuses/PreBattleBonusesActivator.h"
#include "abilities/bonuses/PreBattleBonusesService.h"
#include "abilities/bonuses/ui/BonusesUiComponents.h"
#include "abilities/bonuses/ui/IBonusesScreenAnalytics.h"
#include "abilities/bonuses/ui/UIBonusCardTitleWidget.h"
#include "battle/levels/ILevelController.h"
#include "battle/progress/GameplayDataController.h"
#include "battle/signals/EventUIDispatcher.h"
#include "menu/MenuUiFixture.h"
#include "menu/result/WinScreenTestSupport.h"
#include "menu/rewards/SkipitProvider.h"
#include "menu/ui_kit/ButtonsFeedbackConfig.h"
#include "menu/rewards/UICommonGetRewardByAdWithSkipitsButtonWidget.h"
#include "menu/ui_kit/fx/UIFXCurrencyCollector.h"
#include "menu/ui_kit/fx/UIFXPlayer.h"
#include "platform/haptics/IHapticsDevice.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiElementFinder.h"
#include "platform/ui/View.h"
#include "services/vibrations/VibrationsConfig.h"
#include "services/vibrations/VibrationsController.h"
#include "services/vibrations/VibrationsData.h"
#include "support/SaveCountingStore.h"

namespace brevok::Bonuses::UI {
namespace {

using app::ECostType;

// Owns its units through the real amounts; an activation spends one when one is owned.
class FakeBonus final : public IBonus {
public:
    // The amount service is shared by reference, so a unit granted by the screen is at once
    // visible to the bonus and can be spent by it.
    FakeBonus(EBonusType type, float modifier, int openFromLevel, BonusAmountService& amounts)
        : _config(BonusConfigData{type, modifier, openFromLevel, 0, false, 0}), _amounts(amounts) {}
    [[nodiscard]] EBonusType BonusType() const override { return _config.BonusType(); }
    [[nodiscard]] const BonusConfig& GetBonusConfig() const override { return _config; }
    // Stays true after the first successful activation; nothing in this fake ends a bonus.
    [[nodiscard]] bool IsActive() const override { return activations > 0; }
    [[nodiscard]] int AvailableAmount() const override { return _amounts.GetAmount(BonusType()); }
    [[nodiscard]] float Modifier() const override { return _config.Modifier(); }
    [[nodiscard]] int PriceInHard() const override { return 0; }
    bool Activate(bool) override {
        // With no unit owned the spend fails, the count stays as it was and the caller gets false.
        // With 2 owned, one activation leaves 1.
        if (!_amounts.TrySpend(BonusType(), 1)) {
            return false;
        }
        ++activations;
        return true;
    }
    [[nodiscard]] bool IsUnlocked(int levelNumber) const override { return levelNumber >= _config.OpenFromLevel(); }
    [[nodiscard]] bool IsUnlocked(int levelNumber, int& openFromLevel) const override {
        openFromLevel = _config.OpenFromLevel();
        return IsUnlocked(levelNumber);
    }
    int activations = 0;

private:
    BonusConfig _config;
    BonusAmountService& _amounts;
};

struct CurrencyEvent {
    std::string kind;
    EBonusType type = EBonusType::EXTRA_BASE;
    int availableAmount = 0;
    ECostType costType = ECostType::NONE;
    std::string placement;
    // Compares all five fields, so comparing two event lists checks kind, bonus, amount, cost and
    // placement as well as the order of events.
    bool operator==(const CurrencyEvent&) const = default;
};

class RecordingAnalytics final : public IBonusesScreenAnalytics {
public:
    void TrackCurrencyEarnEvent(EBonusType type, int availableAmount, ECostType costType,
                                std::string_view placement) override {
        // The placement arrives as a view and is copied into a string, because the event outlives
        // the call.
        events.push_back({"earn", type, availableAmount, costType, std::string(placement)});
    }
    void TrackCurrencySpendEvent(EBonusType type, int availableAmount, std::string_view placement) override {
        // A spend carries no cost type, so NONE fills the field and expected spend events must use
        // it too.
        events.push_back({"spend", type, availableAmount, ECostType::NONE, std::string(placement)});
    }
    std::vector<CurrencyEvent> events;
};

class FakeLevelController final : public Gameplays::ILevelController {
public:
    [[nodiscard]] Gameplays::LevelInfo* CurrentLevel() const override { return nullptr; }
    [[nodiscard]] Gameplays::EGameMode GameMode() const override { return mode; }
    // Public so a test can switch the mode between shows; the decision step skips the bonus screen
    // in PVP.
    Gameplays::EGameMode mode = Gameplays::EGameMode::MAIN_SAGA;
};

class NoCounters final : public Menu::IMenuCurrencyCounters {
public:
    [[nodiscard]] platform::GameObject* FindTarget(platform::GameObject&, std::string_view) const override {
        return nullptr;
    }
    // Reports that no effect target exists, so reward effects have no counter to fly to and the
    // tests don't depend on one.
    bool TryGetFx(std::string_view, int, Fx&) const override { return false; }
    void SetLocked(std::string_view, bool) override {}
};

// EXTRA_BASE opens at 5 (+1 base), PRODUCE_SPEED at 8 (+25%), MOVEMENT_SPEED at 12 (+20%); the
// screen's gate opens at 10.
class BonusesScreenTest : public menu_tests::MenuUiFixture {
protected:
    static constexpr const char* Kinds =
        R"([{"bonus_type": "EXTRA_BASE"}, {"bonus_type": "PRODUCE_SPEED"}, {"bonus_type": "MOVEMENT_SPEED"}])";

    void SetUp() override {
        RegisterBonusesUiComponents(_registry, _injectors);
        // Starts with no skipits, so the reward button asks for an ad unless a test puts some in
        // the wallet.
        _wallet.amounts = {{"Skipit", 0.0}};
        // A child of the menu's container, so the screen commits to a store that counts its saves.
        _screens = _container.CreateSubContainer();
        // Only the screen's own commits reach this store. The level and the owned amounts live in
        // the fixture's other store, so read amounts through the amount service and use this one
        // to count saves.
        _screens->BindInstance<platform::ISettingsStore>(_savingStore);
        _screens->BindInstance(_bonusesService);
        _screens->BindInstance(_picks);
        _screens->BindInstance(_amounts);
        _screens->BindInstance<Gameplays::ILevelProvider>(_data);
        _screens->BindInstance(_dispatcher);
        _screens->BindInstance<IBonusesScreenAnalytics>(_analytics);
        _screens->BindInstance(_gate);
        _screens->BindInstance<Gameplays::ILevelController>(_levelController);
        _screens->BindInstance(_skipits);
        _screens->BindInstance<Menu::IMenuWallet>(_wallet);
        _screens->BindInstance<Menu::IMenuRewardedAds>(_ads);
        _screens->BindInstance(_fx);
        _screens->BindInstance(_vibrations);
        _screens->BindInstance(_feedback);
        for (const char* signal : {"BonusRequested", "StartGameRequsted", "BonusesViewClosed"}) {
            // Subscribed before either template is built, so a signal raised during setup would be
            // recorded too. The names are kept in the order they arrive.
            _ui.Signals().Subscribe("UI", signal, [this, signal] { signals.emplace_back(signal); });
        }
        // Both templates get the child container, which is where their components find the
        // services bound above.
        _screen = _ui.Instantiate("ui/menu/bonuses", _canvas.GetGameObject(), _screens.get());
        _decision = _ui.Instantiate("ui/menu/bonuses_decision", _canvas.GetGameObject(), _screens.get());
        ASSERT_NE(_screen, nullptr);
        ASSERT_NE(_decision, nullptr);
        // Gives both objects a first frame before a test shows them.
        Frame();
    }

    void TearDown() override {
        // The screens go before the container they were injected from, and both go before the
        // fixture's members, which the container only refers to.
        platform::DestroyImmediate(*_screen);
        platform::DestroyImmediate(*_decision);
        _screens->Dispose();
    }

    void SetLevel(int level) {
        // Can only raise the level: asking for 9 when it is 12 changes nothing. Tests that loop
        // over levels must list them in rising order.
        while (_data.AbsoluteLevelNum() < level) {
            _data.IncAbsoluteLevelNum();
        }
    }
    // Sets the amount and does not add to it: owning 2 and then 0 leaves 0.
    void Own(EBonusType type, int amount) { _amounts.TrySetAmount(type, amount); }

    platform::View& ScreenView() { return *_screen->GetComponent<platform::View>(); }
    // Shows the screen as the flow does and waits for its fade to end.
    void ShowScreen() {
        ScreenView().Show();
        // Half a second of simulated time covers the fade. Touches sent earlier are treated
        // differently, as the screen ignores a close until its show is done.
        Seconds(0.5);
        ASSERT_TRUE(ScreenView().IsVisible());
    }
    void HideScreen() {
        ScreenView().Hide();
        Seconds(0.5);
    }

    platform::GameObject& Card(EBonusType type) {
        return *_screen->Find("cards/" + std::string(BonusTypeExtensions::MemberName(type)));
    }
    // Looks at the whole parent chain, so a panel also counts as hidden while its card or the
    // screen is inactive. Show the screen before trusting a false result.
    bool PanelShown(EBonusType type, const char* panel) { return Card(type).Find(panel)->ActiveInHierarchy(); }
    std::string CardText(EBonusType type, const char* path) {
        return Card(type).Find(path)->GetComponent<platform::Text>()->DisplayedText();
    }
    // A press and release at the centre of the element, wherever it is drawn.
    void TapElement(const std::string& path) {
        const platform::InputTargetLookup target = platform::UiElementFinder(_ui).Find("Canvas/BonusesScreen/" + path);
        // An element that can't be tapped fails here with the finder's reason. The assertion
        // returns from this helper only, so the test body goes on after it.
        ASSERT_EQ(target.status, platform::InputTargetLookup::Status::Ready) << path << ": " << target.detail;
        Tap(target.screenPosition);
    }
    [[nodiscard]] glm::vec2 Centre(const std::string& path) {
        return platform::UiElementFinder(_ui).Find("Canvas/BonusesScreen/" + path).screenPosition;
    }
    // Beside the cards, above the title: only the dimming is there.
    void TapOutside() { Tap({540.0f, 1880.0f}); }
    // The result of the hide: picks are turned into activations only when the screen goes away.
    std::vector<EBonusType> Activated() { return _activator.Activated(); }

    std::vector<std::string> signals;
    RecordingAnalytics _analytics;
    win_screen_tests::FakeRewardedAds _ads;
    testing_support::SaveCountingStore _savingStore;
    // Declaration order matters from here on: the amounts need the store, the fake bonuses need
    // the amounts, and the bonuses service, activator and pick list each need the one before.
    Gameplays::GameplayDataController _data{_store};
    BonusAmountService _amounts{_store};
    FakeBonus _extraBase{EBonusType::EXTRA_BASE, 1.0f, 5, _amounts};
    FakeBonus _produceSpeed{EBonusType::PRODUCE_SPEED, 1.25f, 8, _amounts};
    FakeBonus _movementSpeed{EBonusType::MOVEMENT_SPEED, 1.2f, 12, _amounts};
    BonusesService _bonusesService{{&_extraBase, &_produceSpeed, &_movementSpeed}};
    PreBattleBonusesActivator _activator{_bonusesService};
    PreBattleBonusesService _picks{_activator};
    FakeLevelController _levelController;
    // Ignores remote values, so the gate opens at exactly 10 whatever the remote side would say.
    // The gate is separate from the cards' own opening levels of 5, 8 and 12.
    BonusConfigs _gateConfigs = BonusConfigs::Load(
        nlohmann::ordered_json::parse(
            R"({"remote_config": {"ignore_remote_config": true, "is_enabled": true, "activate_from_level": 10},
                "bonuses": [{"bonus_type": "EXTRA_BASE"}, {"bonus_type": "PRODUCE_SPEED"}, {"bonus_type": "MOVEMENT_SPEED"}]})"),
        "test");
    // Must see later changes to the configs object: the decision test assigns new configs to it
    // and expects the gate to follow.
    BonusesConfigWrapper _gate{_gateConfigs, nullptr};
    Gameplays::EventUIDispatcher _dispatcher{_ui.Signals()};
    win_screen_tests::FakeWallet _wallet;
    NoCounters _counters;
    Menu::UIFXCurrencyCollector _collector{_wallet, _counters, _stepper.Clock()};
    Menu::UIFXPlayer _fx{_collector};
    Menu::SkipitProvider _skipits{_ads, _wallet};
    Dravik::Vibrations::VibrationsData _vibrationsData{_store, false};
    Dravik::Vibrations::VibrationsConfig _vibrationsConfig;
    Dravik::Vibrations::VibrationsController _vibrations{_vibrationsData, _vibrationsConfig, nullptr, nullptr};
    Menu::ButtonsFeedbackConfig _feedback;
    // Declared after the services it binds, so it is destroyed before them.
    std::unique_ptr<platform::di::Container> _screens;
    // Not owned by the fixture as a C++ object; TearDown destroys both screens explicitly.
    platform::GameObject* _screen = nullptr;
    platform::GameObject* _decision = nullptr;
};

TEST_F(BonusesScreenTest, TheDecisionAsksForTheScreenOneFrameAfterShowingOnlyWhenItIsDue) {
    struct Case {
        const char* name;
        int level;
        bool enabled;
        Gameplays::EGameMode mode;
        const char* expected;
    };
    // Levels rise from row to row, as the level can't be lowered. The gate level itself counts: 9
    // starts the game and 10 asks for the screen. The two rows at 12 pass the level check, so only
    // the switch or the mode can turn them away.
    const Case cases[] = {
        {"below the gate", 9, true, Gameplays::EGameMode::MAIN_SAGA, "StartGameRequsted"},
        {"at the gate", 10, true, Gameplays::EGameMode::MAIN_SAGA, "BonusRequested"},
        {"switched off", 12, false, Gameplays::EGameMode::MAIN_SAGA, "StartGameRequsted"},
        {"in PvP", 12, true, Gameplays::EGameMode::PVP, "StartGameRequsted"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetLevel(c.level);
        _gateConfigs = BonusConfigs::Load(
            nlohmann::ordered_json{{"remote_config",
                                    {{"ignore_remote_config", true}, {"is_enabled", c.enabled}, {"activate_from_level", 10}}},
                                   {"bonuses", nlohmann::ordered_json::parse(Kinds)}},
            "test");
        _levelController.mode = c.mode;
        // Drops what the previous row raised, so the exact comparison below sees one show only.
        signals.clear();
        auto& view = *_decision->GetComponent<platform::View>();

        view.Show();
        // A copy taken before any frame runs. It has to be empty, while the frames that follow
        // give the delayed signal time to arrive.
        const std::vector<std::string> atOnce = signals;
        Frame(3);
        // Hides the step so the next row's show starts afresh.
        view.Hide(true);

        EXPECT_TRUE(atOnce.empty()) << "raised in the frame it showed";
        // Compares the whole list, so a second signal, or both kinds together, would fail as well.
        EXPECT_EQ(signals, std::vector<std::string>{c.expected});
    }
}

TEST_F(BonusesScreenTest, CardsShowTheirKindLockedOwnedOrForAnAd) {
    // Level 10 puts the three cards in three states: EXTRA_BASE (5) is open with 2 units,
    // PRODUCE_SPEED (8) is open with none and offers an ad, MOVEMENT_SPEED (12) is locked.
    SetLevel(10);
    Own(EBonusType::EXTRA_BASE, 2);

    ShowScreen();

    EXPECT_TRUE(PanelShown(EBonusType::EXTRA_BASE, "amount"));
    EXPECT_FALSE(PanelShown(EBonusType::EXTRA_BASE, "ads"));
    EXPECT_EQ(CardText(EBonusType::EXTRA_BASE, "amount/value"), "2");
    // The count kind shows its modifier as it is, 1.0 giving +1, while the speed kinds show the
    // distance from 1, so 1.25 gives +25%.
    EXPECT_EQ(CardText(EBonusType::EXTRA_BASE, "title"), "+1 extra base");
    EXPECT_TRUE(PanelShown(EBonusType::PRODUCE_SPEED, "ads"));
    EXPECT_FALSE(PanelShown(EBonusType::PRODUCE_SPEED, "amount"));
    EXPECT_EQ(CardText(EBonusType::PRODUCE_SPEED, "title"), "+25% production");
    EXPECT_TRUE(PanelShown(EBonusType::MOVEMENT_SPEED, "unavailable"));
    EXPECT_FALSE(PanelShown(EBonusType::MOVEMENT_SPEED, "ads"));
    EXPECT_FALSE(PanelShown(EBonusType::MOVEMENT_SPEED, "amount"));
    EXPECT_EQ(CardText(EBonusType::MOVEMENT_SPEED, "unavailable/text"), "Opens at level 12");
    EXPECT_FALSE(Card(EBonusType::MOVEMENT_SPEED).GetComponent<platform::Button>()->IsInteractable());
    for (EBonusType type : BonusTypeExtensions::All) {
        EXPECT_FALSE(PanelShown(type, "selected"));
    }
}

TEST_F(BonusesScreenTest, ATapOnAnOwnedCardPicksItWithoutAGrantAndTheHideSpendsIt) {
    SetLevel(10);
    Own(EBonusType::EXTRA_BASE, 2);
    ShowScreen();

    TapElement("cards/EXTRA_BASE");

    EXPECT_TRUE(PanelShown(EBonusType::EXTRA_BASE, "selected"));
    EXPECT_FALSE(PanelShown(EBonusType::EXTRA_BASE, "amount"));
    // A picked card takes no further taps, so one show can't pick the same kind twice.
    EXPECT_FALSE(Card(EBonusType::EXTRA_BASE).GetComponent<platform::Button>()->IsInteractable());
    EXPECT_EQ(_picks.SelectedTypes(), std::vector<EBonusType>{EBonusType::EXTRA_BASE});
    // The spend is reported at the pick and not at the hide, so it carries the amount before
    // spending: 2, not 1. No earn event comes with it, as nothing was granted.
    EXPECT_EQ(_analytics.events,
              (std::vector<CurrencyEvent>{{"spend", EBonusType::EXTRA_BASE, 2, ECostType::NONE, "consumable_view"}}));
    EXPECT_EQ(_amounts.GetAmount(EBonusType::EXTRA_BASE), 2) << "nothing is spent before the hide";
    EXPECT_TRUE(signals.empty()) << "a tap on a card does not close the screen";

    HideScreen();

    EXPECT_EQ(Activated(), std::vector<EBonusType>{EBonusType::EXTRA_BASE});
    // The hide activates the pick, which takes one unit through the fake's Activate: 2 - 1 = 1.
    EXPECT_EQ(_amounts.GetAmount(EBonusType::EXTRA_BASE), 1);
}

TEST_F(BonusesScreenTest, APaidRewardGrantsOneUnitAndPicksIt) {
    struct Case {
        const char* name;
        double skipits;
        ECostType paidWith;
    };
    // Without skipits the button shows an ad; with one it pays at once and no ad is answered.
    // Everything after the payment is expected to be the same apart from the cost type.
    const Case cases[] = {{"a watched ad", 0.0, ECostType::ADS}, {"a skipit", 1.0, ECostType::SKIPIT}};
    SetLevel(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The ads panel, and with it the reward button, appears only for an open kind with no
        // units.
        Own(EBonusType::PRODUCE_SPEED, 0);
        _wallet.amounts["Skipit"] = c.skipits;
        _analytics.events.clear();
        // Taken before the show, so the check below needs at least one more save from here on,
        // whatever the earlier row added.
        const int savesBefore = _savingStore.saves;
        ShowScreen();

        TapElement("cards/PRODUCE_SPEED/ads/button");
        if (c.paidWith == ECostType::ADS) {
            ASSERT_TRUE(_ads.IsShowing());
            EXPECT_TRUE(_amounts.GetAmount(EBonusType::PRODUCE_SPEED) == 0) << "nothing before the ad ends";
            _ads.Answer(true);
        }
        Frame();

        // Earn comes before spend, and both report 1: the amount goes from 0 to 1 with the grant
        // and isn't reduced until the hide.
        EXPECT_EQ(_analytics.events,
                  (std::vector<CurrencyEvent>{
                      {"earn", EBonusType::PRODUCE_SPEED, 1, c.paidWith, "consumable_view"},
                      {"spend", EBonusType::PRODUCE_SPEED, 1, ECostType::NONE, "consumable_view"}}));
        EXPECT_EQ(_amounts.GetAmount(EBonusType::PRODUCE_SPEED), 1);
        EXPECT_GT(_savingStore.saves, savesBefore) << "the paid unit is committed at once";
        EXPECT_TRUE(PanelShown(EBonusType::PRODUCE_SPEED, "selected"));
        EXPECT_TRUE(signals.empty());

        HideScreen();

        // One entry in both rows, so the list holds the last hide's activations and doesn't grow
        // from show to show.
        EXPECT_EQ(Activated(), std::vector<EBonusType>{EBonusType::PRODUCE_SPEED});
        // The granted unit is used up by the same visit: 0 + 1 - 1 = 0.
        EXPECT_EQ(_amounts.GetAmount(EBonusType::PRODUCE_SPEED), 0);
    }
}

TEST_F(BonusesScreenTest, NoUnitIsGrantedWithoutAPaidReward) {
    SetLevel(10);
    ShowScreen();
    auto* reward = Card(EBonusType::PRODUCE_SPEED)
                       .Find("ads/button")
                       ->GetComponent<Menu::UICommonGetRewardByAdWithSkipitsButtonWidget>();

    // The card's own body, with the ads panel on it and no unit owned.
    TapElement("cards/PRODUCE_SPEED");
    // A tap on the card's body needs an owned unit to pick. Without one it must neither grant a
    // unit nor start an ad; only the button in the panel does that.
    EXPECT_EQ(_amounts.GetAmount(EBonusType::PRODUCE_SPEED), 0);
    EXPECT_FALSE(_ads.IsShowing());

    TapElement("cards/PRODUCE_SPEED/ads/button");
    ASSERT_TRUE(_ads.IsShowing());
    EXPECT_TRUE(reward->IsLocked()) << "locked while the ad plays";
    // The ad ended without earning the reward, so the card has to return to the state it had
    // before the tap.
    _ads.Answer(false);
    Frame();

    EXPECT_EQ(_amounts.GetAmount(EBonusType::PRODUCE_SPEED), 0);
    EXPECT_TRUE(_analytics.events.empty());
    // A pick left behind here would be sent to activation at the hide with no unit to pay for it.
    EXPECT_TRUE(_picks.SelectedTypes().empty());
    EXPECT_TRUE(PanelShown(EBonusType::PRODUCE_SPEED, "ads"));
    EXPECT_FALSE(reward->IsLocked()) << "the button can be paid again";
    EXPECT_TRUE(signals.empty());
}

TEST_F(BonusesScreenTest, OnlyATouchOutsideAfterTheShowClosesTheScreen) {
    SetLevel(10);
    Own(EBonusType::EXTRA_BASE, 1);
    // Shows the view directly because ShowScreen would wait for the fade, and the first touch has
    // to land during it.
    ScreenView().Show();

    TapOutside();
    EXPECT_TRUE(signals.empty()) << "closed before the show finished";
    // The early touch is dropped and not kept for later: the list is still empty after the show
    // has ended.
    Seconds(0.5);
    TapElement("cards/EXTRA_BASE");
    // The locked card's button takes no click, but the card is still no place to close from.
    Tap(Centre("cards/PRODUCE_SPEED") + glm::vec2(350.0f, 0.0f));
    EXPECT_TRUE(signals.empty()) << "a touch on the cards closed it";

    TapOutside();

    // Exactly one signal for the last touch; the earlier touches, during the fade and on the
    // cards, add none.
    EXPECT_EQ(signals, std::vector<std::string>{"BonusesViewClosed"});
}

TEST_F(BonusesScreenTest, ClosingWithoutAPickActivatesNothing) {
    SetLevel(10);
    Own(EBonusType::EXTRA_BASE, 1);
    ShowScreen();

    TapOutside();
    // The close signal is only a request. Nothing in this fixture answers it, so the test hides
    // the screen itself, as the listener would.
    HideScreen();

    EXPECT_EQ(signals, std::vector<std::string>{"BonusesViewClosed"});
    EXPECT_TRUE(Activated().empty());
    // With an empty pick list the hide spends nothing, even though a unit is owned.
    EXPECT_EQ(_amounts.GetAmount(EBonusType::EXTRA_BASE), 1);
    EXPECT_EQ(_extraBase.activations, 0);
}

TEST_F(BonusesScreenTest, AShowForgetsTheLastPicks) {
    SetLevel(10);
    Own(EBonusType::EXTRA_BASE, 3);
    ShowScreen();
    TapElement("cards/EXTRA_BASE");
    // Activations are read right after this hide with no frames in between, so the picks must be
    // handled within the call.
    ScreenView().Hide(true);
    ASSERT_EQ(Activated(), std::vector<EBonusType>{EBonusType::EXTRA_BASE});

    ShowScreen();

    // Checked after the second show: the pick made in the first one must not be activated and paid
    // for again at the next hide.
    EXPECT_TRUE(_picks.SelectedTypes().empty());
    EXPECT_FALSE(PanelShown(EBonusType::EXTRA_BASE, "selected"));
    // The card reads the amount anew at each show: 3 owned, one spent by the first hide, 2 left.
    EXPECT_EQ(CardText(EBonusType::EXTRA_BASE, "amount/value"), "2");
    EXPECT_TRUE(Card(EBonusType::EXTRA_BASE).GetComponent<platform::Button>()->IsInteractable());
}

TEST(UIBonusCardTitleWidgetTest, TheImpactIsASignedPercentageOrCount) {
    struct Case {
        EBonusType type;
        float modifier;
        const char* expected;
    };
    // A speed kind shows (modifier - 1) * 100 with its sign, so 0.9 gives -10%, 1.125 keeps its
    // half as +12.5% and 1.0 still gets a plus. EXTRA_BASE shows a whole count, and 2.5 becomes
    // +3, so a half isn't cut off.
    const Case cases[] = {
        {EBonusType::PRODUCE_SPEED, 1.25f, "+25%"}, {EBonusType::MOVEMENT_SPEED, 1.2f, "+20%"},
        {EBonusType::PRODUCE_SPEED, 1.125f, "+12.5%"}, {EBonusType::MOVEMENT_SPEED, 1.0f, "+0%"},
        {EBonusType::MOVEMENT_SPEED, 0.9f, "-10%"},    {EBonusType::EXTRA_BASE, 2.0f, "+2"},
        {EBonusType::EXTRA_BASE, 1.0f, "+1"},          {EBonusType::EXTRA_BASE, 2.5f, "+3"},
    };
    for (const Case& c : cases) {
        // FormatImpact is static and needs no screen, which is why this test runs without the
        // fixture.
        EXPECT_EQ(UIBonusCardTitleWidget::FormatImpact(c.type, c.modifier), c.expected)
            << BonusTypeExtensions::MemberName(c.type) << " " << c.modifier;
    }
}

}  // namespace
}  // namespace brevok::Bonuses::UI
