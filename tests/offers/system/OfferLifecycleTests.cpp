// Offer lifecycles over sessions: eligibility stops an offer for good, a stopped offer stays
// stopped, and buying no-ads ends the cycle of every forced-ads offer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "OfferSystemTestRig.h"
#include "app/connectivity/IAdsPurchaseStatus.h"
#include "app/time/DateTimeExtensions.h"
#include "monetization/ads/core/AdsConfigsProvider.h"
#include "monetization/ads/core/AdsController.h"
#include "monetization/ads/core/EmptyAdsAdapter.h"
#include "monetization/ads/core/NoAdsController.h"
#include "monetization/purchases/IPurchasesFacade.h"
#include "monetization/purchases/registry/IAPPurchaseRegistry.h"
#include "monetization/purchases/registry/IAPPurchaseRegistryProvider.h"
#include "offers/core/IOffersPurchaseObserver.h"
#include "offers/core/OfferDefinitionsCollection.h"
#include "offers/system/OfferButtonsDisplayRegistry.h"
#include "offers/system/OfferEligibilityService.h"
#include "offers/system/OfferInterrupter.h"
#include "offers/system/OfferLifecycleCollection.h"
#include "offers/system/OfferLifecycleFactory.h"
#include "offers/system/OfferPresentationController.h"
#include "offers/system/OfferPresentationQueue.h"
#include "offers/system/OfferScheduleProvider.h"
#include "offers/system/OfferSystemStateMachine.h"
#include "offers/system/OfferSystemStateMachineFactory.h"
#include "offers/system/OfferTimeScheduler.h"
#include "offers/system/OffersDevTool.h"
#include "offers/system/OffersOrchestrator.h"
#include "offers/system/OffersRepository.h"
#include "offers/system/OffersSettingsStore.h"
#include "offers/system/states/OfferSystemShowingState.h"
#include "platform/di/Container.h"
#include "platform/store/InMemorySettingsStore.h"
#include "support/FrameStepper.h"
#include "support/RecordingDevToolGui.h"

