/*
 * Drives an icon's local rotation with endless tweens from the UI system's tween manager. Both
 * StartFx forms tag their tween with this component as target, and that tag is how StopFx and
 * OnDisable find and kill it. When no UI system is found, no tween is started or killed.
 */
#include "menu/ui_kit/SimpleNotifierPendulum.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTweens.h"

namespace brevok::UIKit {

void SimpleNotifierPendulum::Register(platform::ComponentRegistry& registry) {
    registry.Register<SimpleNotifierPendulum>("SimpleNotifierPendulum")
        .Field("halfRotation", &SimpleNotifierPendulum::_halfRotation)
        .Field("duration", &SimpleNotifierPendulum::_duration)
        .Field("autoStart", &SimpleNotifierPendulum::_autoStart)
        .Field("ignoreTimescale", &SimpleNotifierPendulum::_isIgnoreTimescale)
        .Field("pendulumEase", &SimpleNotifierPendulum::_pendulumEase);
}

platform::TweenManager* SimpleNotifierPendulum::Tweens() const {
    platform::UiSystem* ui = platform::UiSystem::Of(GetGameObject());
    return ui != nullptr ? &ui->Tweens() : nullptr;
}

void SimpleNotifierPendulum::Start() {
    if (_autoStart) {
        StartFx();
    }
}

// Kills the swing but leaves the angle where it stopped, unlike StopFx, which also resets it to 0.
void SimpleNotifierPendulum::OnDisable() {
    if (platform::TweenManager* tweens = Tweens()) {
        tweens->Kill(this);
    }
}

void SimpleNotifierPendulum::StartFx() {
    platform::TweenManager* tweens = Tweens();
    if (tweens == nullptr) {
        return;
    }
    platform::Transform& transform = GetTransform();
    // The current angle is the middle of the swing: at 0 with a half rotation of 10, the icon
    // jumps to -10 and the tween runs to -10 + 20 = 10 and back.
    const float from = transform.LocalRotation() - _halfRotation;
    transform.SetLocalRotation(from);
    // The parse result is not checked, so the ease gets a value beforehand.
    platform::Ease ease = platform::Ease::OutQuad;
    platform::TryParseEase(_pendulumEase, ease);
    platform::UiTween::Rotate(*tweens, transform, from + 2.0f * _halfRotation, _duration)
        .SetEase(ease)
        .SetLoops(-1, platform::LoopType::Yoyo)
        .SetUpdate(_isIgnoreTimescale)
        .SetTarget(this);
}

void SimpleNotifierPendulum::StartFx(float delay, int beats) {
    platform::TweenManager* tweens = Tweens();
    if (tweens == nullptr) {
        return;
    }
    platform::Transform& transform = GetTransform();
    const float rest = transform.LocalRotation();
    platform::Sequence sequence = tweens->NewSequence();
    sequence.Append(platform::UiTween::Rotate(*tweens, transform, rest - _halfRotation, 0.2f))
        .Append(platform::UiTween::Rotate(*tweens, transform, rest + _halfRotation, _duration)
                    .SetLoops(2 * beats, platform::LoopType::Yoyo))
        .Append(platform::UiTween::Rotate(*tweens, transform, 0.0f, 0.2f))
        .AppendInterval(delay);
    sequence.SetLoops(-1, platform::LoopType::Restart).SetUpdate(_isIgnoreTimescale).SetTarget(this);
}

// The tween goes first, so that it cannot write another angle over the reset; the reset happens
// even without a tween manager.
void SimpleNotifierPendulum::StopFx() {
    if (platform::TweenManager* tweens = Tweens()) {
        tweens->Kill(this);
    }
    GetTransform().SetLocalRotation(0.0f);
}

}  // namespace brevok::UIKit
