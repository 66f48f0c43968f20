// The close button of an offer popup. It comes in faded out and holds a back-button lock until it
// has faded in, so the platform back button cannot close the popup before the button is there. The
// fade-in waits showDelay seconds (game time) on every show when showEveryTimeDelayed is set, or on
// the offer's first show in its cycle when showFirstTimeDelayed is set; otherwise it starts at once.
// A tap closes the popup with CLICKED. As the popup hides, the button fades out and stops listening.
// Fields: "closeButton", "canvasGroup", "closeButtonIconTransform" (scaled in and out),
// "showFirstTimeDelayed", "showEveryTimeDelayed", "showDelay", "showDuration", "hideDuration".
#pragma once

#include "offers/ui/BaseUIOfferWidget.h"
#include "platform/core/Event.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class CanvasGroup;
class ComponentRegistry;
class GameObject;
class TweenManager;
}  // namespace platform

namespace brevok::OfferSystem::UI {

class UIOfferCloseButtonWidget final : public BaseUIOfferWidget {
public:
    static void Register(platform::ComponentRegistry& registry);

    void OnShowStarted() override;
    void OnHideStarted() override;

    // Sets whether the button's canvas group takes touches.
    void ChangeInteractable(bool isInteractable);
    // Whether this show waits showDelay before the fade-in.
    [[nodiscard]] bool ShouldShowDelayed() const;
    [[nodiscard]] bool IsHoldingBackButtonLock() const { return _isHoldingBackButtonLock; }

protected:
    void OnDestroy() override;

private:
    void PlayShowAnimation();
    void OnShowAnimationFinished();
    void StopListening();
    [[nodiscard]] platform::TweenManager* Tweens() const;

    platform::Ref<platform::Button> _closeButton;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<platform::GameObject> _closeButtonIconTransform;
    bool _showFirstTimeDelayed = false;
    bool _showEveryTimeDelayed = false;
    float _showDelay = 0.0f;
    float _showDuration = 0.3f;
    float _hideDuration = 0.2f;
    platform::SubscriptionId _clicked = 0;
    bool _isHoldingBackButtonLock = false;
};

}  // namespace brevok::OfferSystem::UI
