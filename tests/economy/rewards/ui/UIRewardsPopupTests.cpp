// The rewards popup from its template, opened through RewardsViewController on a manual clock:
// the order and rows of the cards, the reveal with its speed-up and scrolling, the double offer
// paid with a skip token, and when the caller hears of the close.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/currencies/CurrenciesAssetInstaller.h"
#include "economy/currencies/Currency.h"
#include "economy/currencies/CurrencyManager.h"
#include "economy/rewards/RewardsConfigs.h"
#include "economy/rewards/ui/BaseUIRewardEntity.h"
#include "economy/rewards/ui/IRewardFxPlayer.h"
#include "economy/rewards/ui/RewardsIconsConfig.h"
#include "economy/rewards/ui/RewardsIconsProvider.h"
#include "economy/rewards/ui/RewardsUiInstaller.h"
#include "economy/rewards/ui/RewardsViewController.h"
#include "economy/rewards/ui/UICommonRewardEntity.h"
#include "economy/rewards/ui/UIDoubleRewardsWidget.h"
#include "economy/rewards/ui/UIRewardFactory.h"
#include "economy/rewards/ui/UIRewardsPopup.h"
#include "economy/rewards/ui/UIRewardsScrollView.h"
#include "economy/support/AnalyticsRecorder.h"
#include "menu/MenuUiFixture.h"
#include "menu/rewards/SkipitProvider.h"
#include "menu/rewards/UICommonGetRewardByAdWithSkipitsButtonWidget.h"
#include "menu/seams/MenuEconomySeams.h"
#include "menu/ui_kit/ButtonsFeedbackConfig.h"
#include "menu/ui_kit/fx/UIFXCurrencyCollector.h"
#include "menu/ui_kit/fx/UIFXPlayer.h"
#include "platform/haptics/RecordingHapticsDevice.h"
#include "platform/ui/ScrollView.h"
#include "services/vibrations/HapticsVibrationsInstaller.h"
#include "services/vibrations/VibrationsAssetInstaller.h"
#include "services/vibrations/VibrationsController.h"
#include "support/LogCapture.h"
#include "support/TestContainer.h"

