// The bar's life: each time its view starts showing the tabs are set up, checked against the
// campaign level and given the controller's current tab at once; level changes re-check them while
// it shows; hiding undoes the setup. Lives next to the bar's View and the tabs view.
#pragma once

#include <string>
#include <vector>

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class View;
}
namespace brevok::Gameplays {
class ILevelProvider;
}
namespace brevok::Menu {
class UIRemoteConfigs;
}

namespace brevok::BottomMenu {

class UIBottomMenuTabsView;

class UIBottomMenuView final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(brevok::Gameplays::ILevelProvider& levels);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnShowStarted();
    void OnHideStarted();

    platform::Ref<platform::View> _view;
    platform::Ref<UIBottomMenuTabsView> _tabsView;
    brevok::Gameplays::ILevelProvider* _levels = nullptr;
    platform::SubscriptionId _showStarted = 0;
    platform::SubscriptionId _hideStarted = 0;
    platform::SubscriptionId _levelChanged = 0;
};

// Turns the bar's canvases (the listed nodes' objects) on exactly when the campaign level is at
// least "ui_show_menu_navigation_from_level". Template field: menuCanvases (paths).
class UINavigationMenuVisibilitySwitcher final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(brevok::Gameplays::ILevelProvider& levels, brevok::Menu::UIRemoteConfigs& remoteConfigs);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply(int level);
    void Subscribe();

    std::vector<std::string> _menuCanvasPaths;
    brevok::Gameplays::ILevelProvider* _levels = nullptr;
    brevok::Menu::UIRemoteConfigs* _remoteConfigs = nullptr;
    platform::SubscriptionId _levelChanged = 0;
    bool _enabled = false;
};

}  // namespace brevok::BottomMenu
