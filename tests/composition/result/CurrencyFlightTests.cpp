// Coins flying to a top-bar counter: the counter holds its number while they fly (locks nest per
// currency) and the first coin to land brings it up to date; bursts of sprites are capped; a flight
// that would send no sprite completes at once.
#include <gtest/gtest.h>

#include <string>

#include "composition/menu/MenuEconomyAdapters.h"
#include "economy/currencies/CurrenciesAnalyticsBridge.h"
#include "economy/currencies/CurrenciesAssetInstaller.h"
#include "economy/currencies/Currency.h"
#include "economy/currencies/CurrencyManager.h"
#include "economy/currencies/ui/CurrenciesUpdaterController.h"
#include "economy/currencies/ui/CurrencyButtonClickService.h"
#include "economy/currencies/ui/UICurrenciesView.h"
#include "economy/currencies/ui/UICurrencyUpdater.h"
#include "economy/currencies/ui/UICurrencyView.h"
#include "economy/rewards/ui/RewardsIconsConfig.h"
#include "economy/support/AnalyticsRecorder.h"
#include "menu/MenuUiFixture.h"
#include "menu/ui_kit/fx/UIFXCurrencyCollector.h"
#include "menu/ui_kit/fx/UIMovableSpritesFx.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/TestContainer.h"

namespace brevok::Menu {
namespace {

// Plays currency flights against a real currency manager and watches the counter's text, the
// updater's locks and the collector's effects. The fixture joins two worlds: the UI scene with its
// stepped clock, and an economy container with a frame loop of its own, which Run advances
// together. A flight locks the counter through the updater, and its first landing releases that
// hold; once no hold is left the counter catches up with the balance. The store route here is a
// stub that keeps the store locked, as the click service needs one to be built.
class NoRoute final : public Quenby::Currencies::ICurrencyStoreRoute {
public:
    void Open(std::string_view, bool) override {}
    [[nodiscard]] bool IsStoreUnlocked() const override { return false; }
};

class CurrencyFlightTest : public menu_tests::MenuUiFixture {
protected:
    // Builds from the bottom up: the economy is bound and started, then the manager is resolved,
    // then come the updater, wallet, counters and collector, each taking references to the ones
    // before it. The scene objects come last because their components need those services.
    void SetUp() override {
        Quenby::Currencies::CurrencyConfig soft;
        soft.Type = "Soft";
        soft.DefaultAmount = 100.0f;
        // Analytics is bound before the container starts, so it is in place when the currency
        // services are resolved.
        _analytics.Bind(_economy.Container());
        Quenby::Currencies::CurrenciesAssetInstaller(Quenby::Currencies::CurrenciesConfigs({soft}))
            .InstallBindings(_economy.Container());
        _economy.Start();
        _currencies = &_economy.Container().Resolve<Quenby::Currencies::CurrencyManager>();
        _updater.emplace(*_currencies);
        project::Rewards::CurrencyRewardIconsData icons;
        icons.Id = "Soft";
        icons.Icon = icons.FxIcon = "images/ui/coin.png";
        // 8 sprites a second from 1 coin up, 30 from 1000, none for nothing.
        icons.FxRate = {{0.0f, 0.0f}, {1.0f, 8.0f}, {999.0f, 8.0f}, {1000.0f, 30.0f}};
        _icons.AddCurrency(icons);
        _wallet.emplace(*_currencies,
                        _economy.Container().Resolve<Quenby::Currencies::CurrenciesAnalyticsBridge>());
        _counters.emplace(*_updater, _icons);
        _collector.emplace(*_wallet, *_counters, _stepper.Clock());
        // Sounds are recorded by key instead of played, which lets a test count them.
        _collector->SetSoundPlayer([this](std::string_view key) { _sounds.emplace_back(key); });

        platform::GameObject& layer = _scene.CreateObject("FXLayer", &_canvas.GetGameObject());
        _layer = &layer;
        // Anchors from corner to corner with a zero size delta stretch the layer over the whole
        // canvas.
        platform::RectTransform::Of(layer).SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        platform::RectTransform::Of(layer).SetSizeDelta({0.0f, 0.0f});
        _collector->SetLayer(&layer);

        platform::GameObject& bar = _scene.CreateObject("currencies", &_canvas.GetGameObject());
        _bar = &bar;
        platform::GameObject& counter = _scene.CreateObject("soft", &bar);
        platform::RectTransform::Of(counter).SetSizeDelta({300.0f, 96.0f});
        platform::RectTransform::Of(counter).SetAnchoredPosition({0.0f, 800.0f});
        // The text and the icon exist before the updater component is added and constructed on
        // their parent.
        _scene.CreateObject("amount", &counter).AddComponent<platform::Text>();
        _scene.CreateObject("icon", &counter).AddComponent<platform::Image>();
        _counter = &counter.AddComponent<Quenby::Currencies::UICurrencyUpdater>();
        _counter->SetCurrencyId("Soft");
        _counter->Construct(*_currencies, *_updater, _tweens);
        counter.AddComponent<Quenby::Currencies::UICurrencyView>().Construct(_tweens);
        bar.AddComponent<Quenby::Currencies::UICurrenciesView>().Construct(_clicks);
        Frame();
    }

