/*
 * Tracks one popup from spawning to its result and passes that result to the caller's completion.
 * _isShowing is set before the spawn and cleared on both ways out, ahead of the completion, so the
 * callback already sees the popup as over.
 */
#include "menu/rewards/SkipitsIntroPopupController.h"

#include <memory>

#include "menu/rewards/UISkipitsIntroPopup.h"
#include "menu/shell/PopupDISpawnService.h"
#include "platform/core/Log.h"

namespace brevok::Menu {

void SkipitsIntroPopupController::Show(std::function<void(bool claimed)> completed) {
    _isShowing = true;
    auto* popup = _popupDiSpawnService.SpawnPopup<UISkipitsIntroPopup>(UISkipitsIntroPopup::POPUP_NAME, true);
    if (popup == nullptr) {
        platform::Log::Error("SkipitsIntroPopupController", "Show", "the intro popup could not be made");
        _isShowing = false;
        completed(false);
        return;
    }
    // The popup may outlive this controller when the app quits with it open.
    popup->Show(
        [this, alive = std::weak_ptr<const bool>(_alive), completed = std::move(completed)](bool claimed) {
            // The weak pointer expires with the controller, its only owner; the completion is then
            // dropped along with the flag update.
            if (alive.expired()) {
                return;
            }
            _isShowing = false;
            completed(claimed);
        });
}

}  // namespace brevok::Menu
