/*
 * Show spawns a popup, remembers it through two refs and subscribes to its HideFinished; that
 * event clears the refs, which lets the next Show spawn again. Hide only starts the process, so
 * the controller counts as showing until the event arrives.
 */
#include "quests/game/ui/QuestPopupController.h"

#include "menu/shell/PopupDISpawnService.h"
#include "platform/core/Log.h"
#include "platform/ui/Popup.h"
#include "quests/library/panel/UIQuestsPopup.h"

namespace brevok::Quests {

QuestPopupController::QuestPopupController(Menu::IGamePopupDiSpawnService& popupSpawnService)
    : _popupSpawnService(popupSpawnService) {}

QuestPopupController::~QuestPopupController() {
    // The hide callback captures this, so it must be removed if the popup outlives the controller.
    if (platform::Popup* popup = _uiPopup.Get()) {
        popup->HideFinished.Unsubscribe(_hiddenSubscription);
    }
}

bool QuestPopupController::IsShown() const {
    // Both refs must be alive, so a popup destroyed without finishing its hide does not block the
    // next Show.
    return _uiPopup.IsAlive() && _popup.IsAlive();
}

void QuestPopupController::Show(const std::string& collectionId) {
    if (IsShown()) {
        return;
    }
    platform::Popup* uiPopup = _popupSpawnService.SpawnPopup(Dravik::Quests::UIQuestsPopup::PopupName, true);
    auto* popup =
        uiPopup != nullptr ? uiPopup->GetGameObject().GetComponent<Dravik::Quests::UIQuestsPopup>() : nullptr;
    if (popup == nullptr) {
        platform::Log::Error("QuestPopupController", "Show", "no quests popup to show");
        return;
    }
    _popup = platform::Ref<Dravik::Quests::UIQuestsPopup>(popup);
    _uiPopup = platform::Ref<platform::Popup>(uiPopup);
    // Subscribed before the popup is shown, so that no hide is missed. The refs are set by now
    // too, so PopupShown listeners can already rely on IsShown.
    _hiddenSubscription = uiPopup->HideFinished.Subscribe([this] { OnPopupHidden(); });
    platform::Log::Info(
        "QuestPopupController", "Show",
        collectionId.empty() ? std::string("the default panel") : "the panel of '" + collectionId + "'");
    popup->Show(collectionId);
    PopupShown.Invoke();
}

void QuestPopupController::Hide() {
    if (Dravik::Quests::UIQuestsPopup* popup = _popup.Get()) {
        popup->Hide();
    }
}

void QuestPopupController::OnPopupHidden() {
    if (platform::Popup* popup = _uiPopup.Get()) {
        popup->HideFinished.Unsubscribe(_hiddenSubscription);
    }
    _hiddenSubscription = 0;
    _popup.Reset();
    _uiPopup.Reset();
}

}  // namespace brevok::Quests
