// The back-button gate of the shell over the UI library's back-button service: relays every press
// (BackButtonRaised) and the presses the library lets through (EnabledBackButtonRaised), both
// swallowed while the button is strongly disabled. StrongDisable / StrongEnable are a counter that
// running tutorials hold; it never goes below zero: an unmatched StrongEnable is logged and changes
// nothing, so a later StrongDisable still blocks. Main thread only.
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace platform {
class BackButtonService;
}

namespace brevok::Menu {

class BackButtonWrapper final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<platform::BackButtonService&>;
    explicit BackButtonWrapper(platform::BackButtonService& backButton) : _backButton(backButton) {}
    BackButtonWrapper(const BackButtonWrapper&) = delete;
    BackButtonWrapper& operator=(const BackButtonWrapper&) = delete;

    // Connects to the library's two press streams.
    void Initialize() override;
    void Dispose() override;

    void Enable();
    void Disable();
    void ForceEnable();
    // A press, as if the key went down.
    void Fire();
    void StrongDisable();
    void StrongEnable();
    void ForceStrongEnable();

    [[nodiscard]] bool IsStrongDisabled() const { return _strongDisableCounter > 0; }
    [[nodiscard]] int StrongDisableCounter() const { return _strongDisableCounter; }

    platform::Event<> BackButtonRaised;
    platform::Event<> EnabledBackButtonRaised;

private:
    void OnBackButtonRaised();
    void OnEnabledBackButtonRaised();

    platform::BackButtonService& _backButton;
    int _strongDisableCounter = 0;
    platform::SubscriptionId _pressed = 0;
    platform::SubscriptionId _enabledPressed = 0;
};

}  // namespace brevok::Menu
