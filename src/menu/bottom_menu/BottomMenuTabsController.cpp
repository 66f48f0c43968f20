/*
 * Links the navigation flow to the bottom bar. A request is only stored as the wanted tab; the
 * entry of the navigation screen, passed through the interstitial service, is what makes
 * SelectCurrentTab turn it into a signal and an event. The bar's view follows by listening to
 * those events, and sends taps back through SetCurrentTab, so a tap and a request from code take
 * the same route.
 */
#include "menu/bottom_menu/BottomMenuTabsController.h"

#include <stdexcept>
#include <string>

#include "battle/signals/EventUIDispatcher.h"
#include "platform/core/Log.h"
#include "platform/ui/FlowNode.h"

namespace brevok::BottomMenu {

namespace Signals = brevok::Gameplays::Signals;

// Returns views of string literals, so a result stays valid for the whole run. A value outside the
// enumeration falls past the switch and gives an empty view.
std::string_view TabName(ENavigationMenuTab tab) {
    switch (tab) {
        case ENavigationMenuTab::NONE:
            return "NONE";
        case ENavigationMenuTab::MAIN:
            return "MAIN";
        case ENavigationMenuTab::INVENTORY:
            return "INVENTORY";
        case ENavigationMenuTab::STORE:
            return "STORE";
        case ENavigationMenuTab::PVP:
            return "PVP";
        case ENavigationMenuTab::PERKS:
            return "PERKS";
        case ENavigationMenuTab::CORE_UPGRADES:
            return "CORE_UPGRADES";
        case ENavigationMenuTab::ALBUMS:
            return "ALBUMS";
    }
    return "";
}

BottomMenuTabsController::BottomMenuTabsController(
    brevok::Menu::IUINodeHandler& uiFlowHandler,
    IShowInterstitialOnLevelLoadService& showInterstitialOnLevelLoadService,
    brevok::Gameplays::EventUIDispatcher& dispatcher)
    : _uiFlowHandler(uiFlowHandler),
      _showInterstitialOnLevelLoadService(showInterstitialOnLevelLoadService),
      _dispatcher(dispatcher) {}

void BottomMenuTabsController::Initialize() {
    _entered =
        _uiFlowHandler.NodeEntered.Subscribe([this](platform::FlowNode& node) { OnNodeEntered(node); });
    _exited = _uiFlowHandler.NodeExited.Subscribe([this](platform::FlowNode& node) { OnNodeExited(node); });
    // A screen that was already current before the subscription gets its entry handled here, since
    // NodeEntered was raised without this listener.
    if (platform::FlowNode* current = _uiFlowHandler.CurrentNode()) {
        OnNodeEntered(*current);
    }
}

void BottomMenuTabsController::Dispose() {
    _uiFlowHandler.NodeEntered.Unsubscribe(_entered);
    _uiFlowHandler.NodeExited.Unsubscribe(_exited);
}

void BottomMenuTabsController::SetCurrentTab(ENavigationMenuTab tab, bool immediately) {
    // Without immediately the wish just waits for the next entry. Leaving the screen sets MAIN, so
    // a wish stored while the screen is open does not outlast its exit.
    _nextTab = tab;
    if (immediately) {
        _dispatcher.RaiseStreamSignal(Signals::UI::GoToMenu);
    }
}

void BottomMenuTabsController::OnNodeEntered(platform::FlowNode& node) {
    if (node.Name() != NavigationNodeName) {
        return;
    }
    Entered.Invoke();
    _showInterstitialOnLevelLoadService.RequestShowWindow(
        [this] {
            // Caught inside the callback so that a bad tab is logged and does not unwind into the
            // interstitial service that runs it.
            try {
                SelectCurrentTab();
            } catch (const std::out_of_range& error) {
                platform::Log::Error("BottomMenuTabsController", "OnNodeEntered", error.what());
            }
        },
        NavigationNodeName);
}

void BottomMenuTabsController::OnNodeExited(platform::FlowNode& node) {
    if (node.Name() == NavigationNodeName) {
        _nextTab = ENavigationMenuTab::MAIN;
    }
}

void BottomMenuTabsController::SelectCurrentTab() {
    const ENavigationMenuTab tab = _nextTab;
    switch (tab) {
        case ENavigationMenuTab::MAIN:
            _dispatcher.RaiseStreamSignal(Signals::MENU::MAIN);
            break;
        case ENavigationMenuTab::INVENTORY:
            _dispatcher.RaiseStreamSignal(Signals::MENU::INVENTORY);
            break;
        case ENavigationMenuTab::STORE:
            _dispatcher.RaiseStreamSignal(Signals::MENU::STORE);
            break;
        case ENavigationMenuTab::CORE_UPGRADES:
            _dispatcher.RaiseStreamSignal(Signals::MENU::COREUPGRADES);
            break;
        case ENavigationMenuTab::ALBUMS:
            _dispatcher.RaiseStreamSignal(Signals::MENU::ALBUMS);
            break;
        case ENavigationMenuTab::PVP:
            _dispatcher.RaiseStreamSignal(Signals::UI::PvpStartGameRequested);
            PvpTabOpened.Invoke();
            // Returns before _currentTab is written: with STORE open, CurrentTab() still gives
            // STORE after PvP was requested.
            return;
        default:
            throw std::out_of_range("BottomMenuTabsController->SelectCurrentTab: tab " +
                                    std::to_string(static_cast<int>(tab)));
    }
    // Stored before TabChanged, so its listeners read the new value from CurrentTab(); listeners
    // of the signals above still read the old one.
    _currentTab = tab;
    TabChanged.Invoke(tab);
}

}  // namespace brevok::BottomMenu
