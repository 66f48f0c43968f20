/*
 * Shows one tooltip bubble at a time and reuses bubbles through a pool. ShowTooltip ends the
 * running sequence, takes a bubble, fills and places it, then plays a timed sequence whose
 * completion calls HideTooltip. HideTooltip returns the bubble to _pool and kills that sequence if
 * it still runs. The two can trigger each other, and _killing breaks that circle.
 */
#include "menu/ui_kit/UITooltipView.h"

#include "menu/ui_kit/UITooltipWidget.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTweens.h"

namespace Dravik::Tooltips {

void UITooltipView::Register(platform::ComponentRegistry& registry,
                             platform::di::ComponentInjectors& injectors) {
    injectors.Register<UITooltipView>(registry, "UITooltipView");
}

void UITooltipView::Construct(TooltipsConfig& config, TooltipSystem& tooltipSystem, platform::UiSystem& ui) {
    _config = &config;
    _tooltipSystem = &tooltipSystem;
    _ui = &ui;
    // Registered last, when the pointers ShowTooltip needs are already set.
    tooltipSystem.SetView(this);
}

// Gives the horizontal move that keeps the margin. With margin 50 and width 1000, edges 20 and 220
// give +30; edges 800 and 980 leave 20 on the right and give -30. The left side is tested first,
// so a bubble too wide for both margins lines up with the left one.
float UITooltipView::ClampShift(float left, float right, float margin, float screenWidth) {
    if (margin > left) {
        return margin - left;
    }
    if (margin > screenWidth - right) {
        return -(margin - (screenWidth - right));
    }
    return 0.0f;
}

// Pooled references that no longer resolve are discarded on the way. The result is null if the
// template cannot be made or lacks a UITooltipWidget.
UITooltipWidget* UITooltipView::TakeWidget() {
    while (!_pool.empty()) {
        UITooltipWidget* widget = _pool.back().Get();
        _pool.pop_back();
        if (widget != nullptr) {
            return widget;
        }
    }
    platform::GameObject* made = _ui->Instantiate(_config->TooltipTemplate(), GetGameObject());
    return made != nullptr ? made->GetComponent<UITooltipWidget>() : nullptr;
}

void UITooltipView::ShowTooltip(const TooltipParams& params, const std::vector<TooltipData>& datas) {
    if (_ui == nullptr || _config == nullptr) {
        return;
    }
    platform::TweenManager& tweens = _ui->Tweens();
    // Completing the old sequence hides the old bubble.
    _killing = true;
    // This must come before TakeWidget: the old sequence's callback deactivates its bubble, which
    // may be the very one taken from the pool next.
    tweens.Kill(this, true);
    _killing = false;
    HideTooltip();

    UITooltipWidget* widget = TakeWidget();
    if (widget == nullptr) {
        return;
    }
    widget->GetGameObject().SetActive(true);
    widget->SetData(datas, *_ui, _config->EntryTemplate());

    platform::RectTransform& rect = widget->Rect();
    platform::RectTransform* target = params.ButtonRectTransform();
    const glm::vec2 targetCenter = target != nullptr ? target->WorldRect().Center() : glm::vec2(0.0f);
    // The bubble is centred on the target before its corners are read, as the shift depends on
    // where its edges fall there.
    rect.SetPosition(targetCenter);
    const auto corners = rect.WorldCorners();
    const float shift =
        ClampShift(corners[0].x, corners[2].x, params.ScreenBorderMargin(), _ui->ScreenSize().x);
    if (shift != 0.0f) {
        rect.SetPosition(rect.WorldRect().Center() + glm::vec2(shift, 0.0f));
    }
    // The arrow keeps pointing at the target, in the bubble's own units.
    const float unitsPerPixel =
        rect.WorldRect().size.x > 0.0f ? rect.Size().x / rect.WorldRect().size.x : 1.0f;
    // If the bubble moved 30 pixels right and spans 200 units over 400 pixels, the arrow offset is
    // -30 x 0.5 = -15 units.
    widget->SetArrowImageOffset((targetCenter.x - rect.WorldRect().Center().x) * unitsPerPixel);

    platform::Sequence sequence = tweens.NewSequence();
    // The target is the key by which Kill(this, ...) finds this sequence.
    sequence.SetTarget(this);
    sequence.SetUpdate(true);
    platform::CanvasGroup* body = widget->Body();
    if (body != nullptr) {
        body->SetAlpha(0.0f);
        platform::RectTransform& bodyRect = platform::RectTransform::Of(body->GetGameObject());
        bodyRect.SetAnchoredPosition(widget->TooltipStartPosition());
        sequence.Insert(
            params.ShowDelay(),
            platform::UiTween::AnchorPos(tweens, bodyRect, params.TargetPosition(), params.StepDuration()));
        sequence.Insert(params.ShowDelay(),
                        platform::UiTween::Fade(tweens, *body, 1.0f, params.StepDuration()));
        // Insert times count from the start of the sequence. With step 0.2, show delay 0 and hide
        // delay 1, the bubble fades in until 0.2, fades out from 1 to 1.2 and is deactivated at
        // 1.4.
        sequence.Insert(params.HideDelay(),
                        platform::UiTween::Fade(tweens, *body, 0.0f, params.StepDuration()));
    }
    platform::Ref<UITooltipWidget> shown(widget);
    sequence.InsertCallback(2.0f * params.StepDuration() + params.HideDelay(), [shown] {
        if (UITooltipWidget* bubble = shown.Get()) {
            bubble->GetGameObject().SetActive(false);
        }
    });
    sequence.OnComplete([this] {
        // Completion may come by itself or inside a Kill that has already set the flag, so the
        // earlier value is put back instead of false.
        const bool killing = _killing;
        _killing = true;
        HideTooltip();
        _killing = killing;
    });
    _currentTooltip = shown;
    sequence.Play();
}

void UITooltipView::HideTooltip() {
    if (UITooltipWidget* widget = _currentTooltip.Get()) {
        widget->GetGameObject().SetActive(false);
        _pool.push_back(_currentTooltip);
    }
    // Emptied before the kill below, whose completion calls HideTooltip again; otherwise the same
    // bubble would enter the pool twice.
    _currentTooltip = {};
    // The sequence's own completion (or a kill under way) must not kill it again.
    if (_ui != nullptr && !_killing) {
        _killing = true;
        _ui->Tweens().Kill(this, true);
        _killing = false;
    }
}

void UITooltipView::OnDestroy() {
    if (_ui != nullptr) {
        // Killed without completing, so OnComplete does not run on a view being destroyed.
        _ui->Tweens().Kill(this, false);
    }
    // Another view may have registered since, and its entry must stay.
    if (_tooltipSystem != nullptr && _tooltipSystem->View() == this) {
        _tooltipSystem->SetView(nullptr);
    }
}

}  // namespace Dravik::Tooltips
