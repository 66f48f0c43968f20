/*
 * Follows each spawned popup from its spawn to the start of its hiding and offers both moments to
 * the current tutorial step. The hide event carries no name, so the name given at spawn is kept in
 * a listener record beside the subscription id. Records leave the list when the popup hides, when
 * a later spawn finds the popup destroyed, or on Dispose.
 */
#include "menu/tutorials/handlers/TutorialPopupSpawnHandler.h"

#include <algorithm>

#include "menu/shell/PopupDISpawnService.h"
#include "menu/tutorials/handlers/TutorialStepEndTrigger.h"
#include "platform/ui/Popup.h"

namespace brevok::App::Tutorials {

void TutorialPopupSpawnHandler::Initialize() {
    _spawned = _popupSpawnService.PopupSpawned.Subscribe(
        [this](const std::string& popupName, platform::Popup& popup) { OnPopupSpawned(popupName, popup); });
}

void TutorialPopupSpawnHandler::Dispose() {
    _popupSpawnService.PopupSpawned.Unsubscribe(_spawned);
    _spawned = 0;
    for (HideListener& listener : _listeners) {
        // A destroyed popup leaves an empty reference, and its event must not be touched.
        if (platform::Popup* popup = listener.Popup.Get()) {
            popup->HideStarted.Unsubscribe(listener.Id);
        }
    }
    _listeners.clear();
}

void TutorialPopupSpawnHandler::OnPopupSpawned(const std::string& popupName, platform::Popup& popup) {
    // Listeners of popups destroyed without hiding are dropped here, so the list stays as long as
    // the popups alive.
    std::erase_if(_listeners, [](const HideListener& listener) { return listener.Popup.Get() == nullptr; });
    const bool listening = std::any_of(_listeners.begin(), _listeners.end(),
                                       [&popup](const HideListener& listener) { return listener.Popup.Get() == &popup; });
    // A popup announced again while its record still stands is not subscribed twice, so one hide
    // gives one close report. After a hide the record is gone, and the next spawn subscribes anew.
    if (!listening) {
        HideListener listener{platform::Ref<platform::Popup>(&popup), popupName, 0};
        listener.Id = popup.HideStarted.Subscribe([this, target = &popup] { OnPopupHideStarted(*target); });
        _listeners.push_back(std::move(listener));
    }
    // Outside the check above, so a repeated spawn is still reported.
    OnPopup(TriggerKeys::UI_POPUP, popupName);
}

void TutorialPopupSpawnHandler::OnPopupHideStarted(platform::Popup& popup) {
    const auto found = std::find_if(_listeners.begin(), _listeners.end(),
                                    [&popup](const HideListener& listener) { return listener.Popup.Get() == &popup; });
    if (found == _listeners.end()) {
        return;
    }
    popup.HideStarted.Unsubscribe(found->Id);
    // The name is moved out first because erase destroys the record and invalidates the iterator.
    // The record is gone before the step is told, so handlers reacting to the close can spawn
    // popups and change the list freely.
    const std::string name = std::move(found->Name);
    _listeners.erase(found);
    OnPopup(TriggerKeys::UI_POPUP_CLOSE, name);
}

void TutorialPopupSpawnHandler::OnPopup(std::string_view key, std::string_view popupName) {
    TutorialStepEndTrigger::TryProceed(_tutorialStepSystem, key, ETriggerIdMatch::Exact,
                                       [popupName](std::string_view parameter) {
                                           // The parameter comes from the step's end trigger:
                                           // empty accepts any popup, while "Shop" accepts "Shop"
                                           // but not "shop".
                                           return parameter.empty() || parameter == popupName;
                                       });
}

}  // namespace brevok::App::Tutorials
