/*
 * Bridges the popup's callback to a task: Show does not wait itself, and the task completes when
 * the popup reports or, on a failure handled here, is returned already complete with false.
 */
#include "daily/roaming_bonus/show/RoamingBonusPopupController.h"

#include "daily/roaming_bonus/state/RoamingBonusDefinition.h"
#include "daily/roaming_bonus/ui/UIRoamingBonusPopup.h"
#include "menu/shell/PopupDISpawnService.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

#include <stdexcept>

namespace brevok::RoamingBonus {

platform::Task<bool> RoamingBonusPopupController::Show(const RoamingBonusDefinition& definition) {
    UI::UIRoamingBonusPopup* popup =
        _popups.SpawnPopup<UI::UIRoamingBonusPopup>(UI::UIRoamingBonusPopup::POPUP_NAME, true);
    platform::TaskCompletionSource<bool> result;
    if (popup == nullptr) {
        platform::Log::Error("RoamingBonusPopupController", "Show", "no popup \"UIRoamingBonusPopup\"");
        result.TrySetResult(false);
        return result.Task();
    }
    try {
        // The callback holds its own copy of the completion source, since it can run after this
        // method has returned; the copies must share one result.
        popup->Show(definition, [result](bool collected) mutable { result.TrySetResult(collected); });
    } catch (const std::out_of_range& error) {
        platform::Log::Error("RoamingBonusPopupController", "Show",
                             "the group '" + definition.Id() + "' cannot be offered: " + error.what());
        // The popup is already spawned at this point, so it has to be removed as well as reported
        // as not collected.
        platform::Destroy(popup->GetGameObject());
        result.TrySetResult(false);
    }
    return result.Task();
}

}  // namespace brevok::RoamingBonus
