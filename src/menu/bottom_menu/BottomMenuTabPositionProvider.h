// Lets other features find a tab of the bottom bar on screen (the flights that land on a tab, the
// punch of a tab). Template field "tabsView": the path of the tabs view below this object (empty:
// the first one found below it).
#pragma once

#include <string>

#include "menu/bottom_menu/ENavigationMenuTab.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class RectTransform;
}

namespace brevok::BottomMenu {

class UIBottomMenuTabView;
class UIBottomMenuTabsView;

class BottomMenuTabPositionProvider final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    // The first of the five real tabs with that id; null when there is none.
    [[nodiscard]] UIBottomMenuTabView* GetTab(ENavigationMenuTab menuTab) const;
    // That tab's rectangle; the tab must exist.
    [[nodiscard]] platform::RectTransform& GetTabRectTransform(ENavigationMenuTab menuTab) const;

protected:
    void Awake() override;

private:
    std::string _tabsViewPath;
    platform::Ref<UIBottomMenuTabsView> _tabsView;
};

}  // namespace brevok::BottomMenu
