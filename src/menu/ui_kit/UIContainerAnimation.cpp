/*
 * Plays a scale-in of a container and reports its end to the callers. Awake records the scale to
 * return to and hides the container, and Run builds a new sequence of delay, scale tween and
 * callback. Callers' completions gather in a shared list that outlives a restarted sequence and is
 * emptied when one reaches its end.
 */
#include "menu/ui_kit/UIContainerAnimation.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTweens.h"

namespace brevok::UIKit {

void UIContainerAnimation::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIContainerAnimation>("UIContainerAnimation")
        .Field("container", &UIContainerAnimation::_container)
        .Field("showAnimationDuration", &UIContainerAnimation::_showAnimationDuration)
        .Field("showAnimationDelay", &UIContainerAnimation::_showAnimationDelay)
        .Field("showAnimationEase", &UIContainerAnimation::_showAnimationEase)
        .Field("ignoreTimeScale", &UIContainerAnimation::_ignoreTimeScale);
}

platform::Transform* UIContainerAnimation::Container() const {
    platform::GameObject* node = _container.empty() ? &GetGameObject() : GetGameObject().Find(_container);
    return node != nullptr ? &node->GetTransform() : nullptr;
}

void UIContainerAnimation::Awake() {
    platform::Transform* container = Container();
    if (container == nullptr) {
        return;
    }
    // The scale must be read before it is zeroed, since Run uses it as the end value; in the
    // reverse order the container would animate from 0 to 0.
    _targetScale = container->LocalScale();
    container->SetLocalScale({0.0f, 0.0f});
}

void UIContainerAnimation::Run(std::function<void()> complete) {
    platform::Transform* container = Container();
    platform::UiSystem* ui = platform::UiSystem::Of(GetGameObject());
    // Nothing can be animated here, so the completion is called at once and a caller waiting for
    // the end is not left hanging.
    if (container == nullptr || ui == nullptr) {
        if (complete) {
            complete();
        }
        return;
    }
    // Queued apart from the sequence, so a restart keeps earlier callers: Run(a), then Run(b)
    // while it plays, ends with a and then b.
    if (complete) {
        _completions.push_back(std::move(complete));
    }
    // The sequence is rebuilt each run: restarting it is the same as starting a fresh one.
    _showSequence.Kill();
    container->SetLocalScale({0.0f, 0.0f});
    // The parse result is not checked, so the ease needs a usable value beforehand.
    platform::Ease ease = platform::Ease::OutBack;
    platform::TryParseEase(_showAnimationEase, ease);
    platform::TweenManager& tweens = ui->Tweens();
    _showSequence = tweens.NewSequence();
    _showSequence.AppendInterval(_showAnimationDelay)
        .Append(platform::UiTween::Scale(tweens, *container, _targetScale, _showAnimationDuration)
                    .SetEase(ease)
                    .SetUpdate(_ignoreTimeScale))
        .AppendCallback([this] {
            // The list is moved to a local first because a completion may call Run, which appends
            // to _completions; the loop is unaffected and the new entry waits for the next run.
            std::vector<std::function<void()>> completions;
            completions.swap(_completions);
            for (const std::function<void()>& completion : completions) {
                completion();
            }
        });
    _showSequence.SetUpdate(_ignoreTimeScale).SetTarget(this);
}

void UIContainerAnimation::OnDestroy() {
    _showSequence.Kill();
}

}  // namespace brevok::UIKit
