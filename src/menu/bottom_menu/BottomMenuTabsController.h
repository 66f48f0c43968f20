// Holds the bottom menu's current and wanted tab and turns them into UI signals: entering the
// navigation screen ("UINavigationMenuNode") opens the wanted tab (after a pending interstitial)
// by raising its MENU signal, or the UI signal PvpStartGameRequested for PvP, which leaves the
// current tab as it is and raises PvpTabOpened (the bar shows the PvP tab selected); leaving that
// screen makes MAIN the wanted tab again. Main thread only.
#pragma once

#include <string_view>

#include "menu/bottom_menu/BottomMenuGates.h"
#include "menu/bottom_menu/ENavigationMenuTab.h"
#include "menu/shell/IUINodeHandler.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class EventUIDispatcher;
}

namespace brevok::BottomMenu {

class BottomMenuTabsController final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    static constexpr std::string_view NavigationNodeName = "UINavigationMenuNode";

    using Inject = platform::di::Inject<brevok::Menu::IUINodeHandler&, IShowInterstitialOnLevelLoadService&,
                                        brevok::Gameplays::EventUIDispatcher&>;
    BottomMenuTabsController(brevok::Menu::IUINodeHandler& uiFlowHandler,
                             IShowInterstitialOnLevelLoadService& showInterstitialOnLevelLoadService,
                             brevok::Gameplays::EventUIDispatcher& dispatcher);
    BottomMenuTabsController(const BottomMenuTabsController&) = delete;
    BottomMenuTabsController& operator=(const BottomMenuTabsController&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] ENavigationMenuTab CurrentTab() const { return _currentTab; }
    [[nodiscard]] ENavigationMenuTab NextTab() const { return _nextTab; }
    // The tab to open on the next entry of the navigation screen; immediately also raises GoToMenu.
    void SetCurrentTab(ENavigationMenuTab tab, bool immediately);
    void NotifySelectedTabClicked(ENavigationMenuTab tab) { SelectedTabClicked.Invoke(tab); }
    // Opens the wanted tab now; NONE, PERKS or a value outside the enumeration is
    // std::out_of_range and opens nothing.
    void SelectCurrentTab();

    platform::Event<ENavigationMenuTab> TabChanged;
    platform::Event<> Entered;
    platform::Event<ENavigationMenuTab> SelectedTabClicked;
    platform::Event<> PvpTabOpened;

private:
    void OnNodeEntered(platform::FlowNode& node);
    void OnNodeExited(platform::FlowNode& node);

    brevok::Menu::IUINodeHandler& _uiFlowHandler;
    IShowInterstitialOnLevelLoadService& _showInterstitialOnLevelLoadService;
    brevok::Gameplays::EventUIDispatcher& _dispatcher;
    ENavigationMenuTab _nextTab = ENavigationMenuTab::MAIN;
    ENavigationMenuTab _currentTab = ENavigationMenuTab::MAIN;
    platform::SubscriptionId _entered = 0;
    platform::SubscriptionId _exited = 0;
};

}  // namespace brevok::BottomMenu
