// The bottom bar's tabs: the five real tabs (main, store, inventory, core upgrades, albums) and the
// coming-soon tabs. Init sets their locks (store and inventory by level from the "ui" remote
// values, core upgrades and albums by their features), CheckAvailableTabs their availability for a
// level, and the controller's TabChanged moves the selection with an animation. A tap on an
// unavailable tab shows its tooltip and flashes its locked look; on an available one it asks the
// controller for that tab (GoToMenu); on the selected one it reports a second tap. The PvP tab
// (optional) is always unlocked (its node is shown from its level by the menu's visibility
// switcher) and is selected when the controller opens PvP. Template fields: paths mainTab, storeTab,
// inventoryTab, coreUpgradesTab, albumsTab, pvpTab and the list comingSoonTabs.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "menu/bottom_menu/UIBottomMenuTabView.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Sequence.h"

namespace platform {
class UiSystem;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Menu {
class UIRemoteConfigs;
}
namespace Dravik::Tooltips {
class TooltipSystem;
}

namespace brevok::BottomMenu {

class BottomMenuTabsController;
class IAlbumsTabSource;
class ICoreUpgradesConfigWrapper;

class UIBottomMenuTabsView final : public platform::Component {
public:
    using ELockMode = UIBottomMenuTabView::ELockMode;
    struct TabLock {
        ELockMode mode = ELockMode::UNLOCKED;
        int unlockLevel = 0;
        bool operator==(const TabLock&) const = default;
    };

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(BottomMenuTabsController& controller, Dravik::Tooltips::TooltipSystem& tooltipSystem,
                   brevok::Menu::UIRemoteConfigs& remoteConfigs, ICoreUpgradesConfigWrapper& coreUpgrades,
                   IAlbumsTabSource& albums, platform::UiSystem& ui);

    void Init();
    void Deinit();
    void CheckAvailableTabs(int levelNumber);
    void SetCurrentTab(bool animated, bool force);
    void SetCurrentTab(ENavigationMenuTab menuTab, bool animated, bool force);

    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }
    [[nodiscard]] const std::vector<UIBottomMenuTabView*>& Tabs() const { return _tabs; }
    [[nodiscard]] UIBottomMenuTabView* CurrentTab() const { return _currentTab.Get(); }

    // The lock of a real tab given the "ui" unlock levels and the two features' gates.
    [[nodiscard]] static TabLock LockFor(ENavigationMenuTab tab, int storeUnlockLevel,
                                         int inventoryUnlockLevel, bool coreUpgradesEnabled,
                                         int coreUpgradesFromLevel, bool albumsEnabled, int albumsFromLevel);
    // Unlocked tabs always; by level from their unlock level on; permanently locked never.
    [[nodiscard]] static bool IsTabAvailable(const UIBottomMenuTabView& tab, int levelNumber);
    [[nodiscard]] static bool IsTabAvailable(ELockMode mode, int unlockLevel, int levelNumber);

protected:
    void Awake() override;
    void OnDestroy() override { Deinit(); }

private:
    void SetCurrentTab(UIBottomMenuTabView& tab, bool animated, bool force);
    void OnTabClicked(UIBottomMenuTabView& tab);
    void ShowUnavailableTooltip(UIBottomMenuTabView& tab);
    [[nodiscard]] UIBottomMenuTabView* FindTab(const std::string& path) const;

    std::string _mainTabPath = "main";
    std::string _storeTabPath = "store";
    std::string _inventoryTabPath = "inventory";
    std::string _coreUpgradesTabPath = "core_upgrades";
    std::string _albumsTabPath = "albums";
    std::string _pvpTabPath;
    std::vector<std::string> _comingSoonTabPaths;

    BottomMenuTabsController* _controller = nullptr;
    Dravik::Tooltips::TooltipSystem* _tooltipSystem = nullptr;
    brevok::Menu::UIRemoteConfigs* _remoteConfigs = nullptr;
    ICoreUpgradesConfigWrapper* _coreUpgrades = nullptr;
    IAlbumsTabSource* _albums = nullptr;
    platform::UiSystem* _ui = nullptr;

    std::vector<UIBottomMenuTabView*> _tabs;
    std::vector<UIBottomMenuTabView*> _comingSoonTabs;
    std::vector<std::pair<UIBottomMenuTabView*, platform::SubscriptionId>> _clickSubscriptions;
    platform::Ref<UIBottomMenuTabView> _currentTab;
    platform::Sequence _unavailableTabSequence;
    platform::SubscriptionId _tabChanged = 0;
    platform::SubscriptionId _pvpTabOpened = 0;
    bool _isInitialized = false;
};

}  // namespace brevok::BottomMenu
