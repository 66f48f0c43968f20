/*
 * Turns taps on the popup's buttons into spin attempts, shop openings and skip requests. The popup
 * gates it: it calls SetActive, and OnSpinClicked also asks the popup whether a spin is still
 * going. Payment happens here, inside TrySpin, so whoever listens to SpinRequested receives a
 * finished result and has only to present it. Construct must have supplied the services before a
 * spin or ticket tap can do anything; Awake and OnDestroy pair the button subscriptions.
 */
#include "daily/lucky_wheel/ui/UILuckyWheelButtonsController.h"

#include "daily/lucky_wheel/rewards/LuckyWheelSpinTransaction.h"
#include "daily/lucky_wheel/tickets/LuckyWheelTicketsShopService.h"
#include "daily/lucky_wheel/ui/UILuckyWheelPopup.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace brevok::App::LuckyWheel::UI {

void UILuckyWheelButtonsController::Register(platform::ComponentRegistry& registry,
                                             platform::di::ComponentInjectors& injectors) {
    injectors.Register<UILuckyWheelButtonsController>(registry, "UILuckyWheelButtonsController")
        .Field("spinButton", &UILuckyWheelButtonsController::_spinButton)
        .Field("getTicketsButton", &UILuckyWheelButtonsController::_getTicketsButton)
        .Field("skipButton", &UILuckyWheelButtonsController::_skipButton)
        .Field("popup", &UILuckyWheelButtonsController::_popup);
}

void UILuckyWheelButtonsController::Construct(LuckyWheelSpinTransaction& spinTransaction,
                                              LuckyWheelTicketsShopService& ticketsShop) {
    // Kept as plain pointers without ownership, so both services must outlive this component.
    _spinTransaction = &spinTransaction;
    _ticketsShop = &ticketsShop;
}

// A button missing from the template is passed over: its id stays 0 and the others still work.
void UILuckyWheelButtonsController::Awake() {
    if (platform::Button* spin = _spinButton.Get()) {
        _spinClicked = spin->Clicked.Subscribe([this] { OnSpinClicked(); });
    }
    if (platform::Button* getTickets = _getTicketsButton.Get()) {
        _getTicketsClicked = getTickets->Clicked.Subscribe([this] { OnGetTicketsClicked(); });
    }
    if (platform::Button* skip = _skipButton.Get()) {
        _skipClicked = skip->Clicked.Subscribe([this] { OnSkipClicked(); });
    }
}

// The handlers capture this, so they must leave the buttons before the controller goes.
void UILuckyWheelButtonsController::OnDestroy() {
    if (platform::Button* spin = _spinButton.Get()) {
        spin->Clicked.Unsubscribe(_spinClicked);
    }
    if (platform::Button* getTickets = _getTicketsButton.Get()) {
        getTickets->Clicked.Unsubscribe(_getTicketsClicked);
    }
    if (platform::Button* skip = _skipButton.Get()) {
        skip->Clicked.Unsubscribe(_skipClicked);
    }
}

// Without a popup no spin counts as running, which leaves _isButtonsActive as the remaining gate
// on the button state.
bool UILuckyWheelButtonsController::IsSpinRunning() const {
    const UILuckyWheelPopup* popup = _popup.Get();
    return popup != nullptr && popup->IsWheelProcessing();
}

void UILuckyWheelButtonsController::OnSpinClicked() {
    // Before anything is claimed or spent: a tap that cannot start a spin changes nothing.
    if (!_isButtonsActive || IsSpinRunning() || _spinTransaction == nullptr) {
        return;
    }
    LuckyWheelSpinResult spin;
    switch (_spinTransaction->TrySpin(spin)) {
        case ELuckyWheelSpinOutcome::SPUN:
            // The result is a local passed by reference, so a listener that needs it after this
            // call must copy what it uses.
            SpinRequested.Invoke(spin);
            break;
        case ELuckyWheelSpinOutcome::NOT_ENOUGH_TICKETS:
            if (_ticketsShop != nullptr) {
                _ticketsShop->ShowTicketsShop();
            }
            break;
        case ELuckyWheelSpinOutcome::REFUSED:
            break;
    }
}

void UILuckyWheelButtonsController::OnGetTicketsClicked() {
    if (_isButtonsActive && _ticketsShop != nullptr) {
        _ticketsShop->ShowTicketsShop();
    }
}

// Takes no notice of _isButtonsActive, because the popup switches the buttons off for the length
// of a spin, just when a skip is wanted.
void UILuckyWheelButtonsController::OnSkipClicked() {
    SkipSpinRequested.Invoke();
}

}  // namespace brevok::App::LuckyWheel::UI
