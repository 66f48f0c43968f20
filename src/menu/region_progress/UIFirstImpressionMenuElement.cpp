/*
 * Plays a one-time entrance animation and remembers in the settings store that it has run.
 * Construct reads that mark into _isFirstImpression, Start then puts the element in its initial or
 * target state, and Show plays the tween and writes the mark. Construct has to run before OnEnable
 * and Start, because the flag is false by default and the element would otherwise go straight to
 * its target state.
 */
#include "menu/region_progress/UIFirstImpressionMenuElement.h"

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/store/ISettingsStore.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTweens.h"

namespace brevok::UIKit {

void UIFirstImpressionMenuElement::Register(platform::ComponentRegistry& registry,
                                            platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIFirstImpressionMenuElement>(registry, "UIFirstImpressionMenuElement")
        .Field("useCustomId", &UIFirstImpressionMenuElement::_useCustomId)
        .Field("customId", &UIFirstImpressionMenuElement::_customId)
        .Field("container", &UIFirstImpressionMenuElement::_container)
        .Field("canvasGroup", &UIFirstImpressionMenuElement::_canvasGroup)
        .Field("initialPosition", &UIFirstImpressionMenuElement::_initialPosition)
        .Field("initialScale", &UIFirstImpressionMenuElement::_initialScale)
        .Field("initialOpacity", &UIFirstImpressionMenuElement::_initialOpacity)
        .Field("targetPosition", &UIFirstImpressionMenuElement::_targetPosition)
        .Field("targetScale", &UIFirstImpressionMenuElement::_targetScale)
        .Field("targetOpacity", &UIFirstImpressionMenuElement::_targetOpacity)
        .Field("animationDelay", &UIFirstImpressionMenuElement::_animationDelay)
        .Field("animationTime", &UIFirstImpressionMenuElement::_animationTime)
        .Field("animationCurve", &UIFirstImpressionMenuElement::_animationCurve);
}

void UIFirstImpressionMenuElement::Construct(platform::ISettingsStore& store) {
    // The store is set first because WasShown reads it; with no store it answers false.
    _store = &store;
    _isFirstImpression = !WasShown();
}

platform::GameObject* UIFirstImpressionMenuElement::Node(const std::string& path) const {
    return path.empty() ? &GetGameObject() : GetGameObject().Find(path);
}

std::string UIFirstImpressionMenuElement::GetPrefsKey() const {
    std::string key(prefs_key_format);
    // Swaps the three characters of the placeholder for the id: an object named Shop gives
    // "_brevok.UIFirstImpressionMenuElement.Shop". The format must keep its {0}, since replace
    // throws when find comes back with npos.
    key.replace(key.find("{0}"), 3, _useCustomId ? _customId : GetGameObject().Name());
    return key;
}

bool UIFirstImpressionMenuElement::WasShown() const {
    // A key never written reads as the default 0, which means not shown yet.
    return _store != nullptr && _store->GetInt(GetPrefsKey(), 0) == 1;
}

void UIFirstImpressionMenuElement::MarkAsShown() {
    if (_store != nullptr) {
        _store->SetInt(GetPrefsKey(), 1);
        _store->Save();
    }
}

void UIFirstImpressionMenuElement::OnEnable() {
    // A first-time element with no pending request is left alone here; Start gives it its initial
    // state.
    if (!_isFirstImpression) {
        SetState(TargetState());
    } else if (_requestToShow) {
        Show();
    }
}

void UIFirstImpressionMenuElement::Start() {
    if (_isFirstImpression) {
        SetState(InitialState());
        _shouldBeShown = true;
    } else {
        SetState(TargetState());
    }
}

void UIFirstImpressionMenuElement::OnDisable() {
    // Stopping completes the tween, so the element does not stay half faded or half scaled while
    // disabled.
    StopTween();
}

void UIFirstImpressionMenuElement::Show() {
    // The request is cleared up front and set again only when the object is still inactive, so one
    // request leads to one showing at the next enable.
    _requestToShow = false;
    if (GetGameObject().ActiveInHierarchy()) {
        PlayAnimation();
        MarkAsShown();
        _shouldBeShown = false;
    } else {
        _requestToShow = true;
    }
}

void UIFirstImpressionMenuElement::SetState(const AnimationState& state) {
    // Position and scale go to the container node and opacity to the canvas group node. The two
    // are looked up separately, so a missing one does not keep the other from being set.
    if (platform::GameObject* container = Node(_container)) {
        platform::RectTransform& rect = platform::RectTransform::Of(*container);
        rect.SetAnchoredPosition(state.Position);
        container->GetTransform().SetLocalScale(state.Scale);
    }
    platform::GameObject* groupNode = Node(_canvasGroup);
    if (auto* group = groupNode != nullptr ? groupNode->GetComponent<platform::CanvasGroup>() : nullptr) {
        group->SetAlpha(state.Opacity);
    }
}

void UIFirstImpressionMenuElement::PlayAnimation() {
    // The old tween must be stopped before the initial state is set: stopping it jumps to its end
    // values, which would otherwise overwrite the start of the new animation.
    StopTween();
    SetState(InitialState());
    platform::UiSystem* ui = platform::UiSystem::Of(GetGameObject());
    platform::GameObject* container = Node(_container);
    if (ui == nullptr || container == nullptr) {
        // With nothing to animate with or on, the element takes its final look at once instead of
        // staying in its initial state.
        SetState(TargetState());
        return;
    }
    platform::TweenManager& tweens = ui->Tweens();
    platform::RectTransform& rect = platform::RectTransform::Of(*container);
    // Gives the curve a value before the parse, whose result is not checked.
    platform::Ease curve = platform::Ease::OutBack;
    platform::TryParseEase(_animationCurve, curve);
    _tween = tweens.NewSequence();
    // The delay comes first, then move, scale and fade run side by side. With a delay of 0.2 and a
    // time of 0.5 the whole sequence lasts 0.7 seconds. The configured curve applies to the scale
    // alone.
    _tween.AppendInterval(_animationDelay)
        .Append(platform::UiTween::AnchorPos(tweens, rect, _targetPosition, _animationTime))
        .Join(platform::UiTween::Scale(tweens, container->GetTransform(), _targetScale, _animationTime)
                  .SetEase(curve));
    platform::GameObject* groupNode = Node(_canvasGroup);
    if (auto* group = groupNode != nullptr ? groupNode->GetComponent<platform::CanvasGroup>() : nullptr) {
        _tween.Join(platform::UiTween::Fade(tweens, *group, _targetOpacity, _animationTime));
    }
    _tween.SetTarget(this).OnComplete([this] { _tween = platform::Sequence(); });
}

void UIFirstImpressionMenuElement::StopTween() {
    if (_tween.IsActive()) {
        _tween.Kill(true);
    }
    // Drops the handle even when the tween had already ended, so IsAnimating answers false
    // afterwards.
    _tween = platform::Sequence();
}

}  // namespace brevok::UIKit
