/*
 * Gives reward buttons their shared parts, press handling, state switch and events. ConstructBase
 * looks up the children and subscribes to the click; Press drops blocked clicks and passes the
 * others to the subclass, which reports back through the Invoke helpers. A part that isn't found
 * leaves an empty reference, which the methods here check before use.
 */
#include "menu/rewards/UIBaseGetRewardButtonWidget.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "services/vibrations/EVibrationId.h"
#include "services/vibrations/VibrationsController.h"

namespace brevok::Menu {

void UIBaseGetRewardButtonWidget::ConstructBase(Dravik::Vibrations::VibrationsController& vibrations) {
    _vibrationsController = &vibrations;
    platform::GameObject& root = GetGameObject();
    _activeElements = platform::Ref<platform::GameObject>(root.Find("active"));
    _inactiveElements = platform::Ref<platform::GameObject>(root.Find("inactive"));
    if (platform::GameObject* ad = root.Find("ad")) {
        platform::CanvasGroup* group = ad->GetComponent<platform::CanvasGroup>();
        _adButtonContainers = platform::Ref<platform::CanvasGroup>(
            group != nullptr ? group : &ad->AddComponent<platform::CanvasGroup>());
    }
    // Binds the click once: a repeated ConstructBase finds _adButton set and doesn't subscribe
    // again, which would turn one click into two presses.
    if (_adButton.Get() == nullptr) {
        if (platform::Button* button = root.GetComponent<platform::Button>()) {
            _adButton = platform::Ref<platform::Button>(button);
            _clicked = button->Clicked.Subscribe([this] { Press(); });
        }
    }
}

// An override has to call this, or callbacks holding a copy of the flag would go on using a
// destroyed button.
void UIBaseGetRewardButtonWidget::OnDestroy() {
    *_alive = false;
    if (platform::Button* button = _adButton.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
}

void UIBaseGetRewardButtonWidget::Press() {
    if (_isClickBlocked) {
        return;
    }
    OnButtonClickedInternal();
}

void UIBaseGetRewardButtonWidget::ChangeState(bool isActive) {
    if (_isInternalChangeStateLocked) {
        return;
    }
    _isActive = isActive;
    // A button with nothing to pay with cannot be pressed.
    if (platform::Button* button = _adButton.Get()) {
        // Asks the virtual IsActive() instead of using the argument, so a subclass can keep the
        // button pressable after ChangeState(false). The children below follow the argument
        // itself.
        button->SetInteractable(IsActive());
    }
    if (platform::GameObject* active = _activeElements.Get()) {
        active->SetActive(isActive);
    }
    if (platform::GameObject* inactive = _inactiveElements.Get()) {
        inactive->SetActive(!isActive);
    }
}

void UIBaseGetRewardButtonWidget::InvokeRewardPreparationStartedEvent() {
    // Zero means that no vibration is configured.
    if (_clickVibration != 0 && _vibrationsController != nullptr) {
        _vibrationsController->Vibrate(static_cast<Dravik::Vibrations::EVibrationId>(_clickVibration));
    }
    RewardPreparationStarted.Invoke();
}

void UIBaseGetRewardButtonWidget::InvokeRewardIssuedEvent(bool result) {
    if (_rewardVibration != 0 && _vibrationsController != nullptr) {
        _vibrationsController->Vibrate(static_cast<Dravik::Vibrations::EVibrationId>(_rewardVibration));
    }
    RewardIssued.Invoke(result);
}

void UIBaseGetRewardButtonWidget::SetAdButtonActive(bool isActive) {
    SetCanvasGroupsActive(_adButtonContainers.Get(), isActive);
}

// Hides by alpha and leaves the object active. Raycasts and interactivity are switched as well,
// because a group at alpha 0 would otherwise still take taps.
void UIBaseGetRewardButtonWidget::SetCanvasGroupsActive(platform::CanvasGroup* group, bool isActive) {
    if (group == nullptr) {
        return;
    }
    group->SetAlpha(isActive ? 1.0f : 0.0f);
    group->SetBlocksRaycasts(isActive);
    group->SetInteractable(isActive);
}

}  // namespace brevok::Menu