namespace project::Rewards {
namespace {

using Quenby::Currencies::Currency;
using Quenby::Currencies::CurrencyManager;

// Opens the rewards popup through the real controller, with real currencies and vibrations but
// fake ads, icons, counters and effects. SetUp starts an economy container first and lends its
// services to the menu container, which creates the controller. Tests pass rewards to Show, mostly
// through ShowAndOpen, fetch the popup that opened and step time in spans built from PopupShow and
// Delay. They then tap or go back and read the outcome from the cards, the recorded effects and
// the completion count.
class NoSkinIcons final : public ISkinRewardIcons {
public:
    [[nodiscard]] std::string GetSkinIcon(std::string_view) const override { return {}; }
};

// Finds no counter and no effect for any currency, which lets the collector be built without a
// menu around it.
class NoCounters final : public brevok::Menu::IMenuCurrencyCounters {
public:
    [[nodiscard]] platform::GameObject* FindTarget(platform::GameObject&, std::string_view) const override {
        return nullptr;
    }
    bool TryGetFx(std::string_view, int, Fx&) const override { return false; }
    void SetLocked(std::string_view, bool) override {}
};

// Writes each requested effect as text, for example "Soft 1000". For a sprite the name is dropped
// and only the amount is kept.
class RecordingFx final : public IRewardFxPlayer {
public:
    void PlayCurrency(glm::vec2, std::string_view currencyId, int amount) override {
        flights.push_back(std::string(currencyId) + " " + std::to_string(amount));
    }
    void PlaySprite(glm::vec2, std::string_view, int amount) override {
        flights.push_back("sprite " + std::to_string(amount));
    }
    // Tests compare the whole list, so order and number of effects both count, and an empty list
    // means that no effect was requested.
    std::vector<std::string> flights;
};

// The menu's wallet over the test's currencies, silent as the game's is.
class Wallet final : public brevok::Menu::IMenuWallet {
public:
    // Keeps a reference, so the currency manager must outlive the wallet.
    explicit Wallet(CurrencyManager& currencies) : _currencies(currencies) {}
    [[nodiscard]] bool Has(std::string_view id) const override {
        return _currencies.GetCurrency(id) != nullptr;
    }
    // An unknown id reads as zero. The methods that earn, spend, refresh or subscribe use the
    // looked-up currency directly and need an id that SetUp configured.
    [[nodiscard]] double Amount(std::string_view id) const override {
        Currency* currency = _currencies.GetCurrency(id);
        return currency != nullptr ? currency->Amount() : 0.0;
    }
    void Earn(std::string_view id, int amount, std::string_view, std::string_view,
              std::string_view) override {
        _currencies.GetCurrency(id)->Earn(amount, true);
    }
    void Spend(std::string_view id, int amount, std::string_view, std::string_view,
               std::string_view) override {
        _currencies.GetCurrency(id)->Spend(amount);
    }
    void TrackSpend(std::string_view, int, std::string_view, std::string_view, std::string_view) override {}
    // Earning zero goes through the currency without adding to its amount.
    void Refresh(std::string_view id) override { _currencies.GetCurrency(id)->Earn(0.0); }
    // Adapts the currency's event, which passes the currency and a number, to a callback without
    // arguments. Each currency has its own event, so the returned id must go back to
    // UnsubscribeChanged together with the same currency id.
    platform::SubscriptionId SubscribeChanged(std::string_view id, std::function<void()> changed) override {
        return _currencies.GetCurrency(id)->Changed.Subscribe(
            [changed = std::move(changed)](Currency&, double) { changed(); });
    }
    void UnsubscribeChanged(std::string_view id, platform::SubscriptionId subscription) override {
        _currencies.GetCurrency(id)->Changed.Unsubscribe(subscription);
    }
    // The cast cuts off the fraction, so 12.9 becomes "12". No thousands separator is added,
    // unlike on the cards, where 1000 reads "1,000".
    [[nodiscard]] std::string FormatPrice(double amount) const override {
        return std::to_string(static_cast<long long>(amount));
    }

private:
    CurrencyManager& _currencies;
};

// Rewarded ads that are on and ready; the test answers each ad.
class ScriptedAds final : public brevok::Menu::IMenuRewardedAds {
public:
    [[nodiscard]] bool IsEnabled() const override { return true; }
    [[nodiscard]] bool IsAvailable() const override { return true; }
    // Reports the ad as shown but keeps the callback, so the ad counts as playing until a test
    // calls pending with the outcome. A second request would replace the first callback.
    bool TryShowRewarded(std::string_view, Callback callback) override {
        pending = std::move(callback);
        return true;
    }
    // The state is constant here, so the callback is dropped and there is nothing to unsubscribe
    // later.
    platform::SubscriptionId SubscribeStateChanged(std::function<void()>) override { return 0; }
    void UnsubscribeStateChanged(platform::SubscriptionId) override {}
    Callback pending;
};

// This helper and the next two cover reward types that get a card. SKIN gets none, so the test for
// that case writes its entity by hand.
RewardEntityData CurrencyReward(const char* id, int amount) {
    return {ERewardType::CURRENCY, id, amount, nullptr};
}
RewardEntityData Fragments(const char* skin, int amount) {
    return {ERewardType::SKIN_FRAGMENTS, skin, amount, nullptr};
}
RewardEntityData Booster(const char* id, int amount) {
    return {ERewardType::SKINS_BOOSTER, id, amount, nullptr};
}

// The services refer to one another: the skip token provider to the ads and the wallet, the
// collector to the wallet and the counters, the effects player to the collector. Each is declared
// after what it uses, so it is destroyed before it.
class UIRewardsPopupTest : public menu_tests::MenuUiFixture {
protected:
    // Seconds between two steps of the reveal at normal speed. With one card the double offer
    // appears about 0.25 + 0.35 = 0.6 seconds after the show and the close button about 0.35
    // later. Both constants have to agree with the popup's own timing, or the waits below check
    // the wrong moment.
    static constexpr float Delay = 0.35f;
    static constexpr float PopupShow = 0.25f;

