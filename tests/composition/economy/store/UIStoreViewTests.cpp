// The store screen and its navigation on the menu's real flow graph and bottom-menu controller: six
// test groups of 800 units in a 1920-unit viewport, so each group but the first scrolls to a
// position of its own. Opening at a group (open store: animated; closed or still showing: switch the
// tab, wait, jump), the badge cycle of the Store tab pressed again, and a counter's "+".
#include "economy/store/screen/UIStoreView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/components/UIScrollRectExtensions.h"
#include "app/project/ProjectRoutinesRunner.h"
#include "app/remote_configs/RemoteConfigConsumerParams.h"
#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "app/remote_configs/RemoteConfigsStateProvider.h"
#include "battle/signals/EventUIDispatcher.h"
#include "composition/economy/store/StoreScreenFixture.h"
#include "economy/currencies/CurrencyManager.h"
#include "economy/currencies/ui/CurrenciesUpdaterController.h"
#include "economy/currencies/ui/CurrencyButtonClickService.h"
#include "economy/rewards/ui/RewardsUiInstaller.h"
#include "economy/minishop/IMiniShopPopupController.h"
#include "economy/store/screen/StoreCurrencyRoute.h"
#include "economy/store/screen/StoreNavigationService.h"
#include "menu/bottom_menu/BottomMenuGates.h"
#include "menu/bottom_menu/BottomMenuTabsController.h"
#include "menu/shell/UIFlowHandler.h"
#include "menu/shell/UIRemoteConfigs.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/FindPart.h"
#include "platform/ui/FlowController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/View.h"

