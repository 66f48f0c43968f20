/*
 * Wraps one booster opening in a popup. Show keeps the caller's completion callback, shows the
 * popup and starts the controller, whose completion comes back through OnCompleted. The other
 * callbacks go straight to the controller; only the completion is held here, because the popup has
 * to hide before the caller hears of it.
 */
#include "skins/boosters/screen/UIOpenBoostersPopup.h"

#include <utility>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Popup.h"

namespace brevok::Boosters {

void UIOpenBoostersPopup::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIOpenBoostersPopup>(POPUP_NAME)
        .Field("uiPopup", &UIOpenBoostersPopup::_uiPopup)
        .Field("boosterController", &UIOpenBoostersPopup::_boosterController);
}

// An unset field is filled from the root's own component on first use and then kept. The result
// can still be null, so callers test it, and a failed lookup is repeated on the next call.
platform::Popup* UIOpenBoostersPopup::Popup() {
    if (_uiPopup.Get() == nullptr) {
        _uiPopup = platform::Ref<platform::Popup>(GetGameObject().GetComponent<platform::Popup>());
    }
    return _uiPopup.Get();
}

UIBoosterController* UIOpenBoostersPopup::Controller() {
    if (_boosterController.Get() == nullptr) {
        _boosterController = platform::Ref<UIBoosterController>(GetGameObject().GetComponent<UIBoosterController>());
    }
    return _boosterController.Get();
}

void UIOpenBoostersPopup::Show(const std::string& boosterId, int count, bool takeFromInventory,
                               UIBoosterController::Opened opened, UIBoosterController::Completed completed,
                               UIBoosterController::OpenRequested openStoredRequested,
                               UIBoosterController::OpenRequested openDirectRequested) {
    // Stored before the controller starts, so a completion raised from inside its Show already
    // finds the callback.
    _completed = std::move(completed);
    if (platform::Popup* popup = Popup()) {
        popup->Show();
    }
    if (UIBoosterController* controller = Controller()) {
        controller->Show(boosterId, count, takeFromInventory, std::move(opened), [this] { OnCompleted(); },
                         std::move(openStoredRequested), std::move(openDirectRequested));
    }
}

void UIOpenBoostersPopup::OnCompleted() {
    if (platform::Popup* popup = Popup()) {
        popup->Hide();
    }
    // Moved to a local and cleared before the call, so the callback may start another opening
    // through Show without its new callback being wiped afterwards. The move alone need not leave
    // the member empty, hence the explicit nullptr.
    if (auto completed = std::move(_completed)) {
        _completed = nullptr;
        completed();
    }
}

}  // namespace brevok::Boosters
