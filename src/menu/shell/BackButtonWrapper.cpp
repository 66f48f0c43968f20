/*
 * Relays the UI library's two press streams to the shell's own events and drops both while
 * _strongDisableCounter is above zero. The counter gates only the relays: the plain enable and
 * disable calls go straight to the library and neither read nor change it. Initialize must run
 * before presses arrive here, and Dispose ends both subscriptions, whose callbacks hold this.
 */
#include "menu/shell/BackButtonWrapper.h"

#include "platform/core/Log.h"
#include "platform/ui/BackButtonService.h"

namespace brevok::Menu {

void BackButtonWrapper::Initialize() {
    _pressed = _backButton.Pressed.Subscribe([this] { OnBackButtonRaised(); });
    _enabledPressed = _backButton.EnabledPressed.Subscribe([this] { OnEnabledBackButtonRaised(); });
}

void BackButtonWrapper::Dispose() {
    _backButton.Pressed.Unsubscribe(_pressed);
    _backButton.EnabledPressed.Unsubscribe(_enabledPressed);
}

void BackButtonWrapper::OnBackButtonRaised() {
    if (_strongDisableCounter > 0) {
        return;
    }
    BackButtonRaised.Invoke();
}

void BackButtonWrapper::OnEnabledBackButtonRaised() {
    if (_strongDisableCounter > 0) {
        return;
    }
    EnabledBackButtonRaised.Invoke();
}

void BackButtonWrapper::Enable() {
    _backButton.Enable();
}

void BackButtonWrapper::Disable() {
    _backButton.Disable();
}

void BackButtonWrapper::ForceEnable() {
    _backButton.EnableByForce();
}

void BackButtonWrapper::Fire() {
    _backButton.Fire();
}

// Holds nest: two calls bring the counter to 2, and presses stay blocked until both are undone.
void BackButtonWrapper::StrongDisable() {
    ++_strongDisableCounter;
    _backButton.Disable();
}

void BackButtonWrapper::StrongEnable() {
    if (_strongDisableCounter == 0) {
        platform::Log::Warning("BackButtonWrapper", "StrongEnable", "no strong disable to undo; ignored");
        return;
    }
    // Each accepted call passes one Enable to the library, matching the Disable of its
    // StrongDisable. Going from 2 to 1 therefore already calls Enable, yet the relays above still
    // swallow presses until the counter reaches 0.
    --_strongDisableCounter;
    _backButton.Enable();
}

// Drops all holds at once. A holder that calls StrongEnable afterwards finds 0, so its call is
// logged and ignored.
void BackButtonWrapper::ForceStrongEnable() {
    _strongDisableCounter = 0;
    _backButton.EnableByForce();
}

}  // namespace brevok::Menu