    // The counters and effects hold the services, so they go before them.
    void TearDown() override {
        // The collector outlives the layer, since it is destroyed with the fixture's members after
        // TearDown. It must let go of the pointer before the layer is destroyed.
        _collector->SetLayer(nullptr);
        // The scene belongs to the base fixture, whose members are destroyed after this class's
        // own. Left to the scene, the counter would outlive the currency manager it refers to.
        platform::DestroyImmediate(*_bar);
        platform::DestroyImmediate(*_layer);
    }

    // The economy's container has its own frame loop, on which the collecting sounds wait.
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame at 60 a second: 0.3 s gives 18.5, cut to 18
        // frames.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0 + 0.5); ++frame) {
            Frame();
            _economy.Step(1);
        }
    }

    [[nodiscard]] Quenby::Currencies::Currency& Soft() { return *_currencies->GetCurrency("Soft"); }

    economy_testing::AnalyticsRecorder _analytics;
    // Declared ahead of the objects that refer to its services: members are destroyed in reverse
    // order, so the collector, counters, wallet and updater go before the container.
    testing_support::TestContainer _economy;
    Quenby::Currencies::CurrencyManager* _currencies = nullptr;
    std::optional<Quenby::Currencies::CurrenciesUpdaterController> _updater;
    project::Rewards::RewardsIconsConfig _icons;
    std::optional<project::MenuWallet> _wallet;
    std::optional<project::MenuCurrencyCounters> _counters;
    std::optional<UIFXCurrencyCollector> _collector;
    NoRoute _route;
    Quenby::Currencies::CurrencyButtonClickService _clicks{_route};
    Quenby::Currencies::UICurrencyUpdater* _counter = nullptr;
    platform::GameObject* _layer = nullptr;
    platform::GameObject* _bar = nullptr;
    std::vector<std::string> _sounds;
};

TEST_F(CurrencyFlightTest, TheCounterWaitsForTheFirstCoinOfEveryFlightAndCountsUpWhenTheLastFlightLands) {
    ASSERT_EQ(_counter->ShownText(), "100");
    // The flag holds back the displayed amount: the balance grows by 50 while the counter stays at
    // 100 until a landing refreshes it.
    Soft().Earn(50.0f, true);
    int completed = 0;

    _collector->Play({540.0f, 400.0f}, "Soft", 50, [&] { ++completed; });
    Run(0.3);
    // Starts 0.3 s after the first flight, so its first coin lands at about 1.0 s, against 0.7 s
    // for the first.
    _collector->Play({540.0f, 400.0f}, "Soft", 50, [&] { ++completed; });
    EXPECT_EQ(_updater->LockCount(Soft()), 1) << "the controller is locked once per currency";
    EXPECT_EQ(_collector->ActiveFxCount("Soft"), 2);
    ASSERT_NE(_collector->LastEffect(), nullptr);
    EXPECT_TRUE(_collector->LastEffect()->IsPlaying());

    // The first flight's first coin lands at 0.7 s: one hold is released, the counter still waits.
    Run(0.5);
    EXPECT_EQ(_collector->ActiveFxCount("Soft"), 1);
    EXPECT_EQ(_updater->LockCount(Soft()), 1);
    EXPECT_EQ(_counter->ShownText(), "100");

    // The second flight's first coin: unlocked and refreshed, the counter counts up to 150.
    Run(0.3);
    EXPECT_EQ(_collector->ActiveFxCount("Soft"), 0);
    EXPECT_EQ(_updater->LockCount(Soft()), 0);
    // Leaves time for the counting animation and for the remaining coins, whose sounds and
    // completions are checked below.
    Run(1.0);
    EXPECT_EQ(_counter->ShownText(), "150");
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(std::count(_sounds.begin(), _sounds.end(), "coins_spawner"), 2);
    EXPECT_EQ(std::count(_sounds.begin(), _sounds.end(), "Soft_collecting"), 16)
        << "8 a flight, from its landing";
}

TEST_F(CurrencyFlightTest, AnEarnAndASpendInOneFrameCountToTheNewAmount) {
    // Two changes arrive before a frame is drawn. The counter must settle on the later amount,
    // 100, and not on the 105 of the first.
    Soft().Earn(5.0f);
    Soft().Spend(5.0f);
    Run(1.0);

    EXPECT_EQ(_counter->ShownText(), "100");
}

