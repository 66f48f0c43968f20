/*
 * Plays a scale pulse on the node as a two-part sequence tagged with this component, so that a
 * later press or the component's destruction can find it and stop it.
 */
#include "core_upgrades/perks/cells/UIPerkItemAnimationController.h"

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/UiTweens.h"

namespace brevok::CoreUpgrades::Perks {

void UIPerkItemAnimationController::Register(platform::ComponentRegistry& registry,
                                             platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIPerkItemAnimationController>(registry, "UIPerkItemAnimationController")
        .Field("onClickScaleSize", &UIPerkItemAnimationController::_onClickScaleSize)
        .Field("onClickScaleDuration", &UIPerkItemAnimationController::_onClickScaleDuration);
}

// Taken once, before any press, so a pulse cut short cannot become the new resting scale.
void UIPerkItemAnimationController::Awake() {
    _startScale = GetGameObject().GetTransform().LocalScale();
}

void UIPerkItemAnimationController::OnDestroy() {
    if (_tweens != nullptr) {
        _tweens->Kill(this);
    }
}

void UIPerkItemAnimationController::PlayOnClickAnimation() {
    platform::Transform& transform = GetGameObject().GetTransform();
    if (_tweens == nullptr) {
        return;
    }
    // Stop first, then reset: a pulse still running could otherwise write its scale over the
    // restored one.
    _tweens->Kill(this);
    transform.SetLocalScale(_startScale);
    // With the defaults, a node at scale 1 grows to 1.1 in 0.1 s and returns in another 0.1 s.
    const float half = 0.5f * _onClickScaleDuration;
    platform::Sequence sequence = _tweens->NewSequence();
    sequence.Append(platform::UiTween::Scale(*_tweens, transform, _startScale * _onClickScaleSize, half));
    sequence.Append(platform::UiTween::Scale(*_tweens, transform, _startScale, half));
    // The id is what both Kill(this) calls look for.
    sequence.SetId(this);
}

}  // namespace brevok::CoreUpgrades::Perks
