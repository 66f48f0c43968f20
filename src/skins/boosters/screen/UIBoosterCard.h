// The base of a revealed card: set up from a card of the opening and the screen's speed, it plays
// the reward card's show animation at the screen's current speed and follows every later change of
// it. ShowAsync starts the show; IsShowCompleted turns true and ShowCompleted is raised when the
// animation has ended (at once without an animation controller). Setting up again, or switching
// the card off (back to its pool), stops listening to the speed and clears what the card played.
// Field: "uiCardAnimationController" (its own when unset).
#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
}
namespace project::Rewards {
class UICardAnimationController;
}

namespace brevok::Boosters {

class BoosterAnimatorSpeedController;
class BoosterCardInfo;
class BoosterSettings;

class UIBoosterCard : public platform::Component {
public:
    static constexpr int DEFAULT_CARD_ANIMATION_TYPE = 10;
    static constexpr int SPECIAL_CARD_ANIMATION_TYPE = 20;

    void Construct(BoosterSettings& boosterSettings) { _boosterSettings = &boosterSettings; }

    // The card shows info; the speed controller must outlive the card's showing.
    virtual void Setup(const BoosterCardInfo& info, BoosterAnimatorSpeedController& speedController);
    void ShowAsync();
    [[nodiscard]] bool IsShowStarted() const { return _isShowing || _isShowCompleted; }
    [[nodiscard]] bool IsShowCompleted() const { return _isShowCompleted; }
    [[nodiscard]] float SpeedScaleFactor() const;
    [[nodiscard]] virtual int GetCardAnimationType() const { return DEFAULT_CARD_ANIMATION_TYPE; }

    platform::Event<> ShowCompleted;

protected:
    template <class T>
    static void RegisterFields(T& registration) {
        registration.Field("uiCardAnimationController", &UIBoosterCard::_uiCardAnimationController);
    }

    void OnDisable() override;
    void OnDestroy() override;
    virtual void OnShowStarted() {}
    virtual void OnShowCompleted() {}
    virtual void ClearInternal() {}

    [[nodiscard]] const BoosterSettings* Settings() const { return _boosterSettings; }

private:
    void Unsubscribe();
    void OnAnimationCompleted();
    [[nodiscard]] project::Rewards::UICardAnimationController* AnimationController();

    platform::Ref<project::Rewards::UICardAnimationController> _uiCardAnimationController;
    BoosterSettings* _boosterSettings = nullptr;
    platform::Ref<BoosterAnimatorSpeedController> _boosterAnimatorSpeedController;
    platform::SubscriptionId _speedChanged = 0;
    platform::SubscriptionId _animationCompleted = 0;
    bool _isShowing = false;
    bool _isShowCompleted = false;
};

}  // namespace brevok::Boosters