    UIRewardsPopupTest() { RegisterRewardsUiComponents(_registry, _injectors); }

    // The order is fixed: the economy container must be started before its currency manager can be
    // resolved, the wallet needs that manager, and the second container needs them all bound
    // before it starts.
    void SetUp() override {
        std::vector<Quenby::Currencies::CurrencyConfig> configs;
        // "Skipit" is the currency a double offer can be paid with. Only the type is set, so all
        // other settings keep their defaults.
        for (const char* id : {"Soft", "Hard", "Skipit"}) {
            Quenby::Currencies::CurrencyConfig config;
            config.Type = id;
            configs.push_back(config);
        }
        _analytics.Bind(_economy.Container());
        Quenby::Currencies::CurrenciesAssetInstaller(Quenby::Currencies::CurrenciesConfigs(configs))
            .InstallBindings(_economy.Container());
        // Bound under the interface, so vibrations end up in the recorder that the gift box test
        // reads.
        _economy.Container().BindInstance<platform::IHapticsDevice>(_haptics);
        std::vector<std::unique_ptr<Dravik::Vibrations::BaseVibrationsModuleInstaller>> modules;
        modules.push_back(std::make_unique<Dravik::Vibrations::HapticsVibrationsInstaller>());
        Dravik::Vibrations::VibrationsAssetInstaller(Dravik::Vibrations::VibrationsConfig{},
                                                     std::move(modules))
            .InstallBindings(_economy.Container());
        _economy.Start();
        _currencies = &_economy.Container().Resolve<CurrencyManager>();
        _wallet = std::make_unique<Wallet>(*_currencies);
        _skipits = std::make_unique<brevok::Menu::SkipitProvider>(_ads, *_wallet);

        _container.BindInstance(_assets);
        // The same instance is shared by both containers, so a currency read by a test is the one
        // the popup works with.
        _container.BindInstance(*_currencies);
        _container.BindInstance(_economy.Container().Resolve<Dravik::Vibrations::VibrationsController>());
        _container.BindInstance(_configs);
        _container.BindInstance(_feedback);
        _container.BindInstance<ISkinRewardIcons>(_skinIcons);
        _container.BindInstance<IRewardFxPlayer>(_fx);
        _container.BindInstance<brevok::Menu::IMenuWallet>(*_wallet);
        _container.BindInstance<brevok::Menu::IMenuRewardedAds>(_ads);
        _container.BindInstance(*_skipits);
        _collector =
            std::make_unique<brevok::Menu::UIFXCurrencyCollector>(*_wallet, _counters, _stepper.Clock());
        _uiFx = std::make_unique<brevok::Menu::UIFXPlayer>(*_collector, _container);
        _container.BindInstance(*_uiFx);
        _container.BindInstance(_icons);
        _container.Bind<RewardsIconsProvider>().AsSingle();
        _container.BindInterfacesAndSelfTo<RewardsViewController>().AsSingle();
        _container.Start();
        _controller = &_container.Resolve<RewardsViewController>();
    }

    // The popups hold the services, so they go before them.
    void TearDown() override {
        // The count is read again on each pass and the first child is destroyed at once, so the
        // loop ends when the root is empty.
        while (_popupRoot->ChildCount() > 0) {
            platform::DestroyImmediate(*_popupRoot->GetChild(0));
        }
    }

