/*
 * Awake resolves the tabs view once and keeps it as a Ref, and GetTab searches that view's tabs on
 * each call. The rectangle, position and punch methods build on GetTab, so they share its answer
 * when the view or the tab is absent. Find is the way in for code that holds only the UI system.
 */
#include "menu/bottom_menu/BottomMenuTabPositionProvider.h"

#include <cassert>

#include "menu/bottom_menu/UIBottomMenuTabView.h"
#include "menu/bottom_menu/UIBottomMenuTabsView.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewRegistry.h"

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
        // With a path, the tabs view must sit on the named node itself; the nodes below it are not
        // searched, unlike with an empty path.
        tabs = node->GetComponent<UIBottomMenuTabsView>();
    }
    // A failed lookup is only logged: the Ref stays null, GetTab then returns null, and the search
    // is not repeated later.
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

// Meant for callers that already know the tab exists, as a reference cannot report its absence;
// TryGetTabWorldPosition and GetTab can.
platform::RectTransform& BottomMenuTabPositionProvider::GetTabRectTransform(
    ENavigationMenuTab menuTab) const {
    UIBottomMenuTabView* tab = GetTab(menuTab);
    assert(tab != nullptr && "BottomMenuTabPositionProvider->GetTabRectTransform: no tab with that id");
    return tab->Rect();
}

bool BottomMenuTabPositionProvider::TryGetTabWorldPosition(ENavigationMenuTab menuTab,
                                                           glm::vec2& worldPosition) const {
    UIBottomMenuTabView* tab = GetTab(menuTab);
    if (tab == nullptr) {
        return false;
    }
    // Written only after the tab is found, so a caller may preset a fallback position and keep it
    // when the result is false.
    worldPosition = tab->Rect().WorldRect().Center();
    return true;
}

platform::Task<void> BottomMenuTabPositionProvider::PlayTabPunchAnimationAsync(
    ENavigationMenuTab menuTab, platform::TweenManager& tweens) const {
    UIBottomMenuTabView* tab = GetTab(menuTab);
    if (tab == nullptr) {
        co_return;
    }
    tab->PlayPunchAnimation(tweens);
    // The wait spans several frames, in which the tab may be destroyed, so it is held through a
    // Ref and not used as a raw pointer after the suspension.
    platform::Ref<UIBottomMenuTabView> alive(tab);
    // Capturing alive by reference works because it lives in the coroutine frame for the whole
    // wait. A tab that has gone counts as finished; otherwise the task would wait for a punch that
    // can no longer end.
    co_await platform::WaitUntil([&alive] {
        const UIBottomMenuTabView* view = alive.Get();
        return view == nullptr || !view->IsPunchPlaying();
    });
}

// Null covers two cases: the view is not registered, or its object carries no provider. The
// component must sit on the view's own object, as children are not searched.
BottomMenuTabPositionProvider* BottomMenuTabPositionProvider::Find(platform::UiSystem& ui) {
    platform::View* bar = ui.Views().Find("MENU", "BOTTOM");
    return bar != nullptr ? bar->GetGameObject().GetComponent<BottomMenuTabPositionProvider>() : nullptr;
}

}  // namespace brevok::BottomMenu
