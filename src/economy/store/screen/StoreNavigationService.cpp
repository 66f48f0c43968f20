/*
 * Turns a group id into a scroll of the attached store view, at once if that view is visible,
 * otherwise from a routine on the project's runner that outlives the call. The view is held
 * through a Ref that Attach and Detach set, and IsOpen is the one test both paths and the tab
 * handler share. Initialize must come before tab presses have any effect, and Dispose ends both
 * the subscription and a pending opening.
 */
#include "economy/store/screen/StoreNavigationService.h"

#include "app/project/ProjectRoutinesRunner.h"
#include "economy/store/screen/UIStoreView.h"
#include "menu/bottom_menu/BottomMenuTabsController.h"

namespace brevok::Store {

StoreNavigationService::StoreNavigationService(BottomMenu::BottomMenuTabsController& tabs,
                                               app::ProjectRoutinesRunner& routinesRunner)
    : _tabs(tabs), _routinesRunner(routinesRunner) {}

void StoreNavigationService::Initialize() {
    _selectedTabClicked = _tabs.SelectedTabClicked.Subscribe(
        [this](BottomMenu::ENavigationMenuTab tab) { OnSelectedTabClicked(tab); });
}

void StoreNavigationService::Dispose() {
    _tabs.SelectedTabClicked.Unsubscribe(_selectedTabClicked);
    _selectedTabClicked = 0;
    // The waiting routine uses this in its condition, so it must not run on after the service is
    // disposed.
    _routinesRunner.StopRoutine(_openRoutine);
}

bool StoreNavigationService::IsOpen() const {
    const UIStoreView* view = _storeView.Get();
    return view != nullptr && view->IsViewVisible();
}

void StoreNavigationService::OpenGroup(std::string_view groupId) {
    if (IsOpen()) {
        (void)_storeView.Get()->TryScrollToGroup(groupId, true);
        return;
    }
    _routinesRunner.StopRoutine(_openRoutine);
    // The id is copied into a string because the routine can run on after the caller's string_view
    // has expired.
    _openRoutine = _routinesRunner.StartRoutine(OpenClosedStoreRoutine(std::string(groupId)));
}

platform::Routine StoreNavigationService::OpenClosedStoreRoutine(std::string groupId) {
    _tabs.SetCurrentTab(BottomMenu::ENavigationMenuTab::STORE, true);
    // Has no time limit: until the view is visible, only a later request or Dispose ends the wait.
    // Once IsOpen is true the view is not null.
    co_await platform::WaitUntil([this] { return IsOpen(); });
    (void)_storeView.Get()->TryScrollToGroup(groupId, false);
}

void StoreNavigationService::Attach(UIStoreView& view) {
    _storeView = platform::Ref<UIStoreView>(view);
}

void StoreNavigationService::Detach(const UIStoreView& view) {
    // A replaced screen may be destroyed after its successor attached; the comparison keeps that
    // late call from clearing the new one.
    if (_storeView.Get() == &view) {
        _storeView = nullptr;
    }
}

void StoreNavigationService::OnSelectedTabClicked(BottomMenu::ENavigationMenuTab tab) {
    if (tab == BottomMenu::ENavigationMenuTab::STORE && IsOpen()) {
        (void)_storeView.Get()->TryScrollToNextBadgedGroup();
    }
}

}  // namespace brevok::Store
