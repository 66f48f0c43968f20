/*
 * Shows one ability's state through two swapped icons, a fill image and a scaled icon node. The
 * Play methods for cooldown, active time and bump set the starting look at once and then add
 * tweens to a sequence the caller passes in, so the caller decides when it runs or stops.
 * SetVisualData has to come first for the battle cry to exist, since it creates the cry that
 * PlayBattleCry starts. Missing images are skipped throughout.
 */
#include "abilities/leader/ui/UIAbilityIndicatorWidget.h"

#include "abilities/leader/AbilityVisualData.h"
#include "abilities/leader/ui/UIAbilityBattleCryWidget.h"
#include "platform/core/Log.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTweens.h"

namespace brevok::Abilities::UI {

void UIAbilityIndicatorWidget::Register(platform::ComponentRegistry& registry,
                                        platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIAbilityIndicatorWidget>(registry, "UIAbilityIndicatorWidget")
        .Field("backImage", &UIAbilityIndicatorWidget::_backImage)
        .Field("lockedBackImage", &UIAbilityIndicatorWidget::_lockedBackImage)
        .Field("ownerColorImage", &UIAbilityIndicatorWidget::_ownerColorImage)
        .Field("progressSlider", &UIAbilityIndicatorWidget::_progressSlider)
        .Field("backImagesTransform", &UIAbilityIndicatorWidget::_backImagesTransform)
        .Field("scaleInMultiplier", &UIAbilityIndicatorWidget::_scaleInMultiplier)
        .Field("scaleOutMultiplier", &UIAbilityIndicatorWidget::_scaleOutMultiplier)
        .Field("scaleStepDuration", &UIAbilityIndicatorWidget::_scaleStepDuration)
        .Field("afterShowViewDelay", &UIAbilityIndicatorWidget::_afterShowViewDelay)
        .Field("battleCryTemplate", &UIAbilityIndicatorWidget::_battleCryTemplate)
        .Field("battleCryContainer", &UIAbilityIndicatorWidget::_battleCryContainer)
        .Field("battleCryScale", &UIAbilityIndicatorWidget::_battleCryScale);
}

void UIAbilityIndicatorWidget::SetVisualData(const AbilityVisualData& visualData, platform::Color ownerColor,
                                             platform::Color frameColor) {
    if (platform::Image* image = _backImage.Get()) {
        image->SetSpriteName(visualData.ActiveIcon);
    }
    if (platform::Image* image = _lockedBackImage.Get()) {
        image->SetSpriteName(visualData.InactiveIcon);
    }
    if (platform::Image* image = _ownerColorImage.Get()) {
        image->SetColor(ownerColor);
    }
    // Made only while there is no live instance, so later calls restyle the same cry instead of
    // adding another. After a failed attempt the reference stays empty, and the next call tries
    // again and logs again.
    if (_battleCryInstance.Get() == nullptr && !_battleCryTemplate.empty()) {
        platform::GameObject* parent = _battleCryContainer.Get();
        platform::UiSystem* ui = platform::UiSystem::Of(GetGameObject());
        platform::GameObject* made =
            parent != nullptr && ui != nullptr ? ui->Instantiate(_battleCryTemplate, *parent) : nullptr;
        auto* cry = made != nullptr ? made->GetComponent<UIAbilityBattleCryWidget>() : nullptr;
        if (cry == nullptr) {
            platform::Log::Warning(
                "UIAbilityIndicatorWidget", "SetVisualData",
                GetGameObject().Path() + ": no battle cry from '" + _battleCryTemplate + "'");
        } else {
            _battleCryInstance = platform::Ref<UIAbilityBattleCryWidget>(cry);
            cry->GetTransform().SetLocalScale(glm::vec2(_battleCryScale));
        }
    }
    if (UIAbilityBattleCryWidget* cry = _battleCryInstance.Get()) {
        cry->SetVisualData(visualData, frameColor);
        // Also stops a cry that was playing with the previous portrait and phrase.
        cry->Hide(false);
    }
}

void UIAbilityIndicatorWidget::SetActive(bool active) {
    GetGameObject().SetActive(active);
}

void UIAbilityIndicatorWidget::ToggleImages(bool isInitialState) {
    if (platform::Image* image = _backImage.Get()) {
        image->SetEnabled(isInitialState);
    }
    if (platform::Image* image = _lockedBackImage.Get()) {
        image->SetEnabled(!isInitialState);
    }
    if (isInitialState) {
        // Only the ready state touches the fill; callers that switch to the locked icon set their
        // own starting fill right after.
        SetFill(1.0f);
    }
}

void UIAbilityIndicatorWidget::PlayCooldownAnimation(platform::Sequence& sequence, float cooldown,
                                                     float progress, bool isAfterShowView,
                                                     std::function<void()> onCooldownFinished) {
    platform::TweenManager* tweens = Tweens();
    ToggleImages(false);
    SetFill(progress);
    // This return also protects the ScaleTo calls below, which use the manager without a check.
    // Nothing is added to the sequence here, so onCooldownFinished does not run.
    if (tweens == nullptr) {
        return;
    }
    if (platform::Image* fill = _progressSlider.Get()) {
        // The tween takes the whole cooldown whatever progress is, so cooldown means the time
        // still left: with progress 0.4 and cooldown 6, the last 0.6 of the fill takes all 6.
        sequence.Append(
            platform::UiTween::Fill(*tweens, *fill, 1.0f, cooldown).SetEase(platform::Ease::Linear));
    } else {
        // Holds the same length without a fill image, so the steps after it keep their places.
        sequence.AppendInterval(cooldown);
    }
    if (isAfterShowView) {
        // Insert takes a time within the sequence, so this bump overlaps the fill instead of
        // following it. With the defaults the icon grows to 1.15 from 0.3 to 0.42 and returns to 1
        // by 0.54.
        sequence.Insert(_afterShowViewDelay, ScaleTo(_scaleInMultiplier, _scaleStepDuration));
        sequence.Insert(_afterShowViewDelay + _scaleStepDuration, ScaleTo(1.0f, _scaleStepDuration));
    }
    // The sequence belongs to the caller and may outlive this indicator, so the callback checks a
    // reference before swapping icons. The finished step still runs when the indicator is gone.
    platform::Ref<UIAbilityIndicatorWidget> self(*this);
    sequence.InsertCallback(cooldown, [self, finished = std::move(onCooldownFinished)] {
        if (UIAbilityIndicatorWidget* indicator = self.Get()) {
            indicator->ToggleImages(true);
        }
        if (finished) {
            finished();
        }
    });
    // Starts at the same moment as the callback, and the Append after it follows its end: with
    // cooldown 10 and the default step, the icon grows from 10 to 10.12 and settles by 10.24.
    sequence.Insert(cooldown, ScaleTo(_scaleInMultiplier, _scaleStepDuration));
    sequence.Append(ScaleTo(1.0f, _scaleStepDuration));
}

void UIAbilityIndicatorWidget::PlayReverseCooldownAnimation(platform::Sequence& sequence, float duration) {
    ToggleImages(false);
    SetFill(1.0f);
    platform::TweenManager* tweens = Tweens();
    platform::Image* fill = _progressSlider.Get();
    // With either part missing nothing is added, not even a wait, so the caller's sequence gets no
    // length from this call.
    if (tweens != nullptr && fill != nullptr) {
        sequence.Append(
            platform::UiTween::Fill(*tweens, *fill, 0.0f, duration).SetEase(platform::Ease::Linear));
    }
}

void UIAbilityIndicatorWidget::PlayBumpAnimation(platform::Sequence& sequence) {
    ToggleImages(true);
    if (Tweens() == nullptr) {
        return;
    }
    // With the defaults the icon goes to 0.9, then 1.15, then 1, in three steps of 0.12, or 0.36
    // in all. The last step matters because the scale is absolute and would otherwise stay
    // enlarged.
    sequence.Append(ScaleTo(_scaleOutMultiplier, _scaleStepDuration));
    sequence.Append(ScaleTo(_scaleInMultiplier, _scaleStepDuration));
    sequence.Append(ScaleTo(1.0f, _scaleStepDuration));
}

void UIAbilityIndicatorWidget::PlayBattleCry() {
    if (UIAbilityBattleCryWidget* cry = _battleCryInstance.Get()) {
        cry->Play();
    }
}

platform::TweenManager* UIAbilityIndicatorWidget::Tweens() const {
    platform::UiSystem* ui = platform::UiSystem::Of(GetGameObject());
    return ui != nullptr ? &ui->Tweens() : nullptr;
}

float UIAbilityIndicatorWidget::FillAmount() const {
    platform::Image* fill = _progressSlider.Get();
    return fill != nullptr ? fill->FillAmount() : 0.0f;
}

bool UIAbilityIndicatorWidget::ShowsReadyImages() const {
    platform::Image* back = _backImage.Get();
    platform::Image* locked = _lockedBackImage.Get();
    // A missing icon cannot contradict the ready state, so with neither icon bound the answer is
    // true.
    return (back == nullptr || back->IsEnabled()) && (locked == nullptr || !locked->IsEnabled());
}

float UIAbilityIndicatorWidget::IconScale() const {
    platform::GameObject* icons = _backImagesTransform.Get();
    // ScaleTo sets both axes to the same value, so x alone stands for the scale.
    return icons != nullptr ? icons->GetTransform().LocalScale().x : 1.0f;
}

void UIAbilityIndicatorWidget::OnDestroy() {
    if (platform::TweenManager* tweens = Tweens()) {
        // Stops what is tagged with this widget. None of the methods here set that tag on the
        // sequences they fill, so this relies on the sequences' owner doing it.
        tweens->Kill(this);
    }
}

void UIAbilityIndicatorWidget::SetFill(float amount) {
    if (platform::Image* fill = _progressSlider.Get()) {
        fill->SetFillAmount(amount);
    }
}

platform::Tween UIAbilityIndicatorWidget::ScaleTo(float multiplier, float duration) {
    // Precondition: Tweens() is not null. The Play methods that call this check it first.
    platform::TweenManager& tweens = *Tweens();
    platform::GameObject* icons = _backImagesTransform.Get();
    if (icons == nullptr) {
        // An empty tween of the same duration stands in for the missing node, so the sequence's
        // timing does not change.
        return tweens.To([] { return 0.0f; }, [](float) {}, 0.0f, duration);
    }
    return platform::UiTween::Scale(tweens, icons->GetTransform(), glm::vec2(multiplier), duration);
}

}  // namespace brevok::Abilities::UI
