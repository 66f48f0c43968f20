/*
 * Drives the tutorial layer's back fade and passes hole and animator requests on to the highlight
 * element. Fades are delayed sequences tagged with this view; the tag lets a new fade or the
 * view's destruction find and end the previous one. Fading needs Construct to have supplied the UI
 * system, whereas Show and Hide work without it. References are checked at each use, so an absent
 * part turns its calls into no-ops.
 */
#include "menu/tutorials/view/UITutorialView.h"

#include "menu/tutorials/view/UITutorialClickBlocker.h"
#include "menu/tutorials/view/UITutorialHighlightElement.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/View.h"

namespace Dravik::Tutorials {

void UITutorialView::Register(platform::ComponentRegistry& registry,
                              platform::di::ComponentInjectors& injectors) {
    injectors.Register<UITutorialView>(registry, "UITutorialView")
        .Field("view", &UITutorialView::_view)
        .Field("highlightElement", &UITutorialView::_highlightElement)
        .Field("fadeCanvasGroup", &UITutorialView::_fadeCanvasGroup)
        .Field("clickBlocker", &UITutorialView::_clickBlocker);
}

void UITutorialView::Construct(platform::UiSystem& ui) {
    _ui = &ui;
}

void UITutorialView::Show() {
    // Starts transparent because the back layer may still hold the alpha of an earlier tutorial; a
    // step that wants the fade brings it in itself.
    if (platform::CanvasGroup* fade = _fadeCanvasGroup.Get()) {
        fade->SetAlpha(0.0f);
    }
    if (platform::View* view = _view.Get()) {
        view->Show();
    }
}

void UITutorialView::Hide() {
    if (platform::View* view = _view.Get()) {
        view->Hide();
    }
}

void UITutorialView::ShowBackFade(float delay, float duration) {
    platform::CanvasGroup* fade = _fadeCanvasGroup.Get();
    if (fade == nullptr || _ui == nullptr) {
        return;
    }
    platform::TweenManager& tweens = _ui->Tweens();
    // Completing a running fade first, so the new one always starts from transparent.
    tweens.Kill(this, true);
    fade->SetAlpha(0.0f);
    platform::Sequence sequence = tweens.NewSequence();
    // With delay 0.5 and duration 0.3, alpha stays at 0 for 0.5 s and reaches 1 at 0.8 s.
    sequence.AppendInterval(delay).Append(FadeTo(1.0f, duration));
    // The target tag is what Kill(this) matches; without it, a later fade would run alongside this
    // one and both would write the alpha.
    sequence.SetTarget(this).SetUpdate(true);
}

void UITutorialView::HideBackFade(float delay, float duration) {
    platform::CanvasGroup* fade = _fadeCanvasGroup.Get();
    if (fade == nullptr || _ui == nullptr) {
        return;
    }
    platform::TweenManager& tweens = _ui->Tweens();
    // Completing rather than just stopping makes an unfinished ShowBackFade jump to 1, so the
    // layer fades out from fully shown even if the step ended during the show delay.
    tweens.Kill(this, true);
    platform::Sequence sequence = tweens.NewSequence();
    sequence.AppendInterval(delay).Append(FadeTo(0.0f, duration));
    sequence.SetTarget(this).SetUpdate(true);
}

platform::Tween UITutorialView::FadeTo(float to, float duration) {
    // Captures only the view, so a fade allocates nothing.
    return _ui->Tweens().To(
        [this] {
            // The canvas group is resolved on each read and write, so it may disappear in the
            // middle of a fade without the tween touching a dead object.
            platform::CanvasGroup* fade = _fadeCanvasGroup.Get();
            return fade != nullptr ? fade->Alpha() : 0.0f;
        },
        [this](float alpha) {
            if (platform::CanvasGroup* fade = _fadeCanvasGroup.Get()) {
                fade->SetAlpha(alpha);
            }
        },
        to, duration);
}

void UITutorialView::HighlightElementFor(const std::string& id, const HighlightData& highlightData) {
    if (UITutorialHighlightElement* element = _highlightElement.Get()) {
        element->ShowHole(id, highlightData);
    }
}

void UITutorialView::FadeElementFor(const std::string& id) {
    if (UITutorialHighlightElement* element = _highlightElement.Get()) {
        element->HideHole(id);
    }
}

void UITutorialView::ShowAnimationFor(const std::string& id, const HighlightData& highlightData,
                                      const std::vector<ETutorialAnimationId>* animationIds) {
    if (UITutorialHighlightElement* element = _highlightElement.Get()) {
        element->ShowAnimation(id, highlightData, animationIds);
    }
}

void UITutorialView::HideAnimationFor(const std::string& id) {
    if (UITutorialHighlightElement* element = _highlightElement.Get()) {
        element->RemoveElementAnimator(id);
    }
}

void UITutorialView::OnDestroy() {
    if (_ui != nullptr) {
        // The fade's callbacks capture this view, so its tweens have to end before the view's
        // memory goes.
        _ui->Tweens().Kill(this);
    }
}

}  // namespace Dravik::Tutorials