namespace brevok::Store {
namespace {

using BottomMenu::ENavigationMenuTab;

// Builds the JSON of one group. The active and badge flags go into the group component's fields,
// not onto the scene object. The id is pasted in without escaping, so it must not contain quotes
// or backslashes.
std::string Group(const char* id, bool active = true, bool badge = false) {
    return std::string(R"({"name": ")") + id +
           R"(", "components": [{"type": "RectTransform"}, {"type": "LayoutElement", "fields": {"preferredHeight": 800}},
        {"type": "TestStoreGroupView", "fields": {"groupId": ")" +
           id + R"(", "active": )" + (active ? "true" : "false") + R"(, "badge": )" +
           (badge ? "true" : "false") + "}}]}";
}

// Indices 0-5; Skipit (3) is inactive though badged, DailySlots (1) and Supply (4) are badged.
std::string ScreenTemplate() {
    // The groupsViews list and the content's children name the same six groups in the same order.
    // Tests compare indices in groupsViews, so a group added or moved in one place must be changed
    // in the other and in the expected numbers.
    const std::string content = "scroll/viewport/content/";
    return R"({"name": "StoreScreen", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
        {"type": "View", "fields": {"category": "MENU", "name": "STORE", "startHidden": true,
                                    "showEffects": "fade", "showDuration": 0.2, "hideEffects": "fade", "hideDuration": 0.1}},
        {"type": "UIStoreView", "fields": {"view": ".", "scrollRect": "scroll", "groupsGrid": "scroll/viewport/content",
            "scrollDuration": 0.3, "placement": "store", "groupsViews": [")" +
           content + "StarterPacks\", \"" + content + "DailySlots\", \"" + content + "Hard\", \"" + content +
           "Skipit\", \"" + content + "Supply\", \"" + content + R"(Consumables"]}}],
      "children": [{"name": "scroll", "components": [
          {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
          {"type": "ScrollView", "fields": {"content": "scroll/viewport/content", "viewport": "scroll/viewport"}}],
        "children": [{"name": "viewport", "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}],
          "children": [{"name": "content", "components": [
              {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 0]}},
              {"type": "VerticalLayoutGroup", "fields": {"controlChildWidth": true, "controlChildHeight": true,
                                                         "childForceExpandWidth": true}},
              {"type": "ContentSizeFitter", "fields": {"verticalFit": "preferred"}}],
            "children": [)" +
           Group("StarterPacks") + "," + Group("DailySlots", true, true) + "," + Group("Hard") + "," +
           Group("Skipit", false, true) + "," + Group("Supply", true, true) + "," + Group("Consumables") +
           "]}]}]}]}";
}

// A counter bar with the Hard counter, its "+" shown once the store is unlocked.
constexpr const char* BarTemplate = R"({"name": "bar", "components": [
    {"type": "UICurrenciesView", "fields": {"linkToStore": true}}],
  "children": [{"name": "hard", "components": [{"type": "UICurrencyUpdater", "fields": {"currency": "Hard"}},
                                              {"type": "UICurrencyView"}],
    "children": [{"name": "amount", "components": [{"type": "Text"}]},
                 {"name": "plus", "components": [{"type": "Image"}, {"type": "Button"}]}]}]})";

// A mini popup that serves only the currencies it lists and remembers what it showed.
class FakeMiniPopups final : public MiniShop::IMiniShopPopupController {
public:
    [[nodiscard]] bool IsOpenMiniStoreInsteadOfAds() const override { return false; }
    [[nodiscard]] bool IsAvailableForCurrency(std::string_view currencyId) const override {
        // The match is exact and case-sensitive, unlike the store's own group lookup.
        return currencyId == served;
    }
    // Records the request and finishes at once with CANCEL, so a caller awaiting the popup is not
    // held up.
    platform::Task<app::EUIFlowExitReason> ShowCurrencyPopupAsync(std::string currencyId) override {
        shown.push_back(std::move(currencyId));
        co_return app::EUIFlowExitReason::CANCEL;
    }
    std::string served = "Hard";
    std::vector<std::string> shown;
};

class UIStoreViewTest : public store_screen_tests::StoreScreenFixture {
protected:
    // The steps depend on each other: the consumer list is filled first, the storages are built
    // from it, and the screen's config then reads the storage named "ui". The optionals allow this
    // late construction, since neither object can be made before the list is ready. The one value
    // set unlocks the store from level 4.
    UIStoreViewTest() {
        Quenby::RemoteConfigs::RemoteConfigsStorage ui;
        ui.IntElements = {{"ui_unlock_menu_store_from_level", 4}};
        _consumers.push_back({"ui", ui});
        _storages.emplace(_consumers, _states);
        _remoteConfigs.emplace(*_storages->Find("ui"));
    }

    // Components and bindings are registered before the container starts, and the screen is made
    // after it, so that the template's types are known and its dependencies can be resolved. The
    // flow is attached last, when the store view it drives already exists.
    void SetUp() override {
        project::Rewards::RegisterRewardsUiComponents(_registry, _injectors);
        _container.BindInterfacesAndSelfTo<Menu::UIFlowHandler>().AsSingle();
        _container.BindInterfacesAndSelfTo<Gameplays::EventUIDispatcher>().AsSingle().NonLazy();
        _container.BindInterfacesTo<BottomMenu::NoPendingInterstitial>().AsSingle();
        _container.BindInterfacesAndSelfTo<BottomMenu::BottomMenuTabsController>().AsSingle().NonLazy();
        _container.BindInstance(_scenes);
        _container.Bind<app::ProjectRoutinesRunner>().AsSingle();
        _container.BindInterfacesAndSelfTo<StoreNavigationService>().AsSingle();
        _container.BindInstance(*_remoteConfigs);
        // Binds the rig's own level object, whose level the tests change later to lock or unlock
        // the store.
        _container.BindInstance<Gameplays::ILevelProvider>(rig.level);
        _container.BindInterfacesTo<StoreCurrencyRoute>().AsSingle();
        _container.Bind<Quenby::Currencies::CurrencyButtonClickService>().AsSingle();
        _container.BindInstance(rig.Get<Quenby::Currencies::CurrencyManager>());
        _container.Bind<Quenby::Currencies::CurrenciesUpdaterController>().AsSingle();
        _container.Start();
        _tabs = &_container.Resolve<BottomMenu::BottomMenuTabsController>();
        _navigation = &_container.Resolve<StoreNavigationService>();

        _screen = &Make(ScreenTemplate());
        _store = _screen->GetComponent<UIStoreView>();
        ASSERT_NE(_store, nullptr);
        for (const auto& group : _store->GroupsViews()) {
            ASSERT_NE(group.Get(), nullptr);
            // The cast relies on Group() giving every group a TestStoreGroupView. All of them
            // write to one log, which makes the order between groups visible.
            static_cast<store_screen_tests::TestStoreGroupView*>(group.Get())->log = &_log;
        }
        _flow = &_canvas.GetGameObject().AddComponent<platform::FlowController>();
        _flow->Construct(_ui);
        _flow->SetGraphKey("ui/menu/flow");
        _container.Resolve<Menu::UIFlowHandler>().Attach(*_flow);
        // A few frames let the flow graph start before a test sends it signals or switches tabs.
        Frame(3);
    }

    [[nodiscard]] platform::View& View() const { return *_screen->GetComponent<platform::View>(); }
    [[nodiscard]] platform::ScrollView& Scroll() const {
        return *platform::FindPart<platform::ScrollView>(*_screen, "scroll");
    }
    // The group whose snap position the list shows now; -1 for none (or the first, at the top).
    [[nodiscard]] int ScrolledTo() const {
        // Finds the group by computing, for each one, the position a scroll to it would end at and
        // comparing that with the present one. The loop starts at 1 because the first group's
        // position is the top itself, which is also where an unscrolled list rests. The tolerance
        // of 0.001 in normalised units absorbs rounding.
        const auto& groups = _store->GroupsViews();
        for (std::size_t i = 1; i < groups.size(); ++i) {
            const float snap = app::UIScrollRectExtensions::GetSnapToVerticalPositionToBringChildIntoView(
                Scroll(), groups[i].Get()->Container());
            if (std::abs(snap - Scroll().NormalizedPosition().y) < 1e-3f) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    void OpenStore() {
        _tabs->SetCurrentTab(ENavigationMenuTab::STORE, true);
        // Half a second outlasts the screen's 0.2-second show effect, so the store is fully open
        // on return.
        Seconds(0.5);
        ASSERT_TRUE(_navigation->IsOpen());
    }
    void PressStoreTabAgain() {
        _tabs->NotifySelectedTabClicked(ENavigationMenuTab::STORE);
        // Half a second outlasts the 0.3-second scroll, so the list is at rest when the caller
        // reads its position.
        Seconds(0.5);
    }

    Quenby::RemoteConfigs::RemoteConfigsStateProvider _states;
    std::vector<Quenby::RemoteConfigs::RemoteConfigConsumerParams> _consumers;
    std::optional<Quenby::RemoteConfigs::RemoteConfigStorageManagers> _storages;
    std::optional<Menu::UIRemoteConfigs> _remoteConfigs;
    BottomMenu::BottomMenuTabsController* _tabs = nullptr;
    StoreNavigationService* _navigation = nullptr;
    platform::GameObject* _screen = nullptr;
    UIStoreView* _store = nullptr;
    platform::FlowController* _flow = nullptr;
    std::vector<std::string> _log;
};

TEST_F(UIStoreViewTest, ShowingSetsUpEveryGroupInOrderAndHidingLetsThemGo) {
    OpenStore();
    // Inactive Skipit is set up as well: being inactive excludes a group from navigation, not from
    // being shown or hidden.
    EXPECT_EQ(_log,
              (std::vector<std::string>{"show StarterPacks store", "show DailySlots store", "show Hard store",
                                        "show Skipit store", "show Supply store", "show Consumables store"}));
    // Clearing here leaves just the hide calls for the second comparison.
    _log.clear();
    _ui.Signals().Raise("UI", "GoToMenu");
    Seconds(0.5);
    EXPECT_FALSE(_navigation->IsOpen());
    EXPECT_EQ(_log, (std::vector<std::string>{"hide StarterPacks", "hide DailySlots", "hide Hard",
                                              "hide Skipit", "hide Supply", "hide Consumables"}));
}

TEST_F(UIStoreViewTest, AnOpenStoreFindsTheFirstActiveGroupOfTheIdIgnoringCase) {
    struct Case {
        const char* id;
        bool found;
        int index;
    };
    // Each id that is found lies at a different index from the one before it (2, then 4, then 1),
    // so every scroll has a real distance to cover. "Har" shows that a prefix is not a match, and
    // "skipit" that an inactive group is not found even when the name fits.
    const Case cases[] = {{"hard", true, 2},     {"SUPPLY", true, 4}, {"DailySlots", true, 1},
                          {"skipit", false, -1}, {"Har", false, -1},  {"", false, -1}};
    OpenStore();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        BaseUIStoreGroupView* group = nullptr;
        EXPECT_EQ(_store->TryGetGroupById(c.id, group), c.found);
        // For the ids that are not found, this is where the last successful scroll ended, at index
        // 1, so an unwanted jump to the top would be noticed too.
        const int before = ScrolledTo();
        _navigation->OpenGroup(c.id);
        Frame(3);
        if (c.found) {
            // After three frames the 0.3-second scroll is still under way, which tells an
            // animation from a jump.
            EXPECT_NE(ScrolledTo(), c.index) << "an open store scrolls with an animation";
            Seconds(0.5);
            EXPECT_EQ(ScrolledTo(), c.index);
        } else {
            Seconds(0.5);
            EXPECT_EQ(ScrolledTo(), before) << "an unknown or inactive group moves nothing";
        }
    }
}

TEST_F(UIStoreViewTest, AClosedOrStillShowingStoreSwitchesTheTabWaitsUntilShownAndJumps) {
    for (const bool alreadyShowing : {false, true}) {
        SCOPED_TRACE(alreadyShowing ? "showing" : "closed");
        // Each pass begins from a closed store. In the second pass this also undoes the first one,
        // which left the store open.
        _ui.Signals().Raise("UI", "GoToMenu");
        Seconds(0.5);
        ASSERT_FALSE(_navigation->IsOpen());
        // A vertical position of 1 is the top of the list. The second pass needs this reset
        // because the first ended at Supply.
        Scroll().SetNormalizedPosition({0.0f, 1.0f});
        if (alreadyShowing) {
            _tabs->SetCurrentTab(ENavigationMenuTab::STORE, true);
            // Three frames put the store in the middle of its 0.2-second show effect: showing, but
            // not yet visible.
            Frame(3);
            ASSERT_TRUE(View().IsShowing());
        }

        _navigation->OpenGroup("supply");
        // The tab is chosen within the OpenGroup call itself; just the scroll is put off until the
        // store is visible.
        EXPECT_EQ(_tabs->NextTab(), ENavigationMenuTab::STORE);
        int frames = 0;
        // The frame limit turns a store that never becomes visible into a failed assertion below
        // instead of an endless loop.
        while (!View().IsVisible() && frames < 120) {
            EXPECT_FLOAT_EQ(Scroll().NormalizedPosition().y, 1.0f)
                << "nothing moves before the store is fully shown";
            Frame();
            ++frames;
        }
        ASSERT_TRUE(View().IsVisible());
        Frame(3);  // the layout pass before the jump
        EXPECT_EQ(ScrolledTo(), 4) << "a jump, with no animation";
    }
}

TEST_F(UIStoreViewTest, TheStoreTabPressedAgainVisitsTheBadgedActiveGroupsInTurnAndStartsOverAfterAHide) {
    // Pressed while the store is closed, so the badge cycle must not start: the index stays at -1,
    // its value before any visit.
    _tabs->NotifySelectedTabClicked(ENavigationMenuTab::STORE);
    EXPECT_EQ(_store->LastBadgedGroupIndex(), -1) << "a closed store ignores the press";

    OpenStore();
    std::vector<int> visited;
    // Three presses for two reachable groups, so the last one has to wrap: index 1, then 4, then 1
    // again.
    for (int press = 0; press < 3; ++press) {
        PressStoreTabAgain();
        visited.push_back(_store->LastBadgedGroupIndex());
        // The remembered index and the real scroll position must agree, since either could change
        // without the other.
        EXPECT_EQ(ScrolledTo(), visited.back());
    }
    EXPECT_EQ(visited, (std::vector<int>{1, 4, 1})) << "the inactive badged group (3) is never visited";

    _tabs->NotifySelectedTabClicked(ENavigationMenuTab::MAIN);
    EXPECT_EQ(_store->LastBadgedGroupIndex(), 1) << "another tab's press changes nothing";

    _ui.Signals().Raise("UI", "GoToMenu");
    Seconds(0.5);
    // Hiding clears the cycle. Index 1 was visited last, so without the reset the next press would
    // go on to 4; the expected 1 below proves a fresh start.
    EXPECT_EQ(_store->LastBadgedGroupIndex(), -1);
    OpenStore();
    PressStoreTabAgain();
    EXPECT_EQ(_store->LastBadgedGroupIndex(), 1);
}

TEST_F(UIStoreViewTest, ABadgeFreeStoreFindsNoGroupAndStaysWhereItIs) {
    // Leaves one active group, which has no badge, while the badged groups are all inactive. The
    // search then has to reject candidates for both reasons and report failure.
    for (const auto& group : _store->GroupsViews()) {
        if (group.Get()->GroupId() != "StarterPacks") {
            static_cast<store_screen_tests::TestStoreGroupView*>(group.Get())->SetActive(false);
        }
    }
    OpenStore();
    EXPECT_FALSE(_store->TryScrollToNextBadgedGroup());
    EXPECT_EQ(_store->LastBadgedGroupIndex(), -1);
}

TEST_F(UIStoreViewTest, ACountersPlusOpensTheStoreAtItsCurrencysGroupOnceTheStoreIsUnlocked) {
    // One level below the configured unlock level of 4. The level is set before the bar is made,
    // so the bar is created in the locked state.
    rig.level.level = 3;
    platform::GameObject& locked = Make(BarTemplate);
    EXPECT_FALSE(locked.Find("hard/plus")->ActiveSelf()) << "below the store's unlock level";
    // The locked bar is removed at once, so a single counter bar exists when the plus is clicked.
    platform::DestroyImmediate(locked);

    rig.level.level = 4;
    platform::GameObject& bar = Make(BarTemplate);
    ASSERT_TRUE(bar.Find("hard/plus")->ActiveSelf());
    ASSERT_TRUE(platform::FindPart<platform::Button>(bar, "hard/plus")->Click());
    // One second leaves room for the 0.2-second show effect and any scroll that follows it.
    Seconds(1.0);
    EXPECT_TRUE(_navigation->IsOpen());
    EXPECT_EQ(ScrolledTo(), 2) << "the Hard group";
}

TEST_F(UIStoreViewTest, ACurrencyRouteOffersTheMiniPopupOnlyWhenTheStoreIsClosedPreferredAndServed) {
    struct Case {
        const char* name;
        bool storeOpen;
        bool prefer;
        const char* currency;
        bool popup;
    };
    // The first row meets all three conditions, and each row after it breaks exactly one, so a
    // failing row points at the condition that is not respected.
    const Case cases[] = {
        {"closed, preferred, served", false, true, "Hard", true},
        {"closed, not preferred", false, false, "Hard", false},
        {"closed, preferred, not served", false, true, "Soft", false},
        {"open, preferred, served", true, true, "Hard", false},
    };
    rig.level.level = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Returning to the main tab closes a store left open by the previous row.
        _tabs->SetCurrentTab(ENavigationMenuTab::MAIN, true);
        Seconds(0.5);
        if (c.storeOpen) {
            OpenStore();
        }
        // New for each row, so the number of popups shown is 0 or 1. It is declared before the
        // route that points to it and is therefore destroyed after it.
        FakeMiniPopups popups;
        StoreCurrencyRoute route(*_navigation, rig.level, *_remoteConfigs, &popups);
        route.Open(c.currency, c.prefer);
        Seconds(1.0);
        EXPECT_EQ(popups.shown.size(), c.popup ? 1u : 0u);
        // Popup and store exclude each other: each request opens one of them and not both. In the
        // last row the store was open already and stays so.
        EXPECT_EQ(_navigation->IsOpen(), !c.popup) << "otherwise the store opens at the currency";
    }
}

}  // namespace
}  // namespace brevok::Store
