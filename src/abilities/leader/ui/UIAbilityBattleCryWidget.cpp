/*
 * Plays a short cry as one tween sequence: slide in, phrase fade, shake, hold, and then a second
 * sequence that slides it out. Play and Hide both kill the sequence kept in _tween before building
 * another, so at most one of them moves the container. Reset gives the hidden look that Play
 * starts from and Hide ends on. The image and text parts are optional, while a missing container
 * or tween manager leaves the cry hidden.
 */
#include "abilities/leader/ui/UIAbilityBattleCryWidget.h"

#include "abilities/leader/AbilityVisualData.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTweens.h"

namespace brevok::Abilities::UI {

void UIAbilityBattleCryWidget::Register(platform::ComponentRegistry& registry,
                                        platform::di::ComponentInjectors& injectors) {
    // The strings are the field names templates use, so renaming one means changing the templates
    // with it.
    injectors.Register<UIAbilityBattleCryWidget>(registry, "UIAbilityBattleCryWidget")
        .Field("container", &UIAbilityBattleCryWidget::_container)
        .Field("canvasGroup", &UIAbilityBattleCryWidget::_canvasGroup)
        .Field("leaderImage", &UIAbilityBattleCryWidget::_leaderImage)
        .Field("leaderBackImage", &UIAbilityBattleCryWidget::_leaderBackImage)
        .Field("phraseCanvasGroup", &UIAbilityBattleCryWidget::_phraseCanvasGroup)
        .Field("phraseText", &UIAbilityBattleCryWidget::_phraseText)
        .Field("slideOffset", &UIAbilityBattleCryWidget::_slideOffset)
        .Field("slideDuration", &UIAbilityBattleCryWidget::_slideDuration)
        .Field("phraseFadeDuration", &UIAbilityBattleCryWidget::_phraseFadeDuration)
        .Field("shakeDuration", &UIAbilityBattleCryWidget::_shakeDuration)
        .Field("shakeStrength", &UIAbilityBattleCryWidget::_shakeStrength)
        .Field("shakeVibrato", &UIAbilityBattleCryWidget::_shakeVibrato)
        .Field("holdDuration", &UIAbilityBattleCryWidget::_holdDuration);
}

void UIAbilityBattleCryWidget::SetVisualData(const AbilityVisualData& visualData,
                                             platform::Color frameColor) {
    if (platform::Image* portrait = _leaderImage.Get()) {
        portrait->SetSpriteName(visualData.ActivationLeader);
    }
    if (platform::Image* back = _leaderBackImage.Get()) {
        back->SetColor(frameColor);
    }
    if (platform::Text* phrase = _phraseText.Get()) {
        phrase->SetTerm(visualData.ActivationPhrase);
    }
}

void UIAbilityBattleCryWidget::Play() {
    // The kill comes before Reset; otherwise a sequence still running could move the container or
    // change the alphas after they were put back.
    _tween.Kill();
    Reset();
    platform::TweenManager* tweens = Tweens();
    platform::RectTransform* container = _container.Get();
    if (tweens == nullptr || container == nullptr) {
        return;
    }
    platform::Sequence sequence = tweens->NewSequence();
    sequence.SetId(this);
    sequence.Append(platform::UiTween::AnchorPos(*tweens, *container, {0.0f, 0.0f}, _slideDuration)
                        .SetEase(platform::Ease::OutBack));
    // Joined rather than appended, so the fade runs alongside the slide and adds no time of its
    // own.
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        sequence.Join(platform::UiTween::Fade(*tweens, *group, 1.0f, _slideDuration));
    }
    if (platform::CanvasGroup* phrase = _phraseCanvasGroup.Get()) {
        sequence.Append(platform::UiTween::Fade(*tweens, *phrase, 1.0f, _phraseFadeDuration));
    } else {
        // Keeps the phrase's share of time when there is no phrase group, so the shake starts at
        // the same moment and TotalDuration still holds.
        sequence.AppendInterval(_phraseFadeDuration);
    }
    // The shake's callbacks hold this reference instead of a raw pointer and look it up on each
    // use, so a container destroyed midway is skipped.
    platform::Ref<platform::RectTransform> rect(*container);
    platform::ShakeOptions shake;
    shake.vibrato = _shakeVibrato;
    shake.randomness = 90.0f;
    shake.fadeOut = true;
    sequence.Append(tweens->Shake(
        [rect] {
            platform::RectTransform* alive = rect.Get();
            return alive != nullptr ? alive->AnchoredPosition() : glm::vec2(0.0f);
        },
        [rect](glm::vec2 position) {
            if (platform::RectTransform* alive = rect.Get()) {
                alive->SetAnchoredPosition(position);
            }
        },
        _shakeDuration, glm::vec2(_shakeStrength), shake));
    // Puts the container back at exactly the centre after the shake, so the hold and the slide out
    // start from there.
    sequence.AppendCallback([rect] {
        if (platform::RectTransform* alive = rect.Get()) {
            alive->SetAnchoredPosition({0.0f, 0.0f});
        }
    });
    sequence.AppendInterval(_holdDuration);
    // Hide replaces the finished sequence in _tween with the slide out, so IsPlaying covers the
    // way out as well.
    sequence.OnComplete([this] { Hide(true); });
    _tween = sequence;
}