    // The popup under the root that is open now, or null.
    UIRewardsPopup* OpenPopup() {
        // With several popups open, the last in the list is taken.
        std::vector<platform::Popup*> open = OpenPopups();
        return open.empty() ? nullptr : open.back()->GetGameObject().GetComponent<UIRewardsPopup>();
    }

    // Keeps the list in a member so that it lives on after this call. It expects a popup to be
    // open right after Show, so the tests for lists that open nothing call the controller
    // directly.
    UIRewardsPopup& ShowAndOpen(std::vector<RewardEntityData> rewards, DoubleRewardsData doubleRewards = {},
                                GiftBoxData giftBox = {}) {
        _rewards = std::move(rewards);
        // The counter goes up on each completion and is never reset, so a value of 1 means exactly
        // one call so far.
        _controller->Show(_rewards, giftBox, doubleRewards, {}, [this] { ++_completed; });
        UIRewardsPopup* popup = OpenPopup();
        EXPECT_NE(popup, nullptr);
        return *popup;
    }

    // Lists the reward ids in card order, which is enough to compare because the ids differ within
    // each case that uses it.
    static std::vector<std::string> Order(const UIRewardsPopup& popup) {
        std::vector<std::string> order;
        for (const BaseUIRewardEntity* card : popup.Cards()) {
            order.push_back(card->GetRewardEntityData().RewardId);
        }
        return order;
    }

    // A tap on the collect button as its click delivers it.
    static void Close(UIRewardsPopup& popup) {
        platform::Button& button =
            *popup.GetGameObject().Find("panel/close/button")->GetComponent<platform::Button>();
        // Invoking the event skips the button's own input handling, so the interactable check is
        // made here. On a blocked button this does nothing, which the failed ad test relies on.
        if (button.IsInteractable()) {
            button.Clicked.Invoke();
        }
    }

    static std::string Title(const BaseUIRewardEntity& card) {
        // The cast is to a reference, so a card of another kind throws and fails the test.
        return dynamic_cast<const UICommonRewardEntity&>(card).Title();
    }