namespace offers_tests {
namespace {

using namespace brevok::OfferSystem;
using Configs::EOfferRepeatType;

// Answers from two ids the test sets: nonConsumableId is the one product it knows, and ownedId is
// the one it reports as bought. InitializePurchase refuses everything, so no purchase can start
// through it and ownership changes only when a test assigns ownedId.
class FakePurchases final : public Quenby::Purchases::IPurchasesFacade {
public:
    [[nodiscard]] bool IsInitializedSuccess() const override { return true; }
    bool InitializePurchase(std::string_view, std::string_view) override { return false; }
    [[nodiscard]] bool IsNonConsumablePurchased(std::string_view id) const override { return id == ownedId; }
    // On an unknown id the caller's product is left untouched and false is returned. On a match
    // only the id and type are filled in, with no price, which is enough for checks on ownership.
    bool TryGetProduct(std::string_view id, Quenby::Purchases::ProductData& product) const override {
        if (id != nonConsumableId) {
            return false;
        }
        product.ProductId = std::string(id);
        product.ProductType = Quenby::Purchases::EProductType::NonConsumable;
        return true;
    }
    bool TryGetProductPayouts(std::string_view, Quenby::Purchases::ProductPayoutsData&) const override {
        return false;
    }
    bool TryConvert(const Quenby::Purchases::ProductPayoutData&, project::Rewards::RewardEntityData&,
                    std::string&) const override {
        return false;
    }
    std::string nonConsumableId;
    std::string ownedId;
};

// Stays at not bought for the whole session. The no-ads purchase in these tests goes through the
// ads controller instead, by way of BuyNoAds.
class NoAdsStatus final : public project::Connectivity::IAdsPurchaseStatus {
public:
    [[nodiscard]] bool IsAdsBought() const override { return false; }
};

// One app session of the offer system over a store that outlives it.
class Session {
public:
    // Members are built in the order they are declared, not in the order of this list. Each one
    // takes references to members declared above it, such as the registry provider to _registry
    // and _adsStatus, so moving a declaration can hand out a reference to an object that is not
    // built yet.
    Session(testing_support::FrameStepper& stepper, platform::InMemorySettingsStore& store,
            std::vector<OfferConfig>& configs, FakePurchases& purchases)
        : _container(&stepper.Loop()),
          _registry(store),
          _registryProvider(_registry, _adsStatus),
          _noAds(store),
          _configsProvider(_adsConfig),
          _ads(_adapter, _noAds, _configsProvider) {
        using namespace platform::di;
        // The store, purchases and configs are bound by reference to the fixture's objects, while
        // the types bound below are created anew for each session. What one session passes to the
        // next is therefore what it wrote to the store.
        _container.BindInstance<platform::ISettingsStore>(store);
        _container.Bind<Dravik::AppInfo::IDateTimeProvider>().FromInstance(clock).AsSingle();
        _container.BindInstance<Quenby::Purchases::IPurchasesFacade>(purchases);
        _container.BindInstance(_registryProvider);
        _container.BindInstance(_ads);
        _container.BindInstance(configs);
        _container.Bind<IOfferTrackerControllerFactory>().FromInstance(trackers).AsSingle();
        _container.Bind<OffersRepository>().AsSingle();
        _container.Bind<OffersSettingsStore>().AsSingle();
        _container.BindInterfacesAndSelfTo<OffersOrchestrator>().AsSingle();
        _container.Bind<OfferEligibilityService>().AsSingle();
        _container.Bind<OfferDefinitionsCollection>().AsSingle();
        _container.Bind<OfferLifecycleFactory>().AsSingle();
        _container.Bind<OfferScheduleProvider>().AsSingle();
        _container.Bind<OfferTimeScheduler>().AsSingle();
        _container.Bind<OfferPresentationQueue>().AsSingle();
        _container.Bind<OfferSystemStateMachineFactory>().AsSingle();
        _container.Bind<OfferLifecycleCollection>().AsSingle();
        _container.Bind<OfferButtonsDisplayRegistry>().AsSingle();
        // The tests never resolve this controller or the interrupter below by hand, so both are
        // bound NonLazy to be created without a request.
        _container.BindInterfacesAndSelfTo<OfferPresentationController>().AsSingle().NonLazy();
        _container.BindInterfacesAndSelfTo<OfferInterrupter>().AsSingle().NonLazy();
        // The order matters: the ads controller is ready before the container starts the objects
        // that use it, and offers are processed last. By the time the constructor returns,
        // eligibility has been judged, so saved values and configs have to be in place before a
        // session is built.
        _ads.Initialize();
        _container.Start();
        _container.Resolve<OffersOrchestrator>().StartOffersProcessing();
    }
    // The container is disposed by hand, and first, because its objects refer to _ads. Left to the
    // member destructors, _ads would be destroyed before _container, which is declared above it.
    ~Session() {
        _container.Dispose();
        _ads.Dispose();
    }

    template <class T>
    T& Get() {
        return _container.Resolve<T>();
    }
    // The lookup result is dereferenced without a check, so the id has to belong to a configured
    // offer. Machine relies on this too.
    OfferLifecycle& Lifecycle(const std::string& id) {
        return *Get<OfferLifecycleCollection>().GetByOfferId(id);
    }
    OfferSystemStateMachine& Machine(const std::string& id) { return *Lifecycle(id).StateMachine(); }
    // Uses at(), so an id for which the factory made no controller throws instead of adding an
    // empty entry.
    FakeTrackerController& Tracker(const std::string& id) { return *trackers.controllers.at(id); }
    void BuyNoAds() { _ads.SwitchOffAdvertisement(); }

