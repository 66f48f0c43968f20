/*
 * Runs the menu's wheel button from injection and the enable hooks, which may come in either
 * order. Construct and OnEnable each record their half, and whichever comes second calls Enable,
 * which subscribes to the services and draws the current state. Later events refresh only the part
 * they concern: visibility, timer or badge. OnDisable drops those subscriptions, while the
 * availability one lasts until OnDestroy.
 */
#include "daily/lucky_wheel/menu/UILuckyWheelOpenButton.h"

#include "daily/lucky_wheel/config/LuckyWheelAvailableStateProvider.h"
#include "daily/lucky_wheel/service/LuckyWheelService.h"
#include "daily/lucky_wheel/tickets/WheelSpinsCurrencyController.h"
#include "daily/lucky_wheel/tickets/WheelSpinsFreeResetService.h"
#include "daily/lucky_wheel/tickets/WheelTicketsDailyService.h"
#include "economy/store/ui/UILocalizedTimerWidget.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace brevok::App::LuckyWheel::UI {

void UILuckyWheelOpenButton::Register(platform::ComponentRegistry& registry,
                                      platform::di::ComponentInjectors& injectors) {
    auto registration = injectors.Register<UILuckyWheelOpenButton>(registry, "UILuckyWheelOpenButton");
    // Adds the inherited fields to the same registration before this class's own.
    RegisterFields(registration);
    registration.Field("uiButton", &UILuckyWheelOpenButton::_uiButton)
        .Field("notifierObject", &UILuckyWheelOpenButton::_notifierObject)
        .Field("timerWidget", &UILuckyWheelOpenButton::_timerWidget)
        .Field("timerTextObject", &UILuckyWheelOpenButton::_timerTextObject)
        .Field("freeTextObject", &UILuckyWheelOpenButton::_freeTextObject);
}

void UILuckyWheelOpenButton::Construct(LuckyWheelAvailableStateProvider& availability,
                                       LuckyWheelService& service, WheelSpinsFreeResetService& freeReset,
                                       WheelSpinsCurrencyController& currency,
                                       WheelTicketsDailyService& tickets) {
    _availability = &availability;
    _service = &service;
    _freeReset = &freeReset;
    _currency = &currency;
    _tickets = &tickets;
    _isInjected = true;
    // Kept apart from Enable's subscriptions so that a disabled button still hears when the wheel
    // becomes available again.
    _availableChanged = _availability->AvailableStateChanged.Subscribe(
        [this](bool isAvailable) { UpdateLuckyWheelButtonAvailability(isAvailable); });
    // If OnEnable ran before injection, it only set _isEnabled; the work it skipped starts here.
    if (_isEnabled) {
        Enable();
    }
}

void UILuckyWheelOpenButton::Awake() {}

void UILuckyWheelOpenButton::OnEnable() {
    _isEnabled = true;
    if (_isInjected) {
        Enable();
    }
}

void UILuckyWheelOpenButton::OnDisable() {
    _isEnabled = false;
    if (_isInjected) {
        Disable();
    }
}

// Without injection _availability is null and there is no subscription to remove.
void UILuckyWheelOpenButton::OnDestroy() {
    if (_isInjected) {
        _availability->AvailableStateChanged.Unsubscribe(_availableChanged);
    }
}

// The _isWorking guard keeps a second call from subscribing twice and overwriting the ids that
// Disable needs.
void UILuckyWheelOpenButton::Enable() {
    if (_isWorking) {
        return;
    }
    _isWorking = true;
    _timerLaunched = _freeReset->TimerLaunched.Subscribe([this](app::DateTime time) { SetTimerData(time); });
    _amountChanged = _currency->AmountChanged.Subscribe([this](int) { UpdateNotifier(); });
    _claimsChanged = _tickets->ClaimsChanged.Subscribe([this] { UpdateNotifier(); });
    if (platform::Button* button = _uiButton.Get()) {
        _clicked = button->Clicked.Subscribe(
            [this] { _service->ShowLuckyWheelPopup(ELuckyWheelRequestPlacement::CLICK); });
    }
    // The events report only later changes, so the present state is pulled once here; otherwise
    // the button would show stale content until the next event.
    UpdateLuckyWheelButtonAvailability(_availability->IsAvailableState());
    SetTimerData(_freeReset->TimeOut());
    UpdateNotifier();
}

// Mirrors Enable and does nothing if Enable has not run, so the ids passed on are the ones from
// the latest subscriptions.
void UILuckyWheelOpenButton::Disable() {
    if (!_isWorking) {
        return;
    }
    _isWorking = false;
    _freeReset->TimerLaunched.Unsubscribe(_timerLaunched);
    _currency->AmountChanged.Unsubscribe(_amountChanged);
    _tickets->ClaimsChanged.Unsubscribe(_claimsChanged);
    if (platform::Button* button = _uiButton.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
}

void UILuckyWheelOpenButton::UpdateLuckyWheelButtonAvailability(bool isAvailable) {
    ChangeActiveState(isAvailable, false);
}

void UILuckyWheelOpenButton::SetTimerData(const app::DateTime& time) {
    if (Store::UILocalizedTimerWidget* timer = _timerWidget.Get()) {
        timer->SetData(time);
    }
}

bool UILuckyWheelOpenButton::IsBadgeShown() const {
    const platform::GameObject* notifier = _notifierObject.Get();
    return notifier != nullptr && notifier->ActiveSelf();
}

// A free claim shows the badge and the free text and hides the timer text. With no free claim but
// a payable spin, the badge stays on and the timer text is shown. With neither, only the timer
// text remains. Each object is optional and skipped when its reference is empty.
void UILuckyWheelOpenButton::UpdateNotifier() {
    const bool free = _tickets->CanClaimFree();
    if (platform::GameObject* notifier = _notifierObject.Get()) {
        notifier->SetActive(free || _currency->CanSpin());
    }
    if (platform::GameObject* freeText = _freeTextObject.Get()) {
        freeText->SetActive(free);
    }
    if (platform::GameObject* timerText = _timerTextObject.Get()) {
        timerText->SetActive(!free);
    }
}

}  // namespace brevok::App::LuckyWheel::UI
