/*
 * Drives the daily popup from its Popup's show and hide events. Awake subscribes to the popup,
 * list, rules button and timer, and OnDestroy undoes this. Each show removes the cover, starts the
 * timer widget and rebuilds the list. The timer widget then compares the clock with the day's end
 * on every update, and its TimerExpired event puts the cover back. _hiddenRaised records whether
 * the current showing has already reported its end through Hidden.
 */
#include "daily/operations/ui/UIDailyOperationsPopup.h"

#include "app/info/IDateTimeProvider.h"
#include "daily/operations/popup/DailyOperationsPopupController.h"
#include "daily/operations/queries/DailyOperationsStateQueryService.h"
#include "daily/operations/ui/UIDailyOperationsOperationsListController.h"
#include "economy/store/ui/UILocalizedTimerWidget.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Popup.h"

namespace brevok::App::DailyOperations::UI {

namespace {

// A null group is skipped, which lets a template leave out any of the timer's groups.
void SetGroupAlpha(platform::CanvasGroup* group, float alpha) {
    if (group != nullptr) {
        group->SetAlpha(alpha);
    }
}

}  // namespace

void UIModifierTimerWidget::Register(platform::ComponentRegistry& registry,
                                     platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIModifierTimerWidget>(registry, "UIModifierTimerWidget")
        .Field("canvasGroup", &UIModifierTimerWidget::_canvasGroup)
        .Field("timerCanvasGroup", &UIModifierTimerWidget::_timerCanvasGroup)
        .Field("timerWidget", &UIModifierTimerWidget::_timerWidget)
        .Field("expiredCanvasGroup", &UIModifierTimerWidget::_expiredCanvasGroup);
}

void UIModifierTimerWidget::Construct(DailyOperationsStateQueryService& stateQueryService,
                                      const Dravik::AppInfo::IDateTimeProvider& dateTime) {
    _stateQueryService = &stateQueryService;
    _dateTime = &dateTime;
}

// The day's end is read once per showing, so a later change to it is seen only at the next call.
// The end time and _isSetupDone must be set before CheckExpiry, which returns early without them.
void UIModifierTimerWidget::SetupBeforeShow() {
    if (_stateQueryService == nullptr) {
        return;
    }
    _dayEndTime = _stateQueryService->GetCurrentDayEndTime();
    _isSetupDone = true;
    SetVisible(true);
    if (Store::UILocalizedTimerWidget* timer = _timerWidget.Get()) {
        timer->SetData(_dayEndTime);
    }
    // Clears the flag left by an earlier showing. If it stayed set, CheckExpiry would return at
    // once and TimerExpired would not be raised again.
    SetExpired(false);
    CheckExpiry();
}

// Stops the expiry checks while hidden. _isExpired keeps its value until the next setup.
void UIModifierTimerWidget::SetupBeforeHide() {
    _isSetupDone = false;
    SetVisible(false);
}

void UIModifierTimerWidget::SetVisible(bool visible) {
    SetGroupAlpha(_canvasGroup.Get(), visible ? 1.0f : 0.0f);
}

// The flag and both groups change before the event goes out, so a listener already sees the
// expired state. CheckExpiry's test of the flag keeps the event to one per showing.
void UIModifierTimerWidget::SetExpired(bool expired) {
    _isExpired = expired;
    SetGroupAlpha(_timerCanvasGroup.Get(), expired ? 0.0f : 1.0f);
    SetGroupAlpha(_expiredCanvasGroup.Get(), expired ? 1.0f : 0.0f);
    if (expired) {
        TimerExpired.Invoke();
    }
}

void UIModifierTimerWidget::CheckExpiry() {
    if (!_isSetupDone || _isExpired || _dateTime == nullptr) {
        return;
    }
    // The end moment itself counts as expired: with an end of 00:00:00 the timer still runs at
    // 23:59:59 and expires at 00:00:00.
    if (!(_dateTime->Now() < _dayEndTime)) {
        SetExpired(true);
    }
}

void UIModifierTimerWidget::Update() {
    CheckExpiry();
}

void UIDailyOperationsPopup::Register(platform::ComponentRegistry& registry,
                                      platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIDailyOperationsPopup>(registry, POPUP_NAME)
        .Field("modifierTimerWidget", &UIDailyOperationsPopup::_modifierTimerWidget)
        .Field("operationsListController", &UIDailyOperationsPopup::_operationsListController)
        .Field("openRulesButton", &UIDailyOperationsPopup::_openRulesButton)
        .Field("lockedContainer", &UIDailyOperationsPopup::_lockedContainer);
}

void UIDailyOperationsPopup::Construct(DailyOperationsPopupController& controller) {
    _dailyOperationsPopupController = &controller;
}

// Without a Popup on this object neither show nor hide events arrive, so the timer and list are
// not set up from here.
void UIDailyOperationsPopup::Awake() {
    _uiPopup = platform::Ref<platform::Popup>(GetGameObject().GetComponent<platform::Popup>());
    if (platform::Popup* popup = _uiPopup.Get()) {
        _showStarted = popup->ShowStarted.Subscribe([this] { OnShowStarted(); });
        _hideFinished = popup->HideFinished.Subscribe([this] { OnHideFinished(); });
    }
    if (UIDailyOperationsOperationsListController* list = _operationsListController.Get()) {
        _listPlay = list->PlayClicked.Subscribe([this](int mission) { OperationPlayClicked.Invoke(mission); });
    }
    if (platform::Button* rules = _openRulesButton.Get()) {
        _rulesClicked = rules->Clicked.Subscribe([this] {
            // Tested at the click and not when subscribing, so Construct may run after Awake.
            if (_dailyOperationsPopupController != nullptr) {
                _dailyOperationsPopupController->ShowRulesPopup();
            }
        });
    }
    if (UIModifierTimerWidget* timer = _modifierTimerWidget.Get()) {
        _timerExpired = timer->TimerExpired.Subscribe([this] { SetLockedState(true); });
    }
}

// Each reference is resolved again, and a part that is already gone is skipped.
void UIDailyOperationsPopup::OnDestroy() {
    if (platform::Popup* popup = _uiPopup.Get()) {
        popup->ShowStarted.Unsubscribe(_showStarted);
        popup->HideFinished.Unsubscribe(_hideFinished);
    }
    if (UIDailyOperationsOperationsListController* list = _operationsListController.Get()) {
        list->PlayClicked.Unsubscribe(_listPlay);
    }
    if (platform::Button* rules = _openRulesButton.Get()) {
        rules->Clicked.Unsubscribe(_rulesClicked);
    }
    if (UIModifierTimerWidget* timer = _modifierTimerWidget.Get()) {
        timer->TimerExpired.Unsubscribe(_timerExpired);
    }
    // A popup destroyed while shown still ends its opener's wait.
    if (!_hiddenRaised) {
        // Set before the event so that Hidden is not raised a second time for the same showing.
        _hiddenRaised = true;
        Hidden.Invoke();
    }
}

void UIDailyOperationsPopup::Show() {
    // From here on this showing owes its opener one Hidden, paid by OnHideFinished or, failing
    // that, by OnDestroy.
    _hiddenRaised = false;
    GetGameObject().SetActive(true);
    if (platform::Popup* popup = _uiPopup.Get()) {
        popup->Show();
    }
}

// Hidden is not raised here but when the Popup reports HideFinished.
void UIDailyOperationsPopup::Hide() {
    if (platform::Popup* popup = _uiPopup.Get()) {
        popup->Hide();
    }
}

void UIDailyOperationsPopup::SetLockedState(bool locked) {
    if (platform::GameObject* cover = _lockedContainer.Get()) {
        cover->SetActive(locked);
    }
}

void UIDailyOperationsPopup::OnShowStarted() {
    // Must come before the timer's setup. If the day is already over, that setup raises
    // TimerExpired, which turns the cover on; clearing it afterwards would leave an expired day
    // uncovered.
    SetLockedState(false);
    if (UIModifierTimerWidget* timer = _modifierTimerWidget.Get()) {
        timer->SetupBeforeShow();
    }
    if (UIDailyOperationsOperationsListController* list = _operationsListController.Get()) {
        list->RefreshOperationItems();
    }
    if (_dailyOperationsPopupController != nullptr) {
        // Not awaited, so the show goes on without waiting for the rules.
        _dailyOperationsPopupController->TryShowRulesForFirstOpenAsync().Forget();
    }
}

void UIDailyOperationsPopup::OnHideFinished() {
    if (UIModifierTimerWidget* timer = _modifierTimerWidget.Get()) {
        timer->SetupBeforeHide();
    }
    SetLockedState(false);
    // Set before the event because a listener may call Show again, which resets the flag to false.
    // Setting it afterwards would wipe that out, and destroying the reopened popup would then
    // raise no Hidden.
    _hiddenRaised = true;
    Hidden.Invoke();
}

}  // namespace brevok::App::DailyOperations::UI
