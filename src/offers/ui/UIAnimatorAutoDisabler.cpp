/*
 * Links an event relay to a UIAnimator, both given as fields: a matching string from the relay
 * switches the animator off. Awake stores the subscription id that OnDestroy hands back.
 */
#include "offers/ui/UIAnimatorAutoDisabler.h"

#include "app/components/AnimatorEventsHandler.h"
#include "platform/core/Text.h"
#include "offers/ui/UIAnimator.h"
#include "platform/scene/ComponentRegistry.h"

namespace brevok::OfferSystem::UI {

void UIAnimatorAutoDisabler::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIAnimatorAutoDisabler>("UIAnimatorAutoDisabler")
        .Field("animator", &UIAnimatorAutoDisabler::_animator)
        .Field("animatorEventsHandler", &UIAnimatorAutoDisabler::_animatorEventsHandler);
}

void UIAnimatorAutoDisabler::Awake() {
    if (app::AnimatorEventsHandler* events = _animatorEventsHandler.Get()) {
        _received = events->StringReceived.Subscribe([this](const std::string& value) { OnStringReceived(value); });
    }
}

void UIAnimatorAutoDisabler::OnDestroy() {
    if (app::AnimatorEventsHandler* events = _animatorEventsHandler.Get()) {
        // The handler captures this, so it must not stay subscribed after the component is gone.
        events->StringReceived.Unsubscribe(_received);
    }
    _received = 0;
}

void UIAnimatorAutoDisabler::OnStringReceived(const std::string& value) {
    // Clips may send other strings through the same relay; "Completed" matches, and anything else
    // is ignored.
    if (platform::EqualsIgnoringCase(value, COMPLETED_EVENT)) {
        if (UIAnimator* animator = _animator.Get()) {
            animator->SetAnimatorEnabled(false);
        }
    }
}

}  // namespace brevok::OfferSystem::UI
