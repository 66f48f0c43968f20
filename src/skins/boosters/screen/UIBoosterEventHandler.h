// What the player's taps and the screen animation's events do to the opening: the package's show
// animation ending lets the package be tapped (IDLE), a tap then starts the opening, the opening
// animation ending opens the package (OPENED), the claim prompt appearing finishes it (FINISHED).
// Later taps hurry the screen (once: every tap sets the same factor); taps while the package comes
// in or while the claim prompt comes in are ignored, and the tap button is not interactable then,
// so a finger waits for the package as a player's eye does. The close button closes the screen once per
// showing, whatever the state. Fields: "button" (the full-screen tap Button), "closeButton",
// "boosterStateMachine", "boosterAnimatorSpeedController".
#pragma once

#include "platform/core/Event.h"
#include "skins/boosters/screen/EBoosterState.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Boosters {

class BoosterAnimatorSpeedController;
class BoosterSettings;
class UIBoosterStateMachine;

class UIBoosterEventHandler final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(BoosterSettings& settings);

    // Animation events of the screen.
    void OnPackageShown();
    void OnPackageOpened();
    void OnTapToClaimShown();
    void PackageHeartbeat();

    // The full-screen tap, by state: IDLE starts the opening; the states after it hurry the screen.
    void OnButtonClick();
    // Closes the screen the first time in a showing; later calls do nothing.
    void TryGoToCloseState();

    [[nodiscard]] bool IsCloseRequested() const { return _isCloseRequested; }
    [[nodiscard]] platform::Button* TapButton() const { return _button.Get(); }
    [[nodiscard]] platform::Button* CloseButton() const { return _closeButton.Get(); }

    platform::Event<> HeartbeatInvoked;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyAnimationsTimeBoost();

    platform::Ref<platform::Button> _button;
    platform::Ref<platform::Button> _closeButton;
    platform::Ref<UIBoosterStateMachine> _boosterStateMachine;
    platform::Ref<BoosterAnimatorSpeedController> _boosterAnimatorSpeedController;
    BoosterSettings* _boosterSettings = nullptr;
    void SetTapInteractable(EBoosterState state);

    bool _isCloseRequested = false;
    platform::SubscriptionId _buttonClicked = 0;
    platform::SubscriptionId _closeClicked = 0;
    platform::SubscriptionId _stateChanged = 0;
};

}  // namespace brevok::Boosters
