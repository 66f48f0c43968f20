// Opens the store at a named group: when the store screen is fully shown it scrolls there with an
// animation; otherwise it makes STORE the bottom menu's tab at once, waits (a frame at a time) for
// the screen to be fully shown and jumps there. A press on the Store tab while the store is open
// scrolls to the next group with a badge. The screen attaches itself while it exists. Main thread
// only.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace app {
class ProjectRoutinesRunner;
}

namespace brevok::BottomMenu {
class BottomMenuTabsController;
enum class ENavigationMenuTab;
}  // namespace brevok::BottomMenu

namespace brevok::Store {

class UIStoreView;

class StoreNavigationService final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<BottomMenu::BottomMenuTabsController&, app::ProjectRoutinesRunner&>;
    StoreNavigationService(BottomMenu::BottomMenuTabsController& tabs, app::ProjectRoutinesRunner& routinesRunner);
    StoreNavigationService(const StoreNavigationService&) = delete;
    StoreNavigationService& operator=(const StoreNavigationService&) = delete;

    // Listens to presses of the selected bottom-menu tab.
    void Initialize() override;
    void Dispose() override;

    // The store screen exists and is fully shown.
    [[nodiscard]] bool IsOpen() const;
    // Brings the group into view, opening the Store tab first when the store is not open. An id
    // no active group has leaves the store open where it is.
    void OpenGroup(std::string_view groupId);

    // The store screen, while it exists; a second screen replaces the first.
    void Attach(UIStoreView& view);
    // Forgets view if it is the attached one.
    void Detach(const UIStoreView& view);
    [[nodiscard]] UIStoreView* StoreView() const { return _storeView.Get(); }

private:
    void OnSelectedTabClicked(BottomMenu::ENavigationMenuTab tab);
    [[nodiscard]] platform::Routine OpenClosedStoreRoutine(std::string groupId);

    BottomMenu::BottomMenuTabsController& _tabs;
    app::ProjectRoutinesRunner& _routinesRunner;
    platform::Ref<UIStoreView> _storeView;
    // The wait for the closed store to open; a later request replaces it.
    platform::RoutineHandle _openRoutine;
    platform::SubscriptionId _selectedTabClicked = 0;
};

}  // namespace brevok::Store