    // The clock and the tracker factory are declared above the container that binds them, so they
    // outlive it on destruction. They are public so that tests can set time and tracker states
    // while the session runs.
    ManualClock clock;
    FakeTrackerControllerFactory trackers;

private:
    platform::di::Container _container;
    NoAdsStatus _adsStatus;
    brevok::IAPs::Registry::IAPPurchaseRegistry _registry;
    brevok::IAPs::Registry::IAPPurchaseRegistryProvider _registryProvider;
    Dravik::Ads::EmptyAdsAdapter _adapter;
    Dravik::Ads::NoAds::NoAdsController _noAds;
    Dravik::Ads::Configs::AdsConfig _adsConfig;
    Dravik::Ads::AdsConfigsProvider _configsProvider;
    Dravik::Ads::AdsController _ads;
};

// Holds what survives a restart of the app: the store, the purchases, the configs and the frame
// loop. GoogleTest builds a new fixture for each test, so saved values pass between the sessions
// of one test but not between tests.
class OfferLifecycleTest : public ::testing::Test {
protected:
    testing_support::FrameStepper _stepper;
    platform::InMemorySettingsStore _store;
    FakePurchases _purchases;
    std::vector<OfferConfig> _configs;

    // Fill _configs and seed _store before calling this, since the Session constructor already
    // starts offer processing.
    std::unique_ptr<Session> StartSession() {
        return std::make_unique<Session>(_stepper, _store, _configs, _purchases);
    }
    // Shows the offer's popup once and closes it.
    void ShowOnce(Session& session, const std::string& id) {
        session.Tracker(id).state = EOfferConditionState::CAN_BE_SHOWN;
        // Setting the tracker state does not move the machine by itself; the frames stepped here
        // let it notice the change and reach ready_to_show.
        _stepper.Step(2);
        // A failed ASSERT in a helper returns from the helper, not from the test that called it,
        // so the test would go on with an offer that was never shown.
        ASSERT_EQ(session.Machine(id).CurrentStateId(), "ready_to_show");
        // There is no real popup here, so the show is counted by hand. It is counted before the
        // showing state is entered, so that the state and the eligibility rules already see one
        // show.
        session.Get<OfferDefinitionsCollection>().GetById(id)->IncreaseShownCount();
        session.Machine(id).Enter<OfferSystemShowingState>();
    }
};

TEST_F(OfferLifecycleTest, AFlashOfferShownOnceStaysStoppedInLaterSessions) {
    OfferSpec spec;
    // With its duration switched off, this offer is treated as a flash offer: one show uses it up.
    spec.durationEnabled = false;
    _configs.push_back(MakeOfferConfig(spec));
    {
        // Each session lives in its own block, so it is disposed before the next one opens on the
        // same store, as with an app that was closed and started again.
        auto session = StartSession();
        ShowOnce(*session, "offer");
        // No frame is stepped after ShowOnce, so the offer has to stop within the call that enters
        // showing, not on a later update.
        EXPECT_EQ(session->Machine("offer").CurrentStateId(), "stopped");
        EXPECT_FALSE(session->Lifecycle("offer").IsRunning());
        EXPECT_FALSE(session->Tracker("offer").observing);
    }
    {
        auto session = StartSession();
        // ShowOnce needs two frames to bring a running offer to ready_to_show, so five leave room
        // for a wrongly revived offer to leave stopped.
        _stepper.Step(5);
        EXPECT_EQ(session->Machine("offer").CurrentStateId(), "stopped");
        EXPECT_FALSE(session->Lifecycle("offer").IsRunning());
        // The key holds the offer id in its middle: the default id "offer" gives
        // offer.offer_definition.offer.was_shown_in_this_cycle. The value 1 was written by the
        // first session and is still there in the second.
        EXPECT_EQ(_store.GetInt("offer.offer_definition.offer.was_shown_in_this_cycle"), 1);
    }
    {
        // Eligible again (the developer switch): a stopped offer starts over from reset.
        auto session = StartSession();
        // The session judged the offer while it was being built, before this switch was set, so
        // TryRun is called to have it judged again.
        session->Get<OfferEligibilityService>().ChangeIgnoreFlashOfferState(true);
        session->Lifecycle("offer").TryRun();
        EXPECT_TRUE(session->Lifecycle("offer").IsRunning());
        // The flag read 1 in the session before, so 0 shows that the cycle was really reset and
        // not just resumed.
        EXPECT_EQ(_store.GetInt("offer.offer_definition.offer.was_shown_in_this_cycle"), 0);
        EXPECT_NE(session->Machine("offer").CurrentStateId(), "stopped");
    }
}

TEST_F(OfferLifecycleTest, RepeatTypesAndBoughtProductsDecideWhetherAShownOfferRunsAgain) {
    struct Case {
        const char* name;
        EOfferRepeatType repeat;
        bool ownedNonConsumable;
        bool running;
    };
    // A shown offer runs again under ALWAYS, and under NOT_PURCHASED as long as it was not bought.
    // The last row shows that owning the non-consumable product outweighs even ALWAYS.
    const Case cases[] = {
        {"NONE", EOfferRepeatType::NONE, false, false},
        {"PURCHASED, never bought", EOfferRepeatType::PURCHASED, false, false},
        {"NOT_PURCHASED, never bought", EOfferRepeatType::NOT_PURCHASED, false, true},
        {"ALWAYS", EOfferRepeatType::ALWAYS, false, true},
        {"ALWAYS with its non-consumable owned", EOfferRepeatType::ALWAYS, true, false},
    };
    for (const Case& c : cases) {
        // The fixture is shared by all rows and each row uses the same offer id. Without clearing,
        // the configs would pile up and the state saved by one row would decide the next.
        _configs.clear();
        _store.DeleteAll();
        OfferSpec spec;
        spec.repeat = c.repeat;
        _configs.push_back(MakeOfferConfig(spec));
        // The product is known as a non-consumable in every row, so ownership is the one purchase
        // detail that differs between them.
        _purchases.nonConsumableId = spec.iapId;
        _purchases.ownedId = c.ownedNonConsumable ? spec.iapId : "";
        // Stands in for a show in an earlier session. It is written before StartSession because
        // the constructor reads it when it decides whether the offer runs.
        _store.SetInt("offer.offer_definition.offer.shown_count", 1);

        auto session = StartSession();

        EXPECT_EQ(session->Lifecycle("offer").IsRunning(), c.running) << c.name;
        // Compares two booleans: the machine has to be in stopped exactly when the lifecycle is
        // not running, which catches the two drifting apart.
        EXPECT_EQ(session->Machine("offer").CurrentStateId() == "stopped", !c.running) << c.name;
    }
}

TEST_F(OfferLifecycleTest, NoAdsSendsEveryForcedAdsOfferToCycleCompleted) {
    for (const char* id : {"forced_ready", "forced_cooldown", "other"}) {
        OfferSpec spec;
        spec.id = id;
        // Wrapping id in std::string compares the text; comparing the two char pointers would
        // compare addresses. The forced offers list FORCED_ADS beside another target, so having it
        // among several is enough.
        if (std::string(id) != "other") {
            spec.targets = {EOfferConditionType::MAIN_LEVEL, EOfferConditionType::FORCED_ADS};
        }
        _configs.push_back(MakeOfferConfig(spec));
    }
    auto session = StartSession();
    // Only two of the three trackers report ready. The tracker of forced_cooldown is left alone,
    // so the purchase meets one forced offer that is waiting to be shown and one that is not.
    session->Tracker("forced_ready").state = EOfferConditionState::CAN_BE_SHOWN;
    session->Tracker("other").state = EOfferConditionState::CAN_BE_SHOWN;
    _stepper.Step(2);
    ASSERT_EQ(session->Machine("forced_ready").CurrentStateId(), "ready_to_show");
    std::vector<std::string> path;
    OfferSystemStateMachine& cooldownMachine = session->Machine("forced_cooldown");
    // StateChanged passes no state, so the handler reads the current one from the machine. It
    // subscribes after the setup frames, so path holds just the steps caused by the purchase.
    cooldownMachine.StateChanged.Subscribe([&] { path.emplace_back(cooldownMachine.CurrentStateId()); });

    session->BuyNoAds();

    auto& definitions = session->Get<OfferDefinitionsCollection>();
    EXPECT_EQ(definitions.GetById("forced_ready")->CycleCount(), 1);
    EXPECT_EQ(definitions.GetById("forced_cooldown")->CycleCount(), 1);
    // No frame is stepped after BuyNoAds, so the whole walk from cycle_completed back to trackers
    // happens inside that call.
    EXPECT_EQ(path, (std::vector<std::string>{"cycle_completed", "reset", "cooldown", "trackers"}));
    EXPECT_EQ(definitions.GetById("other")->CycleCount(), 0);
    EXPECT_EQ(session->Machine("other").CurrentStateId(), "ready_to_show");
    const auto& queued = session->Get<OfferPresentationQueue>().OffersOf("menu_enter_windows_queue");
    // Both forced_ready and other had reached ready_to_show, so a size of 1 means the forced offer
    // was taken out of the queue. The ASSERT also guards front(), which is undefined on an empty
    // container.
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued.front()->Id(), "other");
}

TEST_F(OfferLifecycleTest, AnOfferOpenOrListedWhenTheAppClosedIsQueuedAgain) {
    _configs.push_back(MakeOfferConfig(OfferSpec{}));
    // Writes by hand what a closed app would have left: the saved state, one counted show and the
    // time of that show. All three go in before the session starts and reads them.
    _store.SetString("offer.offer.state_machine", "shown");
    _store.SetInt("offer.offer_definition.offer.shown_count", 1);
    // A new ManualClock has the same starting time as the session's own clock, so no time has
    // passed since the first show when the offer is loaded.
    _store.SetString("offer.offer_definition.offer.first_shown_time",
                     app::DateTimeExtensions::ToSerializableString(ManualClock().now));

    auto session = StartSession();

    EXPECT_EQ(session->Machine("offer").CurrentStateId(), "shown");
    // No frame has been stepped, so the offer has to be queued while the session starts.
    EXPECT_TRUE(session->Get<OfferPresentationQueue>().HasOffers("menu_enter_windows_queue"));
}

TEST_F(OfferLifecycleTest, TheDeveloperPageListsEachOfferAndFlipsTheEligibilitySwitches) {
    _configs.push_back(MakeOfferConfig(OfferSpec{}));
    auto session = StartSession();
    // A tracker with fixed answers, so that the page has one target line whose text is known in
    // full.
    class Line final : public IOfferTracker {
    public:
        [[nodiscard]] const std::string& TrackerId() const override { return id; }
        [[nodiscard]] bool IsSatisfied() const override { return true; }
        void Load() override {}
        void StartTracking() override {}
        void StopTracking() override {}
        void Reset() override {}
        [[nodiscard]] std::string GetDebugInfo() const override { return "FromLevel: 2 (MIN)"; }
        std::string id = "main_level";
    };
    auto& definitions = session->Get<OfferDefinitionsCollection>();
    definitions.GetById("offer")->TargetDefinition().SetupTrackers({std::make_shared<Line>()});
    auto& eligibility = session->Get<OfferEligibilityService>();
    OffersDevTool page(nullptr, definitions, eligibility);
    testing_support::RecordingDevToolGui gui;
    // The clicks are set before drawing, since the page asks for them while it draws. The
    // bought-state toggle is left out, so its switch has to stay false while the other two flip.
    gui.clicks = {OffersDevTool::IgnoreFlashToggle, OffersDevTool::IgnoreRepeatToggle};

    page.DrawGUI(gui);

    EXPECT_FALSE(eligibility.IgnoreBoughtState());
    EXPECT_TRUE(eligibility.IgnoreFlashOfferState());
    EXPECT_TRUE(eligibility.IgnoreRepeatType());
    // The order counts as well as the text: the three switches, then a line per offer, then its
    // targets indented beneath it. The target line is built from Line's id, its satisfied mark and
    // its debug text.
    const std::vector<std::string> expected = {"toggle:Ignore bought state",
                                               "toggle:Ignore flash offer state", "toggle:Ignore repeat type",
                                               "label:offer (brevok.test_pack): trackers, shown 0, cycles 0",
                                               "label:  target main_level [x]: FromLevel: 2 (MIN)"};
    EXPECT_EQ(gui.calls, expected);
}

}  // namespace
}  // namespace offers_tests
