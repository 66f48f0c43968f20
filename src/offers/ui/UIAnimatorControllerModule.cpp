/*
 * Holds the referenced UIAnimator switched off from waking until PlayAnimation switches it on.
 */
#include "offers/ui/UIAnimatorControllerModule.h"

#include "offers/ui/UIAnimator.h"
#include "platform/scene/ComponentRegistry.h"

namespace brevok::OfferSystem::UI {

void UIAnimatorControllerModule::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIAnimatorControllerModule>("UIAnimatorControllerModule")
        .Field("animator", &UIAnimatorControllerModule::_animator);
}

void UIAnimatorControllerModule::Awake() {
    if (UIAnimator* animator = _animator.Get()) {
        // Works whichever of the two wakes first: a UIAnimator that has not woken stores the
        // request and applies it in its Awake.
        animator->SetAnimatorEnabled(false);
    }
}

void UIAnimatorControllerModule::PlayAnimation() {
    if (UIAnimator* animator = _animator.Get()) {
        animator->SetAnimatorEnabled(true);
    }
}

}  // namespace brevok::OfferSystem::UI
