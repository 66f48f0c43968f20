#include "menu/rewards/SkipitsIntroPopupController.h"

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
    popup->Show([this, completed = std::move(completed)](bool claimed) {
        _isShowing = false;
        completed(claimed);
    });
}

}  // namespace brevok::Menu
