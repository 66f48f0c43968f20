// Lets other features find a tab of the bottom bar on screen (the flights that land on a tab, the
// punch of a tab). Template field "tabsView": the path of the tabs view below this object (empty:
// the first one found below it). Find gives the bar's provider to services (the bar's view is
// MENU/BOTTOM).
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "menu/bottom_menu/ENavigationMenuTab.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class RectTransform;
class TweenManager;
class UiSystem;
}  // namespace platform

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
    // The centre of that tab's rectangle in world space; false (out unchanged) without the tab.
    [[nodiscard]] bool TryGetTabWorldPosition(ENavigationMenuTab menuTab, glm::vec2& worldPosition) const;
    // Punches the tab's widget; ends once the punch has played (at once without the tab).
    platform::Task<void> PlayTabPunchAnimationAsync(ENavigationMenuTab menuTab,
                                                    platform::TweenManager& tweens) const;

    // The provider of the bottom bar's view (MENU/BOTTOM), or null while there is none.
    [[nodiscard]] static BottomMenuTabPositionProvider* Find(platform::UiSystem& ui);

protected:
    void Awake() override;

private:
    std::string _tabsViewPath;
    platform::Ref<UIBottomMenuTabsView> _tabsView;
};

}  // namespace brevok::BottomMenu
