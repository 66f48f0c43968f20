/*
 * Fades a counter in and out through a CanvasGroup and passes on clicks of its plus button.
 * Construct finds or creates the parts; until then Show and Hide return without effect. Both end
 * in SetState, directly or when the fade completes, and share _tween, so a new call kills the fade
 * of the previous one.
 */
#include "economy/currencies/ui/UICurrencyView.h"

#include "economy/currencies/ui/UICurrencyUpdater.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"

namespace Quenby::Currencies {

void UICurrencyView::Register(platform::ComponentRegistry& registry,
                              platform::di::ComponentInjectors& injectors) {
    injectors.Register<UICurrencyView>(registry, "UICurrencyView");
}

void UICurrencyView::Construct(platform::TweenManager& tweens) {
    _tweens = &tweens;
    platform::GameObject& root = GetGameObject();
    platform::CanvasGroup* group = root.GetComponent<platform::CanvasGroup>();
    if (group == nullptr) {
        group = &root.AddComponent<platform::CanvasGroup>();
    }
    _canvasGroup = platform::Ref<platform::CanvasGroup>(group);
    if (platform::GameObject* plus = root.Find("plus")) {
        if (platform::Button* button = plus->GetComponent<platform::Button>()) {
            _plus = platform::Ref<platform::Button>(button);
            // The id is read at click time, so listeners get the updater's id of that moment, or
            // an empty one without an updater.
            _clicked = button->Clicked.Subscribe([this] { CurrencyButtonClicked.Invoke(CurrencyId()); });
        }
    }
}

std::string UICurrencyView::CurrencyId() const {
    UICurrencyUpdater* updater = Updater();
    return updater != nullptr ? updater->CurrencyId() : std::string();
}

UICurrencyUpdater* UICurrencyView::Updater() const {
    return GetGameObject().GetComponent<UICurrencyUpdater>();
}

void UICurrencyView::Show(bool animated, bool interactable) {
    _tween.Kill();
    platform::CanvasGroup* group = _canvasGroup.Get();
    if (group == nullptr) {
        return;
    }
    if (!animated) {
        SetState(true, interactable);
        return;
    }
    // Input waits for the fade to complete, so this call does not open a half-visible counter to
    // clicks.
    _tween = platform::UiTween::Fade(*_tweens, *group, 1.0f, 0.25f)
                 .SetUpdate(true)
                 .OnComplete([this, interactable] { SetState(true, interactable); });
}

void UICurrencyView::Hide(bool animated, bool interactable) {
    _tween.Kill();
    platform::CanvasGroup* group = _canvasGroup.Get();
    if (group == nullptr) {
        return;
    }
    if (!animated) {
        SetState(false, interactable);
        return;
    }
    // Hiding shuts input before the fade starts, so the counter takes no clicks while it fades
    // out; SetState repeats this at the end.
    if (interactable) {
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
    }
    _tween = platform::UiTween::Fade(*_tweens, *group, 0.0f, 0.25f)
                 .SetUpdate(true)
                 .OnComplete([this, interactable] { SetState(false, interactable); });
}

void UICurrencyView::SetState(bool visible, bool interactable) {
    platform::CanvasGroup* group = _canvasGroup.Get();
    if (group == nullptr) {
        return;
    }
    group->SetAlpha(visible ? 1.0f : 0.0f);
    // Passing false for interactable leaves the input flags as they are; it does not turn input
    // off.
    if (interactable) {
        group->SetInteractable(visible);
        group->SetBlocksRaycasts(visible);
    }
}

void UICurrencyView::SetPlusButtonActiveState(bool active) {
    // The bar may set this before the counter's own Construct has found its parts.
    if (_plus.Get() == nullptr) {
        if (platform::GameObject* node = GetGameObject().Find("plus")) {
            node->SetActive(active);
        }
    }
    if (platform::Button* plus = _plus.Get()) {
        plus->GetGameObject().SetActive(active);
        plus->SetInteractable(active);
    }
}

void UICurrencyView::OnDestroy() {
    // The fade's completion handler and the click handler both capture this, so both are released
    // before the view goes. _clicked is set together with _plus, so a null _plus means there is no
    // button to unsubscribe from.
    _tween.Kill();
    if (platform::Button* plus = _plus.Get()) {
        plus->Clicked.Unsubscribe(_clicked);
    }
}

}  // namespace Quenby::Currencies