    economy_testing::AnalyticsRecorder _analytics;
    testing_support::TestContainer _economy;
    platform::RecordingHapticsDevice _haptics{true};
    CurrencyManager* _currencies = nullptr;
    std::unique_ptr<Wallet> _wallet;
    ScriptedAds _ads;
    std::unique_ptr<brevok::Menu::SkipitProvider> _skipits;
    NoCounters _counters;
    std::unique_ptr<brevok::Menu::UIFXCurrencyCollector> _collector;
    std::unique_ptr<brevok::Menu::UIFXPlayer> _uiFx;
    RewardsConfigs _configs;
    brevok::Menu::ButtonsFeedbackConfig _feedback;
    NoSkinIcons _skinIcons;
    RecordingFx _fx;
    RewardsIconsConfig _icons;
    RewardsViewController* _controller = nullptr;
    std::vector<RewardEntityData> _rewards;
    int _completed = 0;
};

TEST_F(UIRewardsPopupTest, FragmentCardsComeFirstAndEachRowShowsOnlyWhenItHasCards) {
    struct Case {
        const char* name;
        std::vector<RewardEntityData> rewards;
        std::vector<std::string> order;
        bool fragmentRow;
        bool otherRow;
    };
    // In the mixed case the fragments stand second and fourth in the input. They move to the front
    // in their own order, skin_a then skin_c, and the rest follow as Soft then booster_b.
    const Case cases[] = {
        {"mixed",
         {CurrencyReward("Soft", 100), Fragments("skin_a", 5), Booster("booster_b", 1),
          Fragments("skin_c", 3)},
         {"skin_a", "skin_c", "Soft", "booster_b"},
         true,
         true},
        {"currencies only",
         {CurrencyReward("Soft", 100), CurrencyReward("Hard", 5)},
         {"Soft", "Hard"},
         false,
         true},
        {"fragments only", {Fragments("skin_a", 2)}, {"skin_a"}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIRewardsPopup& popup = ShowAndOpen(c.rewards);

        EXPECT_EQ(Order(popup), c.order);
        EXPECT_EQ(popup.Factory()->FirstRewardsRow()->ActiveSelf(), c.fragmentRow);
        EXPECT_EQ(popup.Factory()->SecondRewardsRow()->ActiveSelf(), c.otherRow);
        for (const BaseUIRewardEntity* card : popup.Cards()) {
            const bool fragment = card->GetRewardEntityData().RewardType == ERewardType::SKIN_FRAGMENTS;
            // Checks the actual parent as well, since the card order alone does not show which row
            // a card was put in.
            EXPECT_EQ(card->GetGameObject().Parent(),
                      fragment ? popup.Factory()->FirstRewardsRow() : popup.Factory()->SecondRewardsRow());
        }
        // Destroyed at once so that the next case finds its own popup and not this one. The popup
        // reference must not be used after this.
        platform::DestroyImmediate(popup.GetGameObject());
    }
}

TEST_F(UIRewardsPopupTest, RewardsWithoutCardsCloseAtOnceAndStillComplete) {
    _rewards = {{ERewardType::SKIN, "skin_a", 1, nullptr}};
    _controller->Show(_rewards, {}, {}, {}, [this] { ++_completed; });

    // Checked before any frame is stepped, so the completion has to come from within Show itself.
    EXPECT_EQ(_completed, 1);
    // The popup gets one frame to go away before the check that nothing is open.
    Frame();
    EXPECT_EQ(OpenPopup(), nullptr);
    EXPECT_TRUE(_fx.flights.empty());
}

TEST_F(UIRewardsPopupTest, AnEmptyListWarnsOpensNothingAndCompletesAtOnce) {
    testing_support::LogCapture log;
    _controller->Show({}, {}, {}, {}, [this] { ++_completed; });

    EXPECT_EQ(_completed, 1);
    EXPECT_EQ(OpenPopup(), nullptr);
    // Compares the full list of warnings, so any extra warning fails the test too.
    EXPECT_EQ(log.Warnings(), (std::vector<std::string>{"RewardsViewController->Show: No rewards to show."}));
}

TEST_F(UIRewardsPopupTest, EachSpeedUpTapAddsAStepAndShortensTheWaitInProgress) {
    UIRewardsPopup& popup =
        ShowAndOpen({CurrencyReward("Soft", 100), CurrencyReward("Hard", 5), CurrencyReward("Soft", 7)});
    // Just past the opening animation, so the wait in progress has most of its 0.35 seconds left
    // to shorten.
    Seconds(PopupShow + 0.05);
    ASSERT_TRUE(popup.IsRevealing());
    ASSERT_TRUE(popup.SpeedUpButton()->GetGameObject().ActiveSelf());
    const float before = popup.RemainingDelay();
    ASSERT_GT(before, 0.0f);

    for (int tap = 0; tap < 3; ++tap) {
        popup.SpeedUpButton()->Clicked.Invoke();
    }
    Frame();

    EXPECT_EQ(popup.SpeedUpTapsCount(), 3);
    EXPECT_FLOAT_EQ(popup.AnimationSpeed(), 15.0f);
    // One frame at speed 15 uses up 15/60 = 0.25 seconds of the wait instead of 1/60. The wait
    // must have more than that left when the taps come.
    EXPECT_NEAR(popup.RemainingDelay(), before - 15.0f / 60.0f, 1e-4f);
    // The rest of the reveal takes a fifteenth of its time.
    Seconds(3 * Delay / 15.0 + 0.05);
    // Three full waits at speed 15 take 3 * 0.35 / 15 = 0.07 seconds, and the margin brings the
    // step to 0.12. At normal speed the reveal would still be running.
    EXPECT_FALSE(popup.IsRevealing());
    EXPECT_FALSE(popup.SpeedUpButton()->GetGameObject().ActiveSelf());
}

TEST_F(UIRewardsPopupTest, AGiftBoxHoldsTheCardsBackUntilItsOpeningIssuesThem) {
    GiftBoxData giftBox;
    giftBox.IsEnabled = true;
    giftBox.ClosedSprite = "images/ui/gift_closed.png";
    giftBox.OpenedSprite = "images/ui/gift_open.png";
    giftBox.GlowRect = {0.0f, 10.0f, 300.0f, 320.0f};
    UIRewardsPopup& popup = ShowAndOpen({CurrencyReward("Soft", 100)}, {}, giftBox);
    platform::GameObject& box = *popup.GetGameObject().Find("panel/source");
    EXPECT_TRUE(box.ActiveSelf());
    // Only the third and fourth numbers of GlowRect are the size.
    EXPECT_EQ(platform::RectTransform::Of(*box.Find("glow")).SizeDelta(), glm::vec2(300.0f, 320.0f));

    // This is 0.45 seconds after the show. Without a box the cards would have started after 0.25,
    // so the hold really comes from the box.
    Seconds(PopupShow + 0.2);
    EXPECT_FALSE(popup.IsRevealing()) << "the box is still opening";
    EXPECT_TRUE(_fx.flights.empty());
    // Drops whatever was recorded so far, so the count below covers only the start of the cards.
    _haptics.ClearRecords();
    Seconds(0.4);
    EXPECT_TRUE(popup.IsRevealing()) << "the box's issue event started the cards";
    ASSERT_EQ(_haptics.Records().size(), 1u) << "the reveal starts with one warning vibration";
    EXPECT_EQ(_haptics.Records()[0].preset, platform::HapticPreset::Warning);
    EXPECT_TRUE(box.Find("box/open")->ActiveSelf());
    EXPECT_FALSE(box.Find("box/closed")->ActiveSelf());
}

TEST_F(UIRewardsPopupTest, TheListScrollsOnlyWhenTheCardsOverflowTheViewport) {
    struct Case {
        // The end value is the vertical scroll position, where 1 is the top and 0 the bottom. Two
        // cards never leave the top.
        const char* name;
        int cards;
        bool scrolls;
        float end;
    };
    // The last row sits near the content's bottom, so centring it runs into the bottom end (0).
    const Case cases[] = {{"two cards fit", 2, false, 1.0f}, {"fifteen cards overflow", 15, true, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cards carry the same reward, so equal rewards are expected to keep a card each, or
        // fifteen would not overflow.
        UIRewardsPopup& popup =
            ShowAndOpen(std::vector<RewardEntityData>(c.cards, CurrencyReward("Soft", 10)));
        platform::ScrollView& scroll = *popup.ScrollView()->ScrollRect();
        float lowest = 1.0f;
        // The reveal has not begun while the popup is still opening, so the first 30 frames run
        // regardless. After that the loop ends with the reveal, or after 480 frames, which is 8
        // seconds. Fifteen cards need about 0.25 + 15 * 0.35 = 5.5 seconds.
        for (int frame = 0; frame < 60 * 8 && (frame < 30 || popup.IsRevealing()); ++frame) {
            Frame();
            lowest = std::min(lowest, scroll.NormalizedPosition().y);
        }

        // Tells a finished reveal from a loop that merely ran out of frames.
        ASSERT_FALSE(popup.IsRevealing());
        // Uses the lowest position seen on the way, and 0.99 in place of 1 leaves room for
        // rounding.
        EXPECT_EQ(lowest < 0.99f, c.scrolls) << lowest;
        EXPECT_NEAR(scroll.NormalizedPosition().y, c.end, 0.01f);
        EXPECT_TRUE(scroll.IsDragEnabled()) << "the player may scroll once done";
        platform::DestroyImmediate(popup.GetGameObject());
    }
}

TEST_F(UIRewardsPopupTest, TheTitleTakesTheShowsTermsOnlyWhenBothAreGiven) {
    struct Case {
        const char* name;
        LocalizationData data;
        std::string title;
        std::string description;
        platform::LocalizationParameters parameters;
    };
    // In the second case a title is given without a description. Both texts then fall back to the
    // standard ones, so a given title is never paired with a standard description.
    const Case cases[] = {
        {"both terms",
         {{{"COUNT", "3"}}, "Offers/Title", "Offers/Description"},
         "Offers/Title",
         "Offers/Description",
         {{"COUNT", "3"}}},
        {"title only: the standard texts",
         {{}, "Offers/Title", ""},
         "Rewards/Title",
         "Rewards/Description",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _rewards = {CurrencyReward("Soft", 10)};
        // The completion callback is left empty, as only the texts matter here.
        _controller->Show(_rewards, {}, {}, c.data, {});
        UIRewardsPopup& popup = *OpenPopup();
        const auto* title = popup.GetGameObject().Find("panel/info/title")->GetComponent<platform::Text>();
        const auto* description =
            popup.GetGameObject().Find("panel/info/description")->GetComponent<platform::Text>();

        EXPECT_EQ(title->Term(), c.title);
        EXPECT_EQ(title->Parameters(), c.parameters);
        EXPECT_EQ(description->Term(), c.description);
        platform::DestroyImmediate(popup.GetGameObject());
    }
}

TEST_F(UIRewardsPopupTest, TheDoubleOfferFollowsTheLastCardAndASkipTokenDoublesTheCards) {
    std::vector<app::ECostType> requested;
    DoubleRewardsData doubleRewards;
    doubleRewards.IsEnabled = true;
    doubleRewards.Placement = "rewards_popup";
    doubleRewards.ResourceType = "extra_items";
    doubleRewards.ResourceId = "soft";
    doubleRewards.Requested = [&requested](app::ECostType costType) { requested.push_back(costType); };
    // One token is enough for the offer to be paid with it, so no ad is involved.
    _currencies->GetCurrency("Skipit")->Earn(1.0f);
    UIRewardsPopup& popup = ShowAndOpen({CurrencyReward("Soft", 1000)}, doubleRewards);
    platform::View& offer = *popup.DoubleRewardsWidget()->Container();
    platform::View& close = *popup.CloseButtonContainer();

    // The single card puts the offer at about 0.6 seconds. The checks fall at 0.55 and 0.65, one
    // on each side, and the close button is checked at 0.65 and again at 1.0, around its own time
    // of about 0.95.
    Seconds(PopupShow + Delay - 0.05);
    EXPECT_TRUE(offer.IsHidden()) << "the offer waits one delay after the last card";
    Seconds(0.1);
    EXPECT_FALSE(offer.IsHidden());
    EXPECT_TRUE(offer.GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(close.IsHidden()) << "the close button waits a further delay";
    Seconds(Delay);
    EXPECT_FALSE(close.IsHidden());
    EXPECT_TRUE(close.GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(offer.GetGameObject().ActiveInHierarchy()) << "the offer stays after the reveal";

    popup.DoubleRewardsWidget()->Button()->Press();
    // Leaves time for the cards to change and the coins to fly before the results are read.
    Seconds(1.0);

    EXPECT_EQ(requested, (std::vector<app::ECostType>{app::ECostType::SKIPIT}));
    EXPECT_TRUE(offer.IsHidden());
    // Only the shown text doubles, from 1,000 to 2,000, while the card's reward data keeps the
    // base amount.
    EXPECT_EQ(Title(*popup.Cards()[0]), "2,000");
    EXPECT_EQ(popup.Cards()[0]->GetRewardEntityData().RewardAmount, 1000) << "the card's amount stays";
    // One flight comes from the reveal and one from the doubling. Each carries the base 1000 and
    // not the doubled total.
    EXPECT_EQ(_fx.flights, (std::vector<std::string>{"Soft 1000", "Soft 1000"})) << "the coins fly again";
}

TEST_F(UIRewardsPopupTest, AFailedAdLeavesTheOfferAndNothingIsDoubled) {
    int requested = 0;
    DoubleRewardsData doubleRewards;
    doubleRewards.IsEnabled = true;
    doubleRewards.Requested = [&requested](app::ECostType) { ++requested; };
    UIRewardsPopup& popup = ShowAndOpen({CurrencyReward("Soft", 1000)}, doubleRewards);
    // At 0.25 + 2 * 0.35 + 0.1 = 1.05 seconds both the offer and the close button are out, so a
    // refused close below is due to the ad and not to the reveal.
    Seconds(PopupShow + 2 * Delay + 0.1);
    auto& button = *popup.DoubleRewardsWidget()->Button();

    // No skip token was earned in this test, so the press goes to the ad.
    button.Press();
    EXPECT_TRUE(button.IsLocked()) << "locked while the ad plays";
    ASSERT_TRUE(_ads.pending);
    // Both ways out are tried, the collect button and the back button, and neither may start
    // hiding the popup.
    Close(popup);
    Back();
    EXPECT_FALSE(popup.Container()->IsHiding()) << "no close under a playing ad";
    // False reports that the ad gave no reward, so Requested must not be called and the button
    // must unlock for another try.
    _ads.pending(false);
    Frame();

    EXPECT_EQ(requested, 0);
    EXPECT_FALSE(button.IsLocked());
    EXPECT_FALSE(popup.DoubleRewardsWidget()->Container()->IsHidden());
    EXPECT_EQ(Title(*popup.Cards()[0]), "1,000");
    Close(popup);
    EXPECT_TRUE(popup.Container()->IsHiding()) << "the close works again";
}

TEST_F(UIRewardsPopupTest, TheSingleRewardShowEndsWhenHidingStartsAndCountersCatchUpWhenItEnds) {
    Currency& soft = *_currencies->GetCurrency("Soft");
    int updates = 0;
    // Counts the Updated event, a different one from the Changed event that the wallet forwards.
    soft.Updated.Subscribe([&updates](Currency&, double) { ++updates; });
    // This overload takes a single reward and returns a task in place of calling back on
    // completion.
    platform::Task<void> shown = _controller->Show(CurrencyReward("Soft", 100), {}, {}, {});
    UIRewardsPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    // With no offer, the close button follows the only card by one delay, at about 0.6 seconds.
    // The step ends at 0.7.
    Seconds(PopupShow + Delay + 0.1);
    ASSERT_FALSE(popup->CloseButtonContainer()->IsHidden());
    EXPECT_FALSE(shown.IsCompleted());

    Close(*popup);

    // No frame is stepped between the tap and this check, so the task completes as hiding starts
    // and the caller does not wait for the animation.
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_TRUE(popup->Container()->IsHiding());
    EXPECT_EQ(updates, 0) << "the counters wait for the popup to be gone";
    // Half a second covers the hide animation, after which exactly one update is expected.
    Seconds(0.5);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(OpenPopup(), nullptr);
}

TEST_F(UIRewardsPopupTest, TheBackButtonClosesThePopupOnlyOnceTheRevealIsDone) {
    UIRewardsPopup& popup = ShowAndOpen({CurrencyReward("Soft", 100), CurrencyReward("Hard", 5)});
    // At 0.35 seconds the two cards are still being revealed, so a back press must leave the popup
    // open.
    Seconds(PopupShow + 0.1);

    Back();
    EXPECT_FALSE(popup.Container()->IsHiding());
    EXPECT_EQ(_completed, 0);

    // Brings the time to 1.05 seconds, past the roughly 0.95 that the opening and two delays take.
    Seconds(2 * Delay);
    Back();
    // The completion arrives within the back press itself, before any further frame.
    EXPECT_EQ(_completed, 1);
}

}  // namespace
}  // namespace project::Rewards
