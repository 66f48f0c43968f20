/*
 * Checks when the bottom menu's tabs are locked and how choosing one moves the menu's flow. The
 * lock rules are static functions, so a table covers them without any UI. The other tests run the
 * tabs controller in a container beside a flow controller on the shipped graph, and compare the
 * active node's name with the controller's own tab and its events. The graph reacts over later
 * frames, so a step that should move it is followed by a few frames before the checks.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "../MenuUiFixture.h"
#include "battle/signals/EventUIDispatcher.h"
#include "menu/bottom_menu/BottomMenuGates.h"
#include "menu/bottom_menu/BottomMenuTabsController.h"
#include "menu/bottom_menu/UIBottomMenuTabsView.h"
#include "menu/shell/UIFlowHandler.h"

namespace brevok::BottomMenu {
namespace {

using ELockMode = UIBottomMenuTabView::ELockMode;
using TabLock = UIBottomMenuTabsView::TabLock;

TEST(BottomMenuTabLocks, LockModesFollowTheUnlockLevelsAndTheFeatures) {
    struct Case {
        const char* name;
        ENavigationMenuTab tab;
        bool coreUpgrades;
        bool albums;
        TabLock lock;
        // Pairs of a level and whether the tab is open there. The unlock level itself counts as
        // reached: the store, unlocked at 4, is closed at 3 and open at 4.
        std::vector<std::pair<int, bool>> availableAtLevel;
    };
    const Case cases[] = {
        {"main is always open",
         ENavigationMenuTab::MAIN,
         false,
         false,
         {ELockMode::UNLOCKED, 0},
         {{1, true}}},
        {"store by its level",
         ENavigationMenuTab::STORE,
         false,
         false,
         {ELockMode::LOCK_BY_LEVEL, 4},
         {{3, false}, {4, true}, {9, true}}},
        {"inventory by its level",
         ENavigationMenuTab::INVENTORY,
         false,
         false,
         {ELockMode::LOCK_BY_LEVEL, 6},
         {{5, false}, {6, true}}},
        {"core upgrades on: open at any level",
         ENavigationMenuTab::CORE_UPGRADES,
         true,
         false,
         {ELockMode::UNLOCKED, 12},
         {{1, true}}},
        {"core upgrades off: locked for good",
         ENavigationMenuTab::CORE_UPGRADES,
         false,
         false,
         {ELockMode::LOCK_PERMANENT, 0},
         {{1, false}, {99, false}}},
        {"albums on: by the album level",
         ENavigationMenuTab::ALBUMS,
         false,
         true,
         {ELockMode::LOCK_BY_LEVEL, 8},
         {{7, false}, {8, true}}},
        {"albums off: locked for good",
         ENavigationMenuTab::ALBUMS,
         false,
         false,
         {ELockMode::LOCK_PERMANENT, 0},
         {{99, false}}},
    };
    for (const Case& c : cases) {
        // After the tab come the store level 4, the inventory level 6, the core upgrades switch
        // with its level 12 and the albums switch with its level 8. The levels are the same for
        // all cases; only the tab and the two switches vary.
        const TabLock lock = UIBottomMenuTabsView::LockFor(c.tab, 4, 6, c.coreUpgrades, 12, c.albums, 8);
        // The level is compared along with the mode. Core upgrades switched on give UNLOCKED with
        // 12, yet are open at level 1, so the level has no effect in that mode; a permanent lock
        // carries 0 and stays shut even at 99.
        EXPECT_EQ(lock, c.lock) << c.name;
        for (const auto& [level, available] : c.availableAtLevel) {
            EXPECT_EQ(UIBottomMenuTabsView::IsTabAvailable(lock.mode, lock.unlockLevel, level), available)
                << c.name << " at level " << level;
        }
    }
}

// The controller on the menu's real flow graph, with the UI flow handler in between.
class BottomMenuTabsControllerTest : public menu_tests::MenuUiFixture {
protected:
    // Bindings come first, then the container's start, then the flow. The controller is therefore
    // listening before the graph enters its first node.
    void SetUp() override {
        _container.BindInterfacesAndSelfTo<Menu::UIFlowHandler>().AsSingle();
        _container.BindInterfacesAndSelfTo<Gameplays::EventUIDispatcher>().AsSingle().NonLazy();
        _container.BindInterfacesTo<NoPendingInterstitial>().AsSingle();
        _container.BindInterfacesAndSelfTo<BottomMenuTabsController>().AsSingle().NonLazy();
        _container.Start();
        _controller = &_container.Resolve<BottomMenuTabsController>();
        // Subscribed before the flow exists, so the change to MAIN raised while the graph starts
        // is recorded; the first test expects exactly that one entry.
        _controller->TabChanged.Subscribe([this](ENavigationMenuTab tab) { _changes.push_back(tab); });
        // Counts the signal on the UI's own bus, independent of the controller's events.
        _ui.Signals().Subscribe("UI", "PvpStartGameRequested", [this] { ++_pvpRequests; });

        _flow = &_canvas.GetGameObject().AddComponent<platform::FlowController>();
        _flow->Construct(_ui);
        _flow->SetGraphKey("ui/menu/flow");
        // The handler gets the flow before the first frame runs, so it is in place when the graph
        // starts.
        _container.Resolve<Menu::UIFlowHandler>().Attach(*_flow);
        // These frames bring the graph to the main menu node, where the test bodies begin.
        Frame(3);
    }
    // Needs a loaded graph with an active node, which holds once SetUp has run its frames.
    std::string Active() const { return _flow->Graph()->ActiveNode()->Name(); }

    // The container owns the controller and the canvas object owns the flow; both pointers end
    // with the base fixture's teardown.
    BottomMenuTabsController* _controller = nullptr;
    platform::FlowController* _flow = nullptr;
    std::vector<ENavigationMenuTab> _changes;
    int _pvpRequests = 0;
};

TEST_F(BottomMenuTabsControllerTest, EnteringTheNavigationNodeOpensTheWantedTabAndLeavingItResetsToMain) {
    EXPECT_EQ(Active(), "UIMainMenuNode");
    EXPECT_EQ(_controller->CurrentTab(), ENavigationMenuTab::MAIN);
    EXPECT_EQ(_changes, (std::vector<ENavigationMenuTab>{ENavigationMenuTab::MAIN}));

    // With false the wanted tab is only remembered; with true, below, the same tab also moves the
    // graph.
    _controller->SetCurrentTab(ENavigationMenuTab::STORE, false);
    Frame(2);
    EXPECT_EQ(Active(), "UIMainMenuNode");  // not immediately: nothing moves yet
    _controller->SetCurrentTab(ENavigationMenuTab::STORE, true);
    Frame(3);
    EXPECT_EQ(Active(), "UIStoreNode");
    EXPECT_EQ(_controller->CurrentTab(), ENavigationMenuTab::STORE);
    // Leaving the navigation node puts the wanted tab back to MAIN while the current tab stays
    // STORE. Without that reset, the return below would open the store again.
    EXPECT_EQ(_controller->NextTab(), ENavigationMenuTab::MAIN);  // the navigation node was left

    // Coming back without asking for a tab opens main.
    _ui.Signals().Raise("UI", "GoToMenu");
    Frame(3);
    EXPECT_EQ(Active(), "UIMainMenuNode");
    EXPECT_EQ(_controller->CurrentTab(), ENavigationMenuTab::MAIN);
}

TEST_F(BottomMenuTabsControllerTest, ThePvpTabRaisesItsRequestAndLeavesTheCurrentTabAsItIs) {
    // SetUp has already recorded the change to MAIN, so the test compares with this count, not
    // with zero.
    const std::size_t changes = _changes.size();
    int opened = 0;
    _controller->PvpTabOpened.Subscribe([&opened] { ++opened; });
    _controller->SetCurrentTab(ENavigationMenuTab::PVP, true);
    Frame(3);
    EXPECT_EQ(_pvpRequests, 1);
    EXPECT_EQ(opened, 1);
    // PvP never becomes the current tab: the request moves the graph to its screen while the
    // controller stays on MAIN and reports no change.
    EXPECT_EQ(_controller->CurrentTab(), ENavigationMenuTab::MAIN);
    EXPECT_EQ(_changes.size(), changes);
    // The shipped flow graph answers the request with the PvP tab's screen.
    EXPECT_EQ(Active(), "UIPvpMenuNode");
}

TEST_F(BottomMenuTabsControllerTest, TabsWithoutAScreenAreRefused) {
    for (ENavigationMenuTab tab :
         {ENavigationMenuTab::NONE, ENavigationMenuTab::PERKS, static_cast<ENavigationMenuTab>(42)}) {
        // Passing false stores the tab without selecting it, so the exception checked next comes
        // from the selection itself. The cast 42 covers a number that maps to no screen.
        _controller->SetCurrentTab(tab, false);
        EXPECT_THROW(_controller->SelectCurrentTab(), std::out_of_range);
        EXPECT_EQ(_controller->CurrentTab(), ENavigationMenuTab::MAIN);
    }
}

TEST_F(BottomMenuTabsControllerTest, ASecondTapOnTheSelectedTabIsReported) {
    std::vector<ENavigationMenuTab> again;
    _controller->SelectedTabClicked.Subscribe([&](ENavigationMenuTab tab) { again.push_back(tab); });
    // No frame runs before the check, so the event has to be raised within this call.
    _controller->NotifySelectedTabClicked(ENavigationMenuTab::MAIN);
    EXPECT_EQ(again, (std::vector<ENavigationMenuTab>{ENavigationMenuTab::MAIN}));
}

}  // namespace
}  // namespace brevok::BottomMenu
