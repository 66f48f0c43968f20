/*
 * Runs one endless tween sequence per enabled widget. OnEnable calls StartLoop, which finds the
 * nodes, measures both widths, lets PassFor turn them into distance and times, and builds the
 * sequence; OnDisable kills it. The widths are read only there, so a text changed while scrolling
 * keeps the old distance until the widget is enabled again.
 */
#include "menu/ui_kit/UIScrollTextAnimWidget.h"

#include <algorithm>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTweens.h"

namespace brevok::UIKit {

void UIScrollTextAnimWidget::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIScrollTextAnimWidget>("UIScrollTextAnimWidget")
        .Field("text", &UIScrollTextAnimWidget::_text)
        .Field("container", &UIScrollTextAnimWidget::_containerRectTransform)
        .Field("scrollSpeed", &UIScrollTextAnimWidget::_scrollSpeed)
        .Field("pauseFactor", &UIScrollTextAnimWidget::_pauseFactor)
        .Field("minPause", &UIScrollTextAnimWidget::_minPause)
        .Field("maxPause", &UIScrollTextAnimWidget::_maxPause);
}

// With a text 200 wide, a container 400 wide and speed 120, the distance is 100 + 200 = 300, the
// duration 600 / 120 = 5 s and the pause 5 x 0.3 = 1.5 s. A speed of zero or less gives duration
// 0, and so a pause of 0 raised to _minPause. _minPause must not exceed _maxPause, as std::clamp
// requires.
UIScrollTextAnimWidget::Pass UIScrollTextAnimWidget::PassFor(float textWidth, float containerWidth) const {
    Pass pass;
    pass.Distance = textWidth / 2.0f + containerWidth / 2.0f;
    pass.Duration = _scrollSpeed > 0.0f ? 2.0f * pass.Distance / _scrollSpeed : 0.0f;
    pass.Pause = std::clamp(pass.Duration * _pauseFactor, _minPause, _maxPause);
    return pass;
}

void UIScrollTextAnimWidget::OnEnable() {
    StartLoop();
}

void UIScrollTextAnimWidget::OnDisable() {
    _sequence.Kill();
}

void UIScrollTextAnimWidget::StartLoop() {
    // The handle is overwritten below, so the previous loop has to be killed while it can still be
    // reached.
    _sequence.Kill();
    platform::UiSystem* ui = platform::UiSystem::Of(GetGameObject());
    platform::GameObject* textNode = GetGameObject().Find(_text);
    platform::GameObject* containerNode =
        _containerRectTransform.empty() ? &GetGameObject() : GetGameObject().Find(_containerRectTransform);
    platform::Text* text = textNode != nullptr ? textNode->GetComponent<platform::Text>() : nullptr;
    if (ui == nullptr || text == nullptr || containerNode == nullptr) {
        return;
    }
    platform::RectTransform& textRect = text->GetRectTransform();
    const float textWidth = text->GetLayoutSizes(platform::RectAxis::Horizontal).preferred;
    const Pass pass = PassFor(textWidth, platform::RectTransform::Of(*containerNode).Size().x);
    const float y = textRect.AnchoredPosition().y;
    textRect.SetAnchoredPosition({pass.Distance, y});
    platform::TweenManager& tweens = ui->Tweens();
    _sequence = tweens.NewSequence();
    // The text travels from +distance to -distance, twice the distance in all, which is why
    // PassFor doubles it for the duration. The pause comes last, with the text already out of
    // view.
    _sequence
        .Append(platform::UiTween::AnchorPos(tweens, textRect, {-pass.Distance, y}, pass.Duration)
                    .SetEase(platform::Ease::Linear))
        .AppendInterval(pass.Pause);
    _sequence.SetLoops(-1, platform::LoopType::Restart).SetTarget(this);
}

}  // namespace brevok::UIKit
