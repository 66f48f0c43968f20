/*
 * Turns an animator's string event into a timed shine. Awake notes the shine's own duration and
 * subscribes; a matching string then reaches PlayShine, which starts a routine that sets the
 * shorter or longer play time, waits it out and puts the noted duration back. OnDestroy ends the
 * subscription.
 */
#include "offers/ui/UIOfferShineAnimator.h"

#include "app/components/AnimatorEventsHandler.h"
#include "platform/core/Text.h"
#include "offers/ui/UIShineEffect.h"
#include "platform/scene/ComponentRegistry.h"

namespace brevok::OfferSystem::UI {

void UIOfferShineAnimator::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIOfferShineAnimator>("UIOfferShineAnimator")
        .Field("animatorEventsHandler", &UIOfferShineAnimator::_animatorEventsHandler)
        .Field("shineEffect", &UIOfferShineAnimator::_shineEffect)
        .Field("shineDuration", &UIOfferShineAnimator::_shineDuration);
}

void UIOfferShineAnimator::Awake() {
    if (UIShineEffect* shine = _shineEffect.Get()) {
        // Read once here and not at each play: a second request during a running shine would
        // otherwise read _shineDuration and keep it as the shine's own.
        _baseShineDuration = shine->Duration();
        shine->Stop();
        shine->ResetEffect();
        shine->SetDuration(_baseShineDuration);
    }
    if (app::AnimatorEventsHandler* events = _animatorEventsHandler.Get()) {
        _received = events->StringReceived.Subscribe([this](const std::string& value) { OnStringReceived(value); });
    }
}

void UIOfferShineAnimator::OnDestroy() {
    if (app::AnimatorEventsHandler* events = _animatorEventsHandler.Get()) {
        // The handler captures this, so the subscription must not outlast the component.
        events->StringReceived.Unsubscribe(_received);
    }
    _received = 0;
}

void UIOfferShineAnimator::OnStringReceived(const std::string& value) {
    if (platform::EqualsIgnoringCase(value, PLAY_SHINE_EVENT)) {
        PlayShine();
    }
}

void UIOfferShineAnimator::PlayShine() {
    StartRoutine(PlayShineRoutine());
}

platform::Routine UIOfferShineAnimator::PlayShineRoutine() {
    if (UIShineEffect* shine = _shineEffect.Get()) {
        // Must come before Play, which reads the duration as it builds the sweep.
        shine->SetDuration(_shineDuration);
        shine->Play();
    }
    co_await platform::Delay(_shineDuration, platform::DelayType::Scaled);
    // The reference is resolved again after the wait instead of keeping the earlier pointer across
    // it.
    if (UIShineEffect* shine = _shineEffect.Get()) {
        shine->SetDuration(_baseShineDuration);
    }
}

}  // namespace brevok::OfferSystem::UI
