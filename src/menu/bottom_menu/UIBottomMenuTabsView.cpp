/*
 * Runs the bottom bar: it finds the tabs, gives them locks, opens those the player's level allows
 * and shows which one is selected. Awake collects the tabs, Init subscribes and sets the locks,
 * and CheckAvailableTabs must follow, because Init leaves each tab closed. A tap on an open tab
 * goes to the controller and does not move the selection itself; the selection follows when the
 * controller raises TabChanged or PvpTabOpened. Taps on closed tabs end in a tooltip and a short
 * flash. Tab switches and flashes use the view as their tween target, so a switch can stop both.
 */
#include "menu/bottom_menu/UIBottomMenuTabsView.h"

#include "menu/bottom_menu/BottomMenuGates.h"
#include "menu/bottom_menu/BottomMenuTabsController.h"
#include "menu/shell/UIRemoteConfigs.h"
#include "menu/ui_kit/TooltipSystem.h"
#include "menu/ui_kit/UITooltipParams.h"
#include "platform/core/Log.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/UiSystem.h"

namespace brevok::BottomMenu {

void UIBottomMenuTabsView::Register(platform::ComponentRegistry& registry,
                                    platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIBottomMenuTabsView>(registry, "UIBottomMenuTabsView")
        .Field("mainTab", &UIBottomMenuTabsView::_mainTabPath)
        .Field("storeTab", &UIBottomMenuTabsView::_storeTabPath)
        .Field("inventoryTab", &UIBottomMenuTabsView::_inventoryTabPath)
        .Field("coreUpgradesTab", &UIBottomMenuTabsView::_coreUpgradesTabPath)
        .Field("albumsTab", &UIBottomMenuTabsView::_albumsTabPath)
        .Field("pvpTab", &UIBottomMenuTabsView::_pvpTabPath)
        .Field("comingSoonTabs", &UIBottomMenuTabsView::_comingSoonTabPaths);
}

// Sets the pointers together, so the check of _controller in Init also covers the configs used
// there.
void UIBottomMenuTabsView::Construct(BottomMenuTabsController& controller,
                                     Dravik::Tooltips::TooltipSystem& tooltipSystem,
                                     brevok::Menu::UIRemoteConfigs& remoteConfigs,
                                     ICoreUpgradesConfigWrapper& coreUpgrades, IAlbumsTabSource& albums,
                                     platform::UiSystem& ui) {
    _controller = &controller;
    _tooltipSystem = &tooltipSystem;
    _remoteConfigs = &remoteConfigs;
    _coreUpgrades = &coreUpgrades;
    _albums = &albums;
    _ui = &ui;
}

// Null covers both a missing node and a node without a tab component. Callers leave such a tab out
// of their lists, so the lists hold no null entries.
UIBottomMenuTabView* UIBottomMenuTabsView::FindTab(const std::string& path) const {
    platform::GameObject* node = GetGameObject().Find(path);
    UIBottomMenuTabView* tab = node != nullptr ? node->GetComponent<UIBottomMenuTabView>() : nullptr;
    if (tab == nullptr) {
        platform::Log::Warning("UIBottomMenuTabsView", "Awake",
                               GetGameObject().Path() + ": no tab at '" + path + "'");
    }
    return tab;
}

void UIBottomMenuTabsView::Awake() {
    for (const std::string& path :
         {_mainTabPath, _storeTabPath, _inventoryTabPath, _coreUpgradesTabPath, _albumsTabPath}) {
        if (UIBottomMenuTabView* tab = FindTab(path)) {
            _tabs.push_back(tab);
        }
    }
    // The PvP tab is optional: an empty path means none, and skipping the lookup avoids a warning.
    if (!_pvpTabPath.empty()) {
        if (UIBottomMenuTabView* tab = FindTab(_pvpTabPath)) {
            _tabs.push_back(tab);
        }
    }
    // Kept apart from _tabs, so CheckAvailableTabs does not open them and the lookup by tab id
    // does not find them.
    for (const std::string& path : _comingSoonTabPaths) {
        if (UIBottomMenuTabView* tab = FindTab(path)) {
            _comingSoonTabs.push_back(tab);
        }
    }
}

// Depends on its arguments alone. Tabs without a case of their own, such as MAIN and PVP, are
// unlocked at level 0.
UIBottomMenuTabsView::TabLock UIBottomMenuTabsView::LockFor(ENavigationMenuTab tab, int storeUnlockLevel,
                                                            int inventoryUnlockLevel,
                                                            bool coreUpgradesEnabled,
                                                            int coreUpgradesFromLevel, bool albumsEnabled,
                                                            int albumsFromLevel) {
    switch (tab) {
        case ENavigationMenuTab::STORE:
            return {ELockMode::LOCK_BY_LEVEL, storeUnlockLevel};
        case ENavigationMenuTab::INVENTORY:
            return {ELockMode::LOCK_BY_LEVEL, inventoryUnlockLevel};
        case ENavigationMenuTab::CORE_UPGRADES:
            return coreUpgradesEnabled ? TabLock{ELockMode::UNLOCKED, coreUpgradesFromLevel}
                                       : TabLock{ELockMode::LOCK_PERMANENT, 0};
        case ENavigationMenuTab::ALBUMS:
            return albumsEnabled ? TabLock{ELockMode::LOCK_BY_LEVEL, albumsFromLevel}
                                 : TabLock{ELockMode::LOCK_PERMANENT, 0};
        default:
            return {ELockMode::UNLOCKED, 0};
    }
}

bool UIBottomMenuTabsView::IsTabAvailable(ELockMode mode, int unlockLevel, int levelNumber) {
    switch (mode) {
        case ELockMode::UNLOCKED:
            return true;
        case ELockMode::LOCK_BY_LEVEL:
            // The unlock level itself counts as open: with unlock level 5, level 4 is closed and
            // level 5 is open.
            return levelNumber >= unlockLevel;
        case ELockMode::LOCK_PERMANENT:
            return false;
    }
    return false;
}

bool UIBottomMenuTabsView::IsTabAvailable(const UIBottomMenuTabView& tab, int levelNumber) {
    return IsTabAvailable(tab.LockMode(), tab.UnlockLevel(), levelNumber);
}

// A second call does nothing until Deinit has run, so no event is subscribed twice.
void UIBottomMenuTabsView::Init() {
    if (_isInitialized || _controller == nullptr) {
        return;
    }
    // Not forced, so a TabChanged for the tab already shown starts no new animation.
    _tabChanged = _controller->TabChanged.Subscribe(
        [this](ENavigationMenuTab tab) { SetCurrentTab(tab, true, false); });
    _pvpTabOpened =
        _controller->PvpTabOpened.Subscribe([this] { SetCurrentTab(ENavigationMenuTab::PVP, true, false); });
    for (UIBottomMenuTabView* tab : _comingSoonTabs) {
        _clickSubscriptions.emplace_back(tab, tab->Clicked.Subscribe([this](UIBottomMenuTabView& clicked) {
            ShowUnavailableTooltip(clicked);
        }));
        tab->SetLockedState(ELockMode::LOCK_PERMANENT, 0);
        tab->SetAvailableState(false);
        tab->SetSelectedState(false);
    }
    for (UIBottomMenuTabView* tab : _tabs) {
        _clickSubscriptions.emplace_back(
            tab, tab->Clicked.Subscribe([this](UIBottomMenuTabView& clicked) { OnTabClicked(clicked); }));
        // Read once per Init: a later change in the configs reaches the locks after Deinit and
        // another Init.
        const TabLock lock = LockFor(tab->MenuTab(), _remoteConfigs->ui_unlock_menu_store_from_level(),
                                     _remoteConfigs->ui_unlock_menu_inventory_from_level(),
                                     _coreUpgrades->IsEnabled(), _coreUpgrades->AvailableFromLevel(),
                                     _albums->IsEnabled(), _albums->GetAvailableFromLevel());
        tab->SetLockedState(lock.mode, lock.unlockLevel);
        // Closed for now, even for unlocked tabs; the player's level is not known here and arrives
        // with CheckAvailableTabs.
        tab->SetAvailableState(false);
        tab->SetSelectedState(false);
    }
    _isInitialized = true;
}

void UIBottomMenuTabsView::Deinit() {
    if (!_isInitialized) {
        return;
    }
    if (_controller != nullptr) {
        _controller->TabChanged.Unsubscribe(_tabChanged);
        _controller->PvpTabOpened.Unsubscribe(_pvpTabOpened);
    }
    // Uses the tabs without a check, so Deinit has to run while they still exist.
    for (auto& [tab, id] : _clickSubscriptions) {
        tab->Clicked.Unsubscribe(id);
    }
    _clickSubscriptions.clear();
    _isInitialized = false;
}

void UIBottomMenuTabsView::CheckAvailableTabs(int levelNumber) {
    for (UIBottomMenuTabView* tab : _tabs) {
        // Albums follow their own source instead of the level comparison; the level in their lock
        // serves the tooltip.
        const bool available = tab->MenuTab() == ENavigationMenuTab::ALBUMS
                                   ? _albums != nullptr && _albums->IsEnabled() && _albums->IsAlbumAvailable()
                                   : IsTabAvailable(*tab, levelNumber);
        // Read before SetAvailableState, which swaps the widget that IsSelected looks at. The
        // comparison with _currentTab is needed too: a locked tab in mid-flash also reports itself
        // selected, and would otherwise keep that look.
        const bool wasSelected = tab == _currentTab.Get() && tab->IsSelected();
        tab->SetAvailableState(available);
        // The look that takes over keeps the tab's selection.
        tab->SetSelectedState(wasSelected);
    }
}

// Brings the bar back to the controller's current tab. After PvP was opened that is the tab from
// before it, since PvP does not become the current one.
void UIBottomMenuTabsView::SetCurrentTab(bool animated, bool force) {
    if (_controller != nullptr) {
        SetCurrentTab(_controller->CurrentTab(), animated, force);
    }
}

// The first tab with this id wins; if the bar has none, the selection stays as it was.
void UIBottomMenuTabsView::SetCurrentTab(ENavigationMenuTab menuTab, bool animated, bool force) {
    for (UIBottomMenuTabView* tab : _tabs) {
        if (tab->MenuTab() == menuTab) {
            SetCurrentTab(*tab, animated, force);
            return;
        }
    }
}

void UIBottomMenuTabsView::SetCurrentTab(UIBottomMenuTabView& tab, bool animated, bool force) {
    UIBottomMenuTabView* current = _currentTab.Get();
    if (current == &tab && !force) {
        return;
    }
    platform::TweenManager* tweens = _ui != nullptr ? &_ui->Tweens() : nullptr;
    // Runs before the new sequence takes this view as its target, or it would stop that one as
    // well. It also reaches a locked tab's flash, which has the same target.
    if (tweens != nullptr) {
        tweens->Kill(this, true);
    }
    if (animated && tweens != nullptr) {
        platform::Sequence sequence = tweens->NewSequence();
        sequence.SetTarget(this);
        sequence.SetUpdate(true);
        // A forced reselect of the same tab adds no deselect steps, which would compete with the
        // select steps in the same sequence.
        if (current != nullptr && current != &tab) {
            current->SetSelectedState(false, sequence, *tweens);
        }
        // Updated before the animation plays, so a tap during it is already compared with the new
        // tab.
        _currentTab = platform::Ref<UIBottomMenuTabView>(&tab);
        tab.SetSelectedState(true, sequence, *tweens);
        sequence.Play();
        return;
    }
    if (current != nullptr) {
        // With force this may be the same tab; the select below comes last, so it still ends up
        // selected.
        current->SetSelectedState(false);
    }
    _currentTab = platform::Ref<UIBottomMenuTabView>(&tab);
    tab.SetSelectedState(true);
}

void UIBottomMenuTabsView::OnTabClicked(UIBottomMenuTabView& tab) {
    if (!tab.IsAvailable()) {
        ShowUnavailableTooltip(tab);
        return;
    }
    if (_controller == nullptr) {
        return;
    }
    // A tap on another tab asks the controller to open it; a tap on the one already shown is
    // passed on as SelectedTabClicked and changes no tab.
    if (&tab != _currentTab.Get()) {
        _controller->SetCurrentTab(tab.MenuTab(), true);
    } else {
        _controller->NotifySelectedTabClicked(tab.MenuTab());
    }
}

void UIBottomMenuTabsView::ShowUnavailableTooltip(UIBottomMenuTabView& tab) {
    // Ends an earlier flash first, so quick taps on closed tabs do not leave two flashes running.
    if (_unavailableTabSequence.IsActive()) {
        _unavailableTabSequence.Kill(true);
    }
    if (_tooltipSystem != nullptr) {
        // Without tooltip parameters the message and its log line are skipped, but the tab still
        // flashes.
        if (Dravik::Tooltips::UITooltipParams* params = tab.TabTooltipParams()) {
            _tooltipSystem->ShowTooltip(params->Params());
            platform::Log::Info("UIBottomMenuTabsView", "ShowUnavailableTooltip",
                                std::string(TabName(tab.MenuTab())) +
                                    " tab is locked: " + params->TooltipLocalizedString() + " (level " +
                                    std::to_string(tab.UnlockLevel()) + ")");
        }
    }
    if (_ui == nullptr) {
        return;
    }
    platform::TweenManager& tweens = _ui->Tweens();
    _unavailableTabSequence = tweens.NewSequence();
    _unavailableTabSequence.SetTarget(this);
    _unavailableTabSequence.SetUpdate(true);
    // Borrows the selected look without touching _currentTab, so the tab that is really open stays
    // the current one.
    tab.SetSelectedState(true, _unavailableTabSequence, tweens);
    platform::Ref<UIBottomMenuTabView> flashed(&tab);
    // Clears the flag that the flash set, so the tab does not go on reporting itself selected. The
    // Ref covers a tab destroyed before the sequence ends.
    _unavailableTabSequence.OnComplete([flashed] {
        if (UIBottomMenuTabView* shown = flashed.Get()) {
            shown->SetSelectedState(false);
        }
    });
    _unavailableTabSequence.Play();
}

}  // namespace brevok::BottomMenu
