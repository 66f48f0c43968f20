// The inventory's strip of tabs: relays a tab's click as TabClicked and keeps the current tab. A
// new current tab is shown selected (every other tab unselected), its id is marked seen and
// CurrentTabChanged is raised; asking again for the current tab does nothing unless forced. The
// strip's layout group runs once per change: it is enabled, laid out one frame later and disabled
// again. The first tab is the default one. Template fields: tabs (nodes of UIInventoryTabView),
// layoutGroup (the strip's layout group node). Main thread only.
#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace platform {
class ComponentRegistry;
class LayoutGroup;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Inventory {

class InventorySeenStateController;
class UIInventoryTabView;

class UIInventoryTabsView final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(InventorySeenStateController& inventorySeenStateController);

    // Listens to every tab and shows them all unselected.
    void Init();
    // Stops the pending layout and stops listening to the tabs.
    void Deinit();
    // Makes the first tab current (nothing without tabs).
    void SetCurrentTab(bool force);
    // Makes the tab current; nothing when it already is and force is false.
    void SetCurrentTab(UIInventoryTabView& tab, bool force);

    [[nodiscard]] UIInventoryTabView* CurrentTab() const { return _currentTab.Get(); }
    [[nodiscard]] int TabCount() const { return static_cast<int>(_tabs.size()); }
    [[nodiscard]] UIInventoryTabView* Tab(int index) const;

    platform::Event<UIInventoryTabView&> CurrentTabChanged;
    platform::Event<UIInventoryTabView&> TabClicked;

protected:
    void OnDestroy() override;

private:
    void RestartLayout();
    platform::Routine LayoutOnce();

    std::vector<platform::Ref<UIInventoryTabView>> _tabs;
    platform::Ref<platform::LayoutGroup> _layoutGroup;
    InventorySeenStateController* _inventorySeenStateController = nullptr;
    platform::Ref<UIInventoryTabView> _currentTab;
    platform::RoutineHandle _layoutRoutine;
    std::vector<platform::SubscriptionId> _tabSubscriptions;
};

}  // namespace brevok::Inventory
