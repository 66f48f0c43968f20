/*
 * Turns back presses into two events, using a counter so that several callers can block the button
 * independently.
 */
#include "platform/ui/BackButtonService.h"

#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"

namespace platform {

BackButtonService::BackButtonService(InputSystem* input) : _input(input) {
    if (_input != nullptr) {
        _subscription = _input->BackPressed.Subscribe([this] { Fire(); });
    }
}

// The subscribed lambda holds this, so it must be removed before the service goes away.
BackButtonService::~BackButtonService() {
    if (_input != nullptr) {
        _input->BackPressed.Unsubscribe(_subscription);
    }
}

void BackButtonService::Disable() {
    ++_level;
}

void BackButtonService::Enable() {
    if (_level == 0) {
        Log::Warning("BackButtonService", "Enable", "enabled more times than disabled; the level stays 0");
        return;
    }
    --_level;
}

void BackButtonService::EnableByForce() {
    // Enable calls still owed by earlier Disable calls will now find the level at 0 and log the
    // warning.
    _level = 0;
}

void BackButtonService::Fire() {
    // Decided before the handlers run: one may disable the button for the next press.
    const bool enabled = _level == 0;
    Pressed.Invoke();
    if (enabled) {
        EnabledPressed.Invoke();
    }
}

}  // namespace platform
