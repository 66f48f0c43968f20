/*
 * Turns paired lock and release requests into two flags, one for the whole popup and one for the
 * back button, and pushes them to the bound parts. The counts and flags live here, not in the
 * parts, so requests made before Bind or without a part are still kept.
 */
#include "offers/ui/UIOfferInteractableController.h"

#include "offers/ui/UIOfferBackButtonWidget.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace brevok::OfferSystem::UI {

void UIOfferInteractableController::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIOfferInteractableController>("UIOfferInteractableController");
}

void UIOfferInteractableController::Awake() {
    platform::CanvasGroup* blocker = nullptr;
    if (platform::GameObject* node = GetGameObject().Find("blocker")) {
        blocker = node->GetComponent<platform::CanvasGroup>();
    }
    Bind(blocker, GetGameObject().GetComponentInChildren<UIOfferBackButtonWidget>(true));
}

// Applies the present state at once, so locks taken before binding take effect on the new parts.
// The blocker works the other way round from the popup: it is interactable and blocks raycasts
// exactly while the popup is not interactable.
void UIOfferInteractableController::Bind(platform::CanvasGroup* canvasBlocker,
                                         UIOfferBackButtonWidget* backButtonWidget) {
    _canvasBlocker = platform::Ref<platform::CanvasGroup>(canvasBlocker);
    _backButtonWidget = platform::Ref<UIOfferBackButtonWidget>(backButtonWidget);
    if (platform::CanvasGroup* blocker = _canvasBlocker.Get()) {
        blocker->SetInteractable(!_isCanvasInteractable);
        blocker->SetBlocksRaycasts(!_isCanvasInteractable);
    }
    ApplyBackButtonBlock();
}

// Two locks bring the count to 2; the first release leaves 1 and the popup stays locked, the
// second gives 0 and unlocks it. Calls must pair up: a release without a lock makes the count -1,
// and the next lock then only reaches 0, which still counts as interactable.
void UIOfferInteractableController::TryChangeCommonInteractable(bool isActive) {
    _canvasLockCount += isActive ? -1 : 1;
    UpdateCanvasInteractableIfPossible();
    UpdateBackButtonInteractableIfPossible();
}

void UIOfferInteractableController::TryChangeBackButtonInteractable(bool isActive) {
    _backButtonLockCount += isActive ? -1 : 1;
    UpdateBackButtonInteractableIfPossible();
}

// Returns early unless the flag flips, so nested locks do not touch the blocker again. A flip also
// updates the back button, whose block depends on this flag too.
void UIOfferInteractableController::UpdateCanvasInteractableIfPossible() {
    const bool interactable = _canvasLockCount < 1;
    if (interactable == _isCanvasInteractable) {
        return;
    }
    _isCanvasInteractable = interactable;
    if (platform::CanvasGroup* blocker = _canvasBlocker.Get()) {
        blocker->SetInteractable(!interactable);
        blocker->SetBlocksRaycasts(!interactable);
    }
    ApplyBackButtonBlock();
}

// Follows the back button's own count only; with that at 0 but the popup still locked, the flag
// turns true and the button stays blocked.
void UIOfferInteractableController::UpdateBackButtonInteractableIfPossible() {
    const bool interactable = _backButtonLockCount < 1;
    if (interactable == _isBackButtonInteractable) {
        return;
    }
    _isBackButtonInteractable = interactable;
    ApplyBackButtonBlock();
}

void UIOfferInteractableController::ApplyBackButtonBlock() {
    // One flag serves both counts, so releasing one kind of lock never unblocks the other.
    if (UIOfferBackButtonWidget* widget = _backButtonWidget.Get()) {
        widget->ChangeBlockState(IsBackButtonBlocked());
    }
}

}  // namespace brevok::OfferSystem::UI
