/*
 * Shows one tab of the strip as selected and tells listeners about changes. A click goes out only
 * as TabClicked; the listener decides whether to call SetCurrentTab, which repaints the tabs,
 * records the seen state, restarts the layout routine and raises CurrentTabChanged. Init has to
 * run before clicks are relayed, and Deinit undoes it.
 */
#include "skins/inventory/ui/UIInventoryTabsView.h"

#include "platform/async/FrameAwaitables.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/LayoutGroup.h"
#include "skins/inventory/InventorySeenStateController.h"
#include "skins/inventory/ui/UIInventoryTabView.h"

namespace brevok::Inventory {

void UIInventoryTabsView::Register(platform::ComponentRegistry& registry,
                                   platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIInventoryTabsView>(registry, "UIInventoryTabsView")
        .Field("tabs", &UIInventoryTabsView::_tabs)
        .Field("layoutGroup", &UIInventoryTabsView::_layoutGroup);
}

void UIInventoryTabsView::Construct(InventorySeenStateController& inventorySeenStateController) {
    _inventorySeenStateController = &inventorySeenStateController;
}

void UIInventoryTabsView::Init() {
    // Dropping the old subscriptions first keeps a second Init from relaying every click twice.
    Deinit();
    for (const platform::Ref<UIInventoryTabView>& ref : _tabs) {
        UIInventoryTabView* tab = ref.Get();
        // A missing tab still pushes 0, so ids and tabs share an index: tabs {A, none, B} give
        // {idA, 0, idB}, and Deinit can pair them by position.
        _tabSubscriptions.push_back(
            tab != nullptr
                ? tab->Clicked.Subscribe([this](UIInventoryTabView& clicked) { TabClicked.Invoke(clicked); })
                : 0);
        if (tab != nullptr) {
            tab->SetSelectedState(false);
        }
    }
}

void UIInventoryTabsView::Deinit() {
    StopRoutine(_layoutRoutine);
    _layoutRoutine = {};
    for (std::size_t i = 0; i < _tabSubscriptions.size() && i < _tabs.size(); ++i) {
        if (UIInventoryTabView* tab = _tabs[i].Get()) {
            tab->Clicked.Unsubscribe(_tabSubscriptions[i]);
        }
    }
    _tabSubscriptions.clear();
}

void UIInventoryTabsView::SetCurrentTab(bool force) {
    if (UIInventoryTabView* first = Tab(0)) {
        SetCurrentTab(*first, force);
    }
}

void UIInventoryTabsView::SetCurrentTab(UIInventoryTabView& tab, bool force) {
    if (_currentTab.Get() == &tab && !force) {
        return;
    }
    // LayoutOnce left the group disabled after the last change, so it is enabled again before the
    // tabs change size.
    if (platform::LayoutGroup* group = _layoutGroup.Get()) {
        group->SetEnabled(true);
    }
    for (const platform::Ref<UIInventoryTabView>& ref : _tabs) {
        if (UIInventoryTabView* other = ref.Get()) {
            other->SetSelectedState(false);
        }
    }
    _currentTab = platform::Ref<UIInventoryTabView>(tab);
    tab.SetSelectedState(true);
    if (_inventorySeenStateController != nullptr) {
        _inventorySeenStateController->SetTabSeen(tab.Id(), true);
    }
    RestartLayout();
    // Raised last, so a handler that asks for CurrentTab already gets the new tab.
    CurrentTabChanged.Invoke(tab);
}

UIInventoryTabView* UIInventoryTabsView::Tab(int index) const {
    return index >= 0 && index < TabCount() ? _tabs[static_cast<std::size_t>(index)].Get() : nullptr;
}

void UIInventoryTabsView::OnDestroy() {
    Deinit();
}

void UIInventoryTabsView::RestartLayout() {
    // Two changes within one frame leave one pending routine, the later one. Without a layout
    // group no routine is started.
    StopRoutine(_layoutRoutine);
    _layoutRoutine = _layoutGroup.Get() != nullptr ? StartRoutine(LayoutOnce()) : platform::RoutineHandle{};
}

platform::Routine UIInventoryTabsView::LayoutOnce() {
    co_await platform::NextFrame();
    // The group is looked up again after the wait, since it may have gone in the meantime.
    if (platform::LayoutGroup* group = _layoutGroup.Get()) {
        group->RebuildImmediate();
        group->SetEnabled(false);
    }
}

}  // namespace brevok::Inventory
