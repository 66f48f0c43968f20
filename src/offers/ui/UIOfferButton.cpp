/*
 * Runs one offer button from model to tap. Show stores the model, gives it to the child widgets
 * and plays one tween sequence whose last step tells them the show has finished; OnClicked passes
 * the stored model to the popup controller. Show and the tap share that model, so Show has to come
 * before a tap can open the right offer.
 */
#include "offers/ui/UIOfferButton.h"

#include "offers/system/OffersPopupController.h"
#include "offers/ui/BaseUIOfferWidget.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTweens.h"

namespace brevok::OfferSystem::UI {

void UIOfferButton::Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIOfferButton>(registry, "UIOfferButton").Field("showDuration", &UIOfferButton::_showDuration);
}

void UIOfferButton::Construct(OffersPopupController& popups) {
    _popups = &popups;
    FindParts();
}

// Called from both Construct and Show, whichever comes first. The flag keeps the click from being
// subscribed twice, which would make one tap call OnClicked twice. Widgets added under the object
// after the first call are not picked up.
void UIOfferButton::FindParts() {
    if (_hasParts) {
        return;
    }
    _hasParts = true;
    platform::GameObject& root = GetGameObject();
    _canvasGroup = platform::Ref<platform::CanvasGroup>(root.GetComponent<platform::CanvasGroup>());
    _offerWidgets = root.GetComponentsInChildren<BaseUIOfferWidget>(true);
    if (platform::Button* button = root.GetComponent<platform::Button>()) {
        _button = platform::Ref<platform::Button>(button);
        _clicked = button->Clicked.Subscribe([this] { OnClicked(); });
    }
}

void UIOfferButton::Show(const OfferUIModel& model) {
    FindParts();
    _model = model;
    for (BaseUIOfferWidget* widget : _offerWidgets) {
        widget->Setup(model);
    }
    // A second loop, so that every widget already holds its model when the first one starts.
    for (BaseUIOfferWidget* widget : _offerWidgets) {
        widget->OnShowStarted();
    }
    PlayShowAnimation();
}

void UIOfferButton::OnClicked() {
    if (_popups != nullptr) {
        _popups->Show(_model, Placement, nullptr);
    }
}

void UIOfferButton::PlayShowAnimation() {
    platform::Transform& transform = GetGameObject().GetTransform();
    platform::CanvasGroup* group = _canvasGroup.Get();
    if (group != nullptr) {
        group->SetAlpha(0.0f);
    }
    transform.SetLocalScale({0.0f, 0.0f});
    auto finished = [this] {
        for (BaseUIOfferWidget* widget : _offerWidgets) {
            widget->OnShowFinished();
        }
    };
    // With no UI system there is no tween manager, so the button jumps to its final look and the
    // widgets hear the finish within the same call.
    platform::UiSystem* ui = platform::UiSystem::Of(GetGameObject());
    if (ui == nullptr) {
        if (group != nullptr) {
            group->SetAlpha(1.0f);
        }
        transform.SetLocalScale({1.0f, 1.0f});
        finished();
        return;
    }
    platform::TweenManager& tweens = ui->Tweens();
    // A repeated Show replaces the running sequence, so two never drive the same scale and alpha.
    _showSequence.Kill();
    _showSequence = tweens.NewSequence();
    _showSequence.Append(
        platform::UiTween::Scale(tweens, transform, {1.0f, 1.0f}, _showDuration).SetEase(platform::Ease::OutBack));
    if (group != nullptr) {
        // Join runs the fade beside the scale, so the callback comes after one duration, 0.3 s by
        // default, not two.
        _showSequence.Join(platform::UiTween::Fade(tweens, *group, 1.0f, _showDuration));
    }
    _showSequence.AppendCallback(std::move(finished));
    _showSequence.SetTarget(this);
}

void UIOfferButton::OnDestroy() {
    // The sequence's callback uses this object and its widgets, so it is stopped before anything
    // else is taken down.
    _showSequence.Kill();
    if (platform::Button* button = _button.Get(); button != nullptr && _clicked != 0) {
        button->Clicked.Unsubscribe(_clicked);
    }
    _clicked = 0;
    for (BaseUIOfferWidget* widget : _offerWidgets) {
        widget->OnHideStarted();
    }
    for (BaseUIOfferWidget* widget : _offerWidgets) {
        widget->OnHideFinished();
    }
}

}  // namespace brevok::OfferSystem::UI
