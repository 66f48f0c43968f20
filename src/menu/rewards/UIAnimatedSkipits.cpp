/*
 * Plays one swell-and-fade for each activation: OnEnable resets the token and starts the tween,
 * and OnAnimationEnd hides the object and reports completion. The end is reached from the tween
 * or, when no tween manager was injected, from Update; _playing lets it through once per
 * activation.
 */
#include "menu/rewards/UIAnimatedSkipits.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"

namespace brevok::Menu {

void UIAnimatedSkipits::Register(platform::ComponentRegistry& registry,
                                 platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIAnimatedSkipits>(registry, "UIAnimatedSkipits");
}

void UIAnimatedSkipits::OnEnable() {
    platform::GameObject& object = GetGameObject();
    platform::Transform& transform = object.GetTransform();
    platform::CanvasGroup* group = object.GetComponent<platform::CanvasGroup>();
    if (group == nullptr) {
        group = &object.AddComponent<platform::CanvasGroup>();
    }
    // A finished run leaves scale 1.8 and alpha 0, so a reused object would start out invisible
    // without this reset.
    transform.SetLocalScale({1.0f, 1.0f});
    group->SetAlpha(1.0f);
    // The token lies over the button, so it must let taps through.
    group->SetBlocksRaycasts(false);
    _playing = true;
    if (_tweens == nullptr) {
        return;
    }
    platform::Sequence sequence = _tweens->NewSequence();
    sequence
        .Append(platform::UiTween::Scale(*_tweens, transform, {EndScale, EndScale}, Duration)
                    .SetEase(platform::Ease::OutQuad))
        .Join(platform::UiTween::Fade(*_tweens, *group, 0.0f, Duration).SetEase(platform::Ease::InQuad));
    sequence.SetUpdate(true).SetTarget(&transform).OnComplete([this] { OnAnimationEnd(); });
    _animation = sequence;
}

void UIAnimatedSkipits::Update() {
    // Without tweens there is nothing to show: the effect ends on its first frame.
    if (_playing && _tweens == nullptr) {
        OnAnimationEnd();
    }
}

void UIAnimatedSkipits::OnDisable() {
    _animation.Kill();
}

void UIAnimatedSkipits::OnAnimationEnd() {
    if (!_playing) {
        return;
    }
    // Cleared before the calls below, so a nested call stops at the guard. The object is hidden
    // before completion is reported, so a listener that reactivates it at once isn't undone.
    _playing = false;
    GetGameObject().SetActive(false);
    InvokeCompleted();
}

}  // namespace brevok::Menu