TEST_F(CurrencyFlightTest, NestedLocksOfTheControllerReleaseOnTheLastUnlock) {
    std::vector<bool> changes;
    _updater->CurrencyUpdaterLockStateChanged.Subscribe(
        [&](Quenby::Currencies::Currency&, bool locked) { changes.push_back(locked); });

    // The lock count goes 1, 2, 1 here, and just the first call is announced: a nested lock and a
    // partial unlock stay silent.
    _updater->ChangeCurrencyUpdaterLockState(&Soft(), true);
    _updater->ChangeCurrencyUpdaterLockState(&Soft(), true);
    _updater->ChangeCurrencyUpdaterLockState(&Soft(), false);
    double locked = 0.0;
    EXPECT_TRUE(_updater->IsCurrencyUpdaterLocked(Soft(), locked));
    EXPECT_EQ(_updater->LockCount(Soft()), 1);
    _updater->ChangeCurrencyUpdaterLockState(&Soft(), false);
    // One unlock too many: the count stays at zero instead of turning negative, so a later lock
    // still works.
    _updater->ChangeCurrencyUpdaterLockState(&Soft(), false);

    EXPECT_FALSE(_updater->IsCurrencyUpdaterLocked(Soft(), locked));
    EXPECT_EQ(changes, (std::vector<bool>{true, false, false}))
        << "an unlock without a lock still announces it";
    // A null currency is ignored: no event follows, so the list keeps its three entries.
    _updater->ChangeCurrencyUpdaterLockState(nullptr, true);
    EXPECT_EQ(changes.size(), 3u);
}

// The two overloads size a burst differently. The one given a target and an image sends the
// smaller of the amount and 25, so 40 becomes 25 and 3 stays 3. The one given a currency reads the
// rate table, where 1000 gives 30, above that cap.
TEST_F(CurrencyFlightTest, BurstsOfASpriteAreCappedAt25ButACurrencyBurstSendsItsRate) {
    struct Case {
        const char* name;
        bool currency;
        int amount;
        int emitted;
    };
    const Case cases[] = {
        {"40 sprites are capped", false, 40, 25},
        {"25 sprites stay 25", false, 25, 25},
        {"3 sprites stay 3", false, 3, 3},
        {"a currency burst is its rate, not capped", true, 1000, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool done = false;
        if (c.currency) {
            _collector->PlayBurst({540.0f, 400.0f}, "Soft", c.amount, [&] { done = true; });
        } else {
            _collector->PlayBurst({540.0f, 400.0f}, {540.0f, 1500.0f}, c.amount, "images/ui/coin.png",
                                  [&] { done = true; });
        }
        ASSERT_NE(_collector->LastEffect(), nullptr);
        // The count is fixed as soon as the burst starts, before a frame has passed.
        EXPECT_EQ(_collector->LastEffect()->EmittedCount(), c.emitted);
        // The callback refers to a local of this pass, so the burst has to finish before the pass
        // ends.
        Run(1.5);
        EXPECT_TRUE(done);
    }
}

TEST_F(CurrencyFlightTest, AFlightWithARateBelowOneCompletesAtOnceAndRefreshesTheCounter) {
    Soft().Earn(20.0f, true);
    bool done = false;

    // Amount 0 has rate 0 in the table, so there is no sprite whose landing could call back. The
    // callback therefore runs inside Play, before any frame.
    _collector->Play({540.0f, 400.0f}, "Soft", 0, [&] { done = true; });

    EXPECT_TRUE(done);
    EXPECT_EQ(_updater->LockCount(Soft()), 0);
    EXPECT_EQ(_collector->ActiveFxCount("Soft"), 0);
    Run(1.0);
    EXPECT_EQ(_counter->ShownText(), "120");
}

TEST_F(CurrencyFlightTest, DisposingTheCollectorReleasesTheHeldCountersWithoutRefreshing) {
    Soft().Earn(30.0f, true);
    _collector->Play({540.0f, 400.0f}, "Soft", 30);
    ASSERT_EQ(_updater->LockCount(Soft()), 1);

    _collector->Dispose();
    // Runs past the 0.7 s at which the first coin would have landed, so a coin that survived
    // Dispose would show up as a refresh.
    Run(1.5);

    EXPECT_EQ(_updater->LockCount(Soft()), 0);
    // The 30 earned are still held back from the displayed amount: Dispose gives up the lock
    // without showing them.
    EXPECT_FLOAT_EQ(Soft().VirtualAmount(), 100.0f) << "no refreshing earn";
}

}  // namespace
}  // namespace brevok::Menu
