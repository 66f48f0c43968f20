// BackButtonService: the device back button for the UI, with a disable
// level.
//
// Disable raises the level by one, Enable lowers it by one (never below 0;
// an Enable with nothing to undo is logged), EnableByForce clears it. Every
// press (the input's back key, or Fire from code) raises Pressed; a press
// while the level is 0 also raises EnabledPressed, after Pressed. Presses
// arrive in Update, at the input's order. Main thread only.
#pragma once

#include "platform/core/Event.h"

namespace platform {

class InputSystem;

class BackButtonService {
public:
    // Listens to input's back key when given; input must outlive the service.
    explicit BackButtonService(InputSystem* input = nullptr);
    ~BackButtonService();
    BackButtonService(const BackButtonService&) = delete;
    BackButtonService& operator=(const BackButtonService&) = delete;

    void Disable();
    void Enable();
    void EnableByForce();
    [[nodiscard]] int DisableLevel() const { return _level; }
    [[nodiscard]] bool IsEnabled() const { return _level == 0; }

    // A press, as if the back key went down.
    void Fire();

    Event<> Pressed;
    Event<> EnabledPressed;

private:
    InputSystem* _input;
    SubscriptionId _subscription = 0;
    int _level = 0;
};

}  // namespace platform
