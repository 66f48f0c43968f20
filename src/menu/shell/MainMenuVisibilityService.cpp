/*
 * Finds the one main-menu view and mirrors its state into a flag through a subscription.
 */
#include "menu/shell/MainMenuVisibilityService.h"

#include <stdexcept>

#include "platform/ui/ViewRegistry.h"

namespace brevok::Menu {

void MainMenuVisibilityService::Watch() {
    const auto views = _views.FindAll(Category, Name);
    if (views.size() != 1) {
        throw std::logic_error("MainMenuVisibilityService->Initialize: expected one MENU/MAIN view, found " +
                               std::to_string(views.size()));
    }
    // Ends an earlier watch so that calling again leaves no second subscription. It follows the
    // count check, so a throw leaves the earlier watch intact.
    Dispose();
    _view = platform::Ref<platform::View>(views.front());
    _changed = views.front()->VisibilityChanged.Subscribe([this](platform::VisibilityState state) {
        _isVisible = state == platform::VisibilityState::Visible;
    });
    // The event reports only later changes, so the current state is read once here.
    _isVisible = views.front()->IsVisible();
}

void MainMenuVisibilityService::Dispose() {
    if (platform::View* view = _view.Get()) {
        view->VisibilityChanged.Unsubscribe(_changed);
    }
    _view = {};
}

}  // namespace brevok::Menu
