#include "menu/bottom_menu/BottomMenuTabPositionProvider.h"

#include <cassert>

#include "menu/bottom_menu/UIBottomMenuTabView.h"
#include "menu/bottom_menu/UIBottomMenuTabsView.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

namespace brevok::BottomMenu {

void BottomMenuTabPositionProvider::Register(platform::ComponentRegistry& registry) {
    registry.Register<BottomMenuTabPositionProvider>("BottomMenuTabPositionProvider")
        .Field("tabsView", &BottomMenuTabPositionProvider::_tabsViewPath);
}

void BottomMenuTabPositionProvider::Awake() {
    platform::GameObject& root = GetGameObject();
    UIBottomMenuTabsView* tabs = nullptr;
    if (_tabsViewPath.empty()) {
        tabs = root.GetComponentInChildren<UIBottomMenuTabsView>(true);
    } else if (platform::GameObject* node = root.Find(_tabsViewPath)) {
        tabs = node->GetComponent<UIBottomMenuTabsView>();
    }
    if (tabs == nullptr) {
        platform::Log::Warning("BottomMenuTabPositionProvider", "Awake",
                               root.Path() + ": no tabs view at '" + _tabsViewPath + "'");
    }
    _tabsView = platform::Ref<UIBottomMenuTabsView>(tabs);
}

UIBottomMenuTabView* BottomMenuTabPositionProvider::GetTab(ENavigationMenuTab menuTab) const {
    const UIBottomMenuTabsView* tabs = _tabsView.Get();
    if (tabs == nullptr) {
        return nullptr;
    }
    for (UIBottomMenuTabView* tab : tabs->Tabs()) {
        if (tab->MenuTab() == menuTab) {
            return tab;
        }
    }
    return nullptr;
}

platform::RectTransform& BottomMenuTabPositionProvider::GetTabRectTransform(
    ENavigationMenuTab menuTab) const {
    UIBottomMenuTabView* tab = GetTab(menuTab);
    assert(tab != nullptr && "BottomMenuTabPositionProvider->GetTabRectTransform: no tab with that id");
    return tab->Rect();
}

}  // namespace brevok::BottomMenu
