// The store sources' handler on the menu's real flow graph, bottom menu and store
// screen: each store source opens its own group and ends NAVIGATE at once; the battle sources'
// handler takes the MAIN tab or starts a PvP level.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/components/UIScrollRectExtensions.h"
#include "app/project/ProjectRoutinesRunner.h"
#include "battle/signals/EventUIDispatcher.h"
#include "composition/economy/store/StoreScreenFixture.h"
#include "battle/start/GameStarterService.h"
#include "battle/start/IGameStartNavigation.h"
#include "economy/minishop/MiniShopGameNavigationHandler.h"
#include "economy/minishop/MiniShopStoreNavigationHandler.h"
#include "economy/store/screen/StoreNavigationService.h"
#include "economy/store/screen/UIStoreView.h"
#include "menu/bottom_menu/BottomMenuGates.h"
#include "menu/bottom_menu/BottomMenuTabsController.h"
#include "menu/shell/UIFlowHandler.h"
#include "platform/ui/FindPart.h"
#include "platform/ui/FlowController.h"
#include "platform/ui/ScrollView.h"
#include "support/TaskValue.h"

namespace brevok::MiniShop {
namespace {

using BottomMenu::ENavigationMenuTab;

// Builds the JSON of one store group, which ScreenTemplate places in the scrolled column. The id
// goes in unescaped as both object name and groupId, so it must hold no quotes or backslashes. The
// fixed preferred height makes the column tall enough to scroll: six groups ask for 6 x 800 = 4800
// units.
std::string Group(const char* id) {
    return std::string(R"({"name": ")") + id +
           R"(", "components": [{"type": "RectTransform"}, {"type": "LayoutElement", "fields": {"preferredHeight": 800}},
        {"type": "TestStoreGroupView", "fields": {"groupId": ")" +
           id + R"("}}]})";
}

