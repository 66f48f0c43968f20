/*
 * Plays the no-ads offer's entrance in two steps: show start puts the content into its starting
 * state, and show finish creates the tweens that lead out of it. The tweens and the button's
 * sequence all carry this widget as their id, so one Kill stops them at a new show or on
 * destruction. The resting place read in Awake is both the reset position and the target of the
 * move, so repeated shows do not drift. Without a UiSystem nothing is animated and the content
 * stays in its starting state.
 */
#include "offers/ui/UINoAdsOfferAnimatorWidget.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTweens.h"

namespace brevok::OfferSystem::UI {

void UINoAdsOfferAnimatorWidget::Register(platform::ComponentRegistry& registry) {
    using W = UINoAdsOfferAnimatorWidget;
    registry.Register<W>("UINoAdsOfferAnimatorWidget")
        .Field("commonAnimationDuration", &W::_commonAnimationDuration)
        .Field("commonOvershoot", &W::_commonOvershoot)
        .Field("useNoAdsItem", &W::_useNoAdsItem)
        .Field("noAdsItemTransform", &W::_noAdsItemTransform)
        .Field("noAdsItemCanvasGroup", &W::_noAdsItemCanvasGroup)
        .Field("noAdsMoveDistance", &W::_noAdsMoveDistance)
        .Field("noAdsAnimationStartScale", &W::_noAdsAnimationStartScale)
        .Field("offerItemsTransforms", &W::_offerItemsTransforms)
        .Field("offerItemsCanvasGroups", &W::_offerItemsCanvasGroups)
        .Field("offerItemsAnimationStartScale", &W::_offerItemsAnimationStartScale)
        .Field("offerItemsAnimationDelay", &W::_offerItemsAnimationDelay)
        .Field("useSequentialAnimation", &W::_useSequentialAnimation)
        .Field("sequentialAnimationDelay", &W::_sequentialAnimationDelay)
        .Field("noAdsBuyButton", &W::_noAdsBuyButton);
}

// Read once and not at each show, since a later reading could take a half-finished move for the
// resting place.
void UINoAdsOfferAnimatorWidget::Awake() {
    if (platform::GameObject* item = _noAdsItemTransform.Get()) {
        _noAdsItemStartPosition = item->GetTransform().LocalPosition();
    }
}

// With sequential animation on, a delay of 0.2 and a step of 0.1, item 3 starts at 0.2 + 0.1 x 3 =
// 0.5; with it off, every item starts at 0.2.
float UINoAdsOfferAnimatorWidget::ItemStartDelay(int index) const {
    const float k = _useSequentialAnimation ? 1.0f : 0.0f;
    return _offerItemsAnimationDelay + k * _sequentialAnimationDelay * static_cast<float>(index);
}

// With a duration of 0.3, a step of 0.1, sequential animation on and 4 canvas groups this gives
// 0.6 + 0.4 = 1.0. The length of the transforms list plays no part.
float UINoAdsOfferAnimatorWidget::BuyButtonDelay() const {
    const float k = _useSequentialAnimation ? 1.0f : 0.0f;
    return 2.0f * _commonAnimationDuration +
           k * _sequentialAnimationDelay * static_cast<float>(_offerItemsCanvasGroups.size());
}

void UINoAdsOfferAnimatorWidget::OnShowStarted() {
    // Tweens left from an earlier show would write over the values set below, and its sequence
    // could bring the buy button back too early.
    if (platform::TweenManager* tweens = Tweens()) {
        tweens->Kill(this);
    }
    if (_useNoAdsItem) {
        if (platform::GameObject* item = _noAdsItemTransform.Get()) {
            item->GetTransform().SetLocalPosition(_noAdsItemStartPosition);
            item->GetTransform().SetLocalScale({1.0f, 1.0f});
        }
        if (platform::CanvasGroup* group = _noAdsItemCanvasGroup.Get()) {
            group->SetAlpha(0.0f);
        }
    }
    for (const auto& ref : _offerItemsCanvasGroups) {
        if (platform::CanvasGroup* group = ref.Get()) {
            group->SetAlpha(0.0f);
        }
    }
    for (const auto& ref : _offerItemsTransforms) {
        if (platform::GameObject* item = ref.Get()) {
            item->GetTransform().SetLocalScale({_offerItemsAnimationStartScale, _offerItemsAnimationStartScale});
        }
    }
    if (platform::GameObject* button = _noAdsBuyButton.Get()) {
        button->SetActive(false);
    }
}

void UINoAdsOfferAnimatorWidget::OnShowFinished() {
    platform::TweenManager* tweens = Tweens();
    if (tweens == nullptr) {
        return;
    }
    if (_useNoAdsItem) {
        AnimateNoAdsItem(*tweens);
    }
    AnimateOfferItems(*tweens);
    // The callback keeps its own reference and resolves it only when it runs, so a button that has
    // gone during the wait is skipped.
    const platform::Ref<platform::GameObject> button = _noAdsBuyButton;
    tweens->NewSequence()
        .AppendInterval(BuyButtonDelay())
        .AppendCallback([button] {
            if (platform::GameObject* object = button.Get()) {
                object->SetActive(true);
            }
        })
        .SetId(this);
}

void UINoAdsOfferAnimatorWidget::AnimateNoAdsItem(platform::TweenManager& tweens) {
    platform::GameObject* item = _noAdsItemTransform.Get();
    if (item != nullptr) {
        platform::Transform& transform = item->GetTransform();
        // Counts on show start having put the item at its resting place, as the distance is added
        // to wherever it stands now. With the default (0, -200) a resting place of (10, 50) gives
        // a start at (10, -150).
        transform.SetLocalPosition(transform.LocalPosition() + _noAdsMoveDistance);
        transform.SetLocalScale({_noAdsAnimationStartScale, _noAdsAnimationStartScale});
        platform::Transform* moved = &transform;
        tweens
            .To([moved] { return moved->LocalPosition(); },
                [moved](glm::vec2 value) { moved->SetLocalPosition(value); }, _noAdsItemStartPosition,
                _commonAnimationDuration)
            .SetEase(platform::Ease::Linear)
            .SetId(this);
        // Out-back grows past full size before settling on it; the overshoot sets how far.
        platform::UiTween::Scale(tweens, transform, {1.0f, 1.0f}, _commonAnimationDuration)
            .SetEase(platform::Ease::OutBack, _commonOvershoot)
            .SetId(this);
    }
    // Handled apart from the transform, so the item can fade in even when no transform is set, and
    // the other way round.
    if (platform::CanvasGroup* group = _noAdsItemCanvasGroup.Get()) {
        platform::UiTween::Fade(tweens, *group, 1.0f, _commonAnimationDuration)
            .SetEase(platform::Ease::Linear)
            .SetId(this);
    }
}

void UINoAdsOfferAnimatorWidget::AnimateOfferItems(platform::TweenManager& tweens) {
    // The canvas groups and the transforms are separate lists joined only by index: entry i of
    // both starts at the same moment, so they need the same order. An empty entry keeps its turn
    // and does not move later items forward.
    for (std::size_t i = 0; i < _offerItemsCanvasGroups.size(); ++i) {
        if (platform::CanvasGroup* group = _offerItemsCanvasGroups[i].Get()) {
            platform::UiTween::Fade(tweens, *group, 1.0f, _commonAnimationDuration)
                .SetDelay(ItemStartDelay(static_cast<int>(i)))
                .SetId(this);
        }
    }
    for (std::size_t i = 0; i < _offerItemsTransforms.size(); ++i) {
        if (platform::GameObject* item = _offerItemsTransforms[i].Get()) {
            platform::UiTween::Scale(tweens, item->GetTransform(), {1.0f, 1.0f}, _commonAnimationDuration)
                .SetEase(platform::Ease::OutBack, _commonOvershoot)
                .SetDelay(ItemStartDelay(static_cast<int>(i)))
                .SetId(this);
        }
    }
}

void UINoAdsOfferAnimatorWidget::OnDestroy() {
    // The tweens act on other objects and could run on after this widget is gone.
    if (platform::TweenManager* tweens = Tweens()) {
        tweens->Kill(this);
    }
}

// Looked up at each call and not kept; null when there is no UiSystem, which callers have to
// check.
platform::TweenManager* UINoAdsOfferAnimatorWidget::Tweens() const {
    platform::UiSystem* ui = platform::UiSystem::Of(GetGameObject());
    return ui != nullptr ? &ui->Tweens() : nullptr;
}

}  // namespace brevok::OfferSystem::UI
