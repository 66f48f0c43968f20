/*
 * Turns button clicks and the screen animation's events into state changes. Each handler reads or
 * changes the step held by the shared state machine and keeps no step of its own, so a tap's
 * meaning depends on the state at that moment. State changes also flow back here through
 * StateChanged, which switches the tap button on and off. Subscriptions live from OnEnable to
 * OnDisable, and the close flag spans one showing.
 */
#include "skins/boosters/screen/UIBoosterEventHandler.h"

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "skins/boosters/BoosterSettings.h"
#include "skins/boosters/screen/BoosterAnimatorSpeedController.h"
#include "skins/boosters/screen/UIBoosterStateMachine.h"

namespace brevok::Boosters {

void UIBoosterEventHandler::Register(platform::ComponentRegistry& registry,
                                     platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIBoosterEventHandler>(registry, "UIBoosterEventHandler")
        .Field("button", &UIBoosterEventHandler::_button)
        .Field("closeButton", &UIBoosterEventHandler::_closeButton)
        .Field("boosterStateMachine", &UIBoosterEventHandler::_boosterStateMachine)
        .Field("boosterAnimatorSpeedController", &UIBoosterEventHandler::_boosterAnimatorSpeedController);
}

// Keeps a pointer without owning the settings, so they must outlive this component. Until this has
// run, taps can still start the opening but cannot boost it.
void UIBoosterEventHandler::Construct(BoosterSettings& settings) {
    _boosterSettings = &settings;
}

// An id of 0 means not subscribed. Checking it before each Subscribe keeps a repeated enable from
// adding a second handler, which would make one click act twice.
void UIBoosterEventHandler::OnEnable() {
    if (platform::Button* button = _button.Get(); button != nullptr && _buttonClicked == 0) {
        _buttonClicked = button->Clicked.Subscribe([this] { OnButtonClick(); });
    }
    if (platform::Button* button = _closeButton.Get(); button != nullptr && _closeClicked == 0) {
        _closeClicked = button->Clicked.Subscribe([this] { TryGoToCloseState(); });
    }
    if (UIBoosterStateMachine* machine = _boosterStateMachine.Get(); machine != nullptr && _stateChanged == 0) {
        _stateChanged = machine->StateChanged.Subscribe([this](EBoosterState state) { SetTapInteractable(state); });
        // StateChanged reports only later changes, so the button is matched to the current state
        // once by hand.
        SetTapInteractable(machine->CurrentState());
    }
}

void UIBoosterEventHandler::SetTapInteractable(EBoosterState state) {
    platform::Button* button = _button.Get();
    if (button == nullptr) {
        return;
    }
    // Lists the states that refuse taps, so a state added to the enum would accept them by
    // default. The switch in OnButtonClick ignores the same three and has to be kept in step.
    const bool taps = state != EBoosterState::NONE && state != EBoosterState::SHOWING &&
                      state != EBoosterState::CARDS_SHOWN;
    button->SetInteractable(taps);
}

void UIBoosterEventHandler::OnDisable() {
    if (platform::Button* button = _button.Get()) {
        button->Clicked.Unsubscribe(_buttonClicked);
    }
    if (platform::Button* button = _closeButton.Get()) {
        button->Clicked.Unsubscribe(_closeClicked);
    }
    if (UIBoosterStateMachine* machine = _boosterStateMachine.Get()) {
        machine->StateChanged.Unsubscribe(_stateChanged);
    }
    // Zeroed ids let the next OnEnable subscribe again; left as they were, its checks would skip
    // every button.
    _buttonClicked = 0;
    _closeClicked = 0;
    _stateChanged = 0;
}

void UIBoosterEventHandler::OnPackageShown() {
    if (UIBoosterStateMachine* machine = _boosterStateMachine.Get()) {
        machine->ChangeState(EBoosterState::IDLE);
    }
    // Allows one close request again for the showing that has just begun.
    _isCloseRequested = false;
}

void UIBoosterEventHandler::OnPackageOpened() {
    if (UIBoosterStateMachine* machine = _boosterStateMachine.Get()) {
        machine->ChangeState(EBoosterState::OPENED);
    }
}

void UIBoosterEventHandler::OnTapToClaimShown() {
    if (UIBoosterStateMachine* machine = _boosterStateMachine.Get()) {
        machine->ChangeState(EBoosterState::FINISHED);
    }
}

void UIBoosterEventHandler::PackageHeartbeat() {
    HeartbeatInvoked.Invoke();
}

void UIBoosterEventHandler::OnButtonClick() {
    UIBoosterStateMachine* machine = _boosterStateMachine.Get();
    if (machine == nullptr) {
        return;
    }
    // The first tap in IDLE moves to START_OPENING, so a second tap lands in the boost group
    // instead of starting the opening again.
    switch (machine->CurrentState()) {
        case EBoosterState::IDLE:
            machine->ChangeState(EBoosterState::START_OPENING);
            break;
        case EBoosterState::START_OPENING:
        case EBoosterState::OPENED:
        case EBoosterState::SHOWING_CARDS:
        case EBoosterState::FINISHED:
        case EBoosterState::CLOSE:
            ApplyAnimationsTimeBoost();
            break;
        case EBoosterState::NONE:
        case EBoosterState::SHOWING:
        case EBoosterState::CARDS_SHOWN:
            break;
    }
}

void UIBoosterEventHandler::TryGoToCloseState() {
    if (_isCloseRequested) {
        return;
    }
    // Set before the state change because listeners run inside ChangeState: one that calls back
    // here returns at the check above instead of asking for CLOSE twice.
    _isCloseRequested = true;
    if (UIBoosterStateMachine* machine = _boosterStateMachine.Get()) {
        machine->ChangeState(EBoosterState::CLOSE);
    }
}

void UIBoosterEventHandler::ApplyAnimationsTimeBoost() {
    BoosterAnimatorSpeedController* speed = _boosterAnimatorSpeedController.Get();
    if (speed != nullptr && _boosterSettings != nullptr) {
        speed->Boost(_boosterSettings->TimeBoost());
    }
}

}  // namespace brevok::Boosters
