/*
 * Ties the confetti to the object's active state: enabling plays it, disabling stops it. Both do
 * nothing until Construct has supplied the tween manager.
 */
#include "economy/rewards/ui/UIConfettiBurst.h"

#include "platform/tween/TweenManager.h"

namespace project::Rewards {

void UIConfettiBurst::Register(platform::ComponentRegistry& registry,
                               platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIConfettiBurst>(registry, "UIConfettiBurst")
        .Field("pieces", &UIConfettiBurst::_pieceCount);
}

void UIConfettiBurst::Construct(platform::TweenManager& tweens) {
    _tweens = &tweens;
}

void UIConfettiBurst::OnEnable() {
    Burst();
}

// Stops through the same manager that Play was given, so no burst runs on while the object is off.
void UIConfettiBurst::OnDisable() {
    if (_tweens != nullptr) {
        _confetti.Stop(*_tweens);
    }
}

void UIConfettiBurst::Burst() {
    if (_tweens != nullptr) {
        _confetti.Play(*_tweens, GetGameObject(), _pieceCount);
    }
}

}  // namespace project::Rewards