void UIAbilityBattleCryWidget::Hide(bool animated) {
    _tween.Kill();
    platform::TweenManager* tweens = Tweens();
    platform::RectTransform* container = _container.Get();
    if (!animated || tweens == nullptr || container == nullptr) {
        Reset();
        return;
    }
    platform::Sequence sequence = tweens->NewSequence();
    sequence.SetId(this);
    // Starts from wherever the container is now, so a cry hidden halfway through its slide in
    // turns back from that point.
    sequence.Append(platform::UiTween::AnchorPos(*tweens, *container, {_slideOffset, 0.0f}, _slideDuration)
                        .SetEase(platform::Ease::InBack));
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        sequence.Join(platform::UiTween::Fade(*tweens, *group, 0.0f, _slideDuration));
    }
    // The slide out fades only the main group; Reset then clears the phrase's alpha too, ready for
    // the next Play.
    sequence.OnComplete([this] { Reset(); });
    _tween = sequence;
}

float UIAbilityBattleCryWidget::Alpha() const {
    platform::CanvasGroup* group = _canvasGroup.Get();
    // Without a canvas group nothing dims the cry, so it counts as fully opaque.
    return group != nullptr ? group->Alpha() : 1.0f;
}

float UIAbilityBattleCryWidget::PhraseAlpha() const {
    platform::CanvasGroup* group = _phraseCanvasGroup.Get();
    return group != nullptr ? group->Alpha() : 1.0f;
}

float UIAbilityBattleCryWidget::TotalDuration() const {
    // The slide counts twice, in and out. With the default timings this is 0.35 + 0.2 + 0.5 + 1.0
    // + 0.35 = 2.4.
    return _slideDuration + _phraseFadeDuration + _shakeDuration + _holdDuration + _slideDuration;
}

void UIAbilityBattleCryWidget::OnDisable() {
    // Stopping alone would leave a half-played cry on screen when the component is enabled again,
    // hence the Reset.
    _tween.Kill();
    Reset();
}

void UIAbilityBattleCryWidget::OnDestroy() {
    // The completion callbacks hold this widget's raw address, so the sequence must not outlive
    // it.
    _tween.Kill();
}

void UIAbilityBattleCryWidget::Reset() {
    if (platform::RectTransform* container = _container.Get()) {
        container->SetAnchoredPosition({_slideOffset, 0.0f});
    }
    if (platform::CanvasGroup* phrase = _phraseCanvasGroup.Get()) {
        phrase->SetAlpha(0.0f);
    }
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(0.0f);
    }
}

platform::TweenManager* UIAbilityBattleCryWidget::Tweens() const {
    platform::UiSystem* ui = platform::UiSystem::Of(GetGameObject());
    return ui != nullptr ? &ui->Tweens() : nullptr;
}

}  // namespace brevok::Abilities::UI
