/*
 * Moves a vertical scroll view so that a given card sits in the middle of its viewport. ScrollTo
 * works out a normalized target and stores the scroll's state, and Update advances it each frame
 * by scaled time until it arrives. The speed can change midway, and a new ScrollTo or a reset
 * replaces the running scroll. Without a ScrollView on the object, no scroll is started.
 */
#include "economy/rewards/ui/UIRewardsScrollView.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/Ease.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"

namespace project::Rewards {

void UIRewardsScrollView::Register(platform::ComponentRegistry& registry,
                                   platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIRewardsScrollView>(registry, "UIRewardsScrollView");
}

void UIRewardsScrollView::Construct() {
    _scrollRect = platform::Ref<platform::ScrollView>(GetGameObject().GetComponent<platform::ScrollView>());
}

void UIRewardsScrollView::ResetPosition() {
    // The running scroll is stopped first; otherwise the next Update would overwrite the start
    // position.
    KillScroll();
    if (platform::ScrollView* scroll = _scrollRect.Get()) {
        scroll->StopMovement();
        scroll->SetNormalizedPosition({scroll->NormalizedPosition().x, START_NORMALIZED_POSITION});
    }
}

void UIRewardsScrollView::ScrollTo(const platform::RectTransform& card, float duration, float speed) {
    KillScroll();
    platform::ScrollView* scroll = _scrollRect.Get();
    platform::RectTransform* content = scroll != nullptr ? scroll->Content() : nullptr;
    if (content == nullptr) {
        return;
    }
    const float viewportHeight = scroll->Viewport().Size().y;
    const platform::Rect contentRect = content->GetRect();
    const float scrollable = contentRect.size.y - viewportHeight;
    // Content that fits the viewport has nowhere to scroll, and this also keeps the division below
    // away from zero.
    if (scrollable <= 0.0f) {
        return;
    }
    const float y = content->GetTransform().InverseTransformPoint(card.WorldRect().Center()).y;
    // Starting from the present position lets a scroll that interrupts another go on without a
    // jump.
    _from = scroll->NormalizedPosition().y;
    // Puts the card's centre at half the viewport height; 0 is the content's min.y end and 1 the
    // other. With content from -1000 to 0, a viewport of 400 and a card at -300, it is (-300 +
    // 1000 - 200) / 600, about 0.83. A card at -900 gives about -0.17 and is clamped to 0, so
    // cards near an end are not centred.
    _to = std::clamp((y - contentRect.min.y - viewportHeight * 0.5f) / scrollable, 0.0f, 1.0f);
    _duration = duration;
    _elapsed = 0.0f;
    _speed = speed;
    _scrolling = true;
    // Without a duration the jump happens within this call instead of a frame later.
    if (_duration <= 0.0f) {
        Update();
    }
}

void UIRewardsScrollView::SetAnimationSpeed(float speed) {
    // Only time still to come is scaled; _elapsed is kept, so the position does not jump.
    _speed = speed;
}

void UIRewardsScrollView::SetManualScrollEnabled(bool enabled) {
    if (platform::ScrollView* scroll = _scrollRect.Get()) {
        scroll->SetDragEnabled(enabled);
    }
}

void UIRewardsScrollView::Update() {
    platform::ScrollView* scroll = _scrollRect.Get();
    if (!_scrolling || scroll == nullptr) {
        return;
    }
    _elapsed += GetScene().Manager().Loop().GetClock().DeltaTime() * _speed;
    const float t = _duration <= 0.0f ? 1.0f : std::min(_elapsed / _duration, 1.0f);
    // OutQuad starts fast and slows down: halfway in time it is at 0.75, so a scroll from 1 to 0.4
    // then stands at 0.55.
    const float eased = platform::EaseValue(platform::Ease::OutQuad, t);
    scroll->SetNormalizedPosition({scroll->NormalizedPosition().x, _from + (_to - _from) * eased});
    if (t >= 1.0f) {
        _scrolling = false;
    }
}

}  // namespace project::Rewards