std::string ScreenTemplate() {
    // The order here fixes the numbers the tests expect: Soft is 1, Hard 2, Supply 3 and Boosters
    // 4. Top and Tail are targets of no case; they keep a neighbour on both sides of each tested
    // group. Inserting an id shifts the indices in the cases below.
    const char* ids[] = {"Top", "Soft", "Hard", "Supply", "Boosters", "Tail"};
    std::string groups;
    std::string views;
    for (const char* id : ids) {
        // The same pass fills the child objects and the paths in groupsViews, which keeps both
        // lists in one order. A comma goes in only when the string already has an entry, so
        // neither list starts or ends with one.
        groups += (groups.empty() ? "" : ",") + Group(id);
        views += std::string(views.empty() ? "" : ",") + "\"scroll/viewport/content/" + id + "\"";
    }
    // Component fields name other objects by path from the StoreScreen root, so renaming scroll,
    // viewport or content means changing those paths and the ones built above. The fitter sizes
    // content to the preferred heights of its groups, which gives the scroll view its range.
    return R"({"name": "StoreScreen", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
        {"type": "View", "fields": {"category": "MENU", "name": "STORE", "startHidden": true,
                                    "showEffects": "fade", "showDuration": 0.2, "hideEffects": "fade", "hideDuration": 0.1}},
        {"type": "UIStoreView", "fields": {"view": ".", "scrollRect": "scroll", "groupsGrid": "scroll/viewport/content",
            "scrollDuration": 0.3, "placement": "store", "groupsViews": [)" +
           views + R"(]}}],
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
           groups + "]}]}]}]}";
}

// Records the PvP tab requests of a battle start.
class FakeStartNavigation final : public Gameplays::IGameStartNavigation {
public:
    // A fixed answer, so the start under test looks as if it was made from the store.
    [[nodiscard]] std::string CurrentNodeName() const override { return "UIStoreNode"; }
    void SetMainTabImmediately() override { ++main; }
    void SetPvpTabImmediately() override { ++pvp; }
    int main = 0;
    int pvp = 0;
};

// Puts a real tabs controller, flow graph and store screen together, so a handler's effect can be
// read from the scroll position or the current tab. Everything is bound before the container
// starts, and the screen is made afterwards because its components are injected from that
// container.
class MiniShopNavigationHandlersTest : public store_screen_tests::StoreScreenFixture {
protected:
    void SetUp() override {
        _container.BindInterfacesAndSelfTo<Menu::UIFlowHandler>().AsSingle();
        _container.BindInterfacesAndSelfTo<Gameplays::EventUIDispatcher>().AsSingle().NonLazy();
        _container.BindInterfacesTo<BottomMenu::NoPendingInterstitial>().AsSingle();
        _container.BindInterfacesAndSelfTo<BottomMenu::BottomMenuTabsController>().AsSingle().NonLazy();
        _container.BindInstance(_scenes);
        _container.Bind<app::ProjectRoutinesRunner>().AsSingle();
        _container.BindInterfacesAndSelfTo<Store::StoreNavigationService>().AsSingle();
        _container.Bind<MiniShopStoreNavigationHandler>().AsSingle();
        _container.Start();
        _tabs = &_container.Resolve<BottomMenu::BottomMenuTabsController>();
        _screen = &Make(ScreenTemplate());
        _store = _screen->GetComponent<Store::UIStoreView>();
        ASSERT_NE(_store, nullptr);
        _flow = &_canvas.GetGameObject().AddComponent<platform::FlowController>();
        // The flow controller gets its UI and graph before UIFlowHandler is attached to it; the
        // few frames that follow let the menu settle before a test navigates.
        _flow->Construct(_ui);
        _flow->SetGraphKey("ui/menu/flow");
        _container.Resolve<Menu::UIFlowHandler>().Attach(*_flow);
        Frame(3);
    }

    // Finds the group by asking, for each one, where the scroll would have to be to show it, and
    // comparing that with where it is. The first match wins, so groups clamped to the same end
    // position would report the lower index. Top, at index 0, is skipped, and -1 means no match.
    [[nodiscard]] int ScrolledTo() const {
        const auto& groups = _store->GroupsViews();
        auto& scroll = *platform::FindPart<platform::ScrollView>(*_screen, "scroll");
        for (std::size_t i = 1; i < groups.size(); ++i) {
            const float snap = app::UIScrollRectExtensions::GetSnapToVerticalPositionToBringChildIntoView(
                scroll, groups[i].Get()->Container());
            // Positions are normalised, so the tolerance is a thousandth of the scroll range.
            // Neighbouring groups lie 800 apart in a column of about 4800, at least a sixth of the
            // range unless clamped, so they cannot be confused.
            if (std::abs(snap - scroll.NormalizedPosition().y) < 1e-3f) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    BottomMenu::BottomMenuTabsController* _tabs = nullptr;
    platform::GameObject* _screen = nullptr;
    Store::UIStoreView* _store = nullptr;
    platform::FlowController* _flow = nullptr;
};

TEST_F(MiniShopNavigationHandlersTest, EachStoreSourceOpensItsOwnGroupAndEndsNavigateAtOnce) {
    struct Case {
        const char* sourceId;
        int group;
    };
    // Each case expects another group than the one before, so a navigation that did nothing would
    // leave the old index and fail. The upper-case id checks that case is ignored.
    const Case cases[] = {
        {"store/skins_boosters", 4}, {"store/Soft", 1}, {"STORE/HARD", 2}, {"store/supply", 3}};
    auto& handler = _container.Resolve<MiniShopStoreNavigationHandler>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sourceId);
        auto result = handler.NavigateAsync({c.sourceId, ""});
        // Checked before any frame runs: the task must not wait for the tab change or the scroll.
        ASSERT_TRUE(result.IsCompleted());
        EXPECT_EQ(testing_support::ValueOf(result), app::EUIFlowExitReason::NAVIGATE);
        // Longer than the template's 0.2 show and 0.3 scroll together, so the position is read at
        // rest.
        Seconds(1.0);
        EXPECT_EQ(ScrolledTo(), c.group);
    }
    auto foreign = handler.NavigateAsync({"game/main_saga", ""});
    EXPECT_TRUE(foreign.IsFaulted()) << "a source outside the store's own ids";
}

TEST_F(MiniShopNavigationHandlersTest, TheBattleSourcesTakeTheMainTabOrStartAPvpLevelAndEndNavigate) {
    // The handler gets the real tabs but a starter over the fake navigation, so a PvP start shows
    // up as a count and not in the tabs controller. The locals are declared in dependency order,
    // which keeps each one alive longer than its user.
    FakeStartNavigation navigation;
    Gameplays::GameStarterService starter(navigation, _container.Resolve<Gameplays::EventUIDispatcher>());
    MiniShopGameNavigationHandler handler(*_tabs, starter);
    // Leaves for STORE first, so that finding MAIN afterwards is the handler's doing.
    _tabs->SetCurrentTab(ENavigationMenuTab::STORE, true);
    Seconds(0.5);

    auto saga = handler.NavigateAsync({"GAME/main_saga", ""});
    ASSERT_TRUE(saga.IsCompleted());
    EXPECT_EQ(testing_support::ValueOf(saga), app::EUIFlowExitReason::NAVIGATE);
    Seconds(0.5);
    EXPECT_EQ(_tabs->CurrentTab(), ENavigationMenuTab::MAIN);

    auto pvp = handler.NavigateAsync({"game/pvp", ""});
    EXPECT_EQ(testing_support::ValueOf(pvp), app::EUIFlowExitReason::NAVIGATE);
    EXPECT_EQ(navigation.pvp, 1) << "a PvP start selects its own tab";

    // The mirror of the store handler's check: each handler faults on an id that belongs to the
    // other.
    EXPECT_TRUE(handler.NavigateAsync({"store/Soft", ""}).IsFaulted());
}

}  // namespace
}  // namespace brevok::MiniShop
