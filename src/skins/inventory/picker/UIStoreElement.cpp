/*
 * Drives one card's visuals from a skin and the services' answers about it. Initialize resets the
 * card, starts its scale-in and draws the skin, then UpdateStatus sets the real equipped and
 * locked states; the highlight comes from outside through Select and Deselect. Each animated
 * change first kills the running tween with the same tag, a transform for scale and a panel for
 * alpha, so two tweens do not pull at one value. Without a tween manager the changes apply at
 * once.
 */
#include "skins/inventory/picker/UIStoreElement.h"

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"
#include "skins/inventory/SkinPaletteProvider.h"
#include "skins/inventory/ui/UISkinVisualInventoryItemWidget.h"
#include "skins/skin_system/BrevokSkin.h"
#include "skins/skin_system/SkinLockStateService.h"
#include "skins/skin_system/SkinSystem.h"

namespace brevok::Inventory {
namespace {

// The fields belong to the base card, so one template serves both registrations and keeps their
// field names the same.
template <class T>
void AddFields(platform::ComponentRegistration<T>& registration) {
    registration.Field("container", &UIStoreElement::_container)
        .Field("skinVisualWidget", &UIStoreElement::_skinVisualWidget)
        .Field("selectButton", &UIStoreElement::_selectButton)
        .Field("lockedPanel", &UIStoreElement::_lockedPanel)
        .Field("selectedPanel", &UIStoreElement::_selectedPanel)
        .Field("currentPanel", &UIStoreElement::_currentPanel)
        .Field("unlockByAdsPanel", &UIStoreElement::_unlockByAdsPanel);
}

}  // namespace

void UIStoreElement::Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors) {
    auto element = injectors.Register<UIStoreElement>(registry, "UIStoreElement");
    AddFields(element);
    auto color = injectors.Register<UIColorStoreElement>(registry, "UIColorStoreElement");
    AddFields(color);
}

void UIStoreElement::Construct(Quenby::SkinSystem::SkinSystem& skinSystem, SkinPaletteProvider& paletteProvider,
                               Skins::SkinLockStateService& lockState, platform::TweenManager& tweens) {
    _skinSystem = &skinSystem;
    _paletteProvider = &paletteProvider;
    _lockState = &lockState;
    _tweens = &tweens;
}

// Template references win; the card's own components are taken only where a field is unset. With
// no button at all the card still shows but raises no clicks.
void UIStoreElement::Awake() {
    if (_container.Get() == nullptr) {
        _container = platform::Ref<platform::RectTransform>(GetGameObject().GetComponent<platform::RectTransform>());
    }
    if (_selectButton.Get() == nullptr) {
        _selectButton = platform::Ref<platform::Button>(GetGameObject().GetComponent<platform::Button>());
    }
    if (platform::Button* button = _selectButton.Get()) {
        _clicked = button->Clicked.Subscribe([this] { OnButtonClicked(); });
    }
}

void UIStoreElement::OnDestroy() {
    if (platform::Button* button = _selectButton.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
    _clicked = 0;
    StopTweens();
}

// A card that is switched off in the middle of an animation must not go on being changed by it.
void UIStoreElement::OnDisable() { StopTweens(); }

// Keeps a pointer to the skin, not a copy, so the skin has to outlive its time on the card.
void UIStoreElement::Initialize(const Skins::BrevokSkin& skin, float delay, bool withoutEffect) {
    _skin = &skin;
    // Cards are reused, so the equipped, highlighted and locked marks of the previous skin are
    // wiped without a fade.
    SetCurrentSate(false, true);
    SetSelectedState(false, true);
    SetLockedState(false, true);
    if (platform::RectTransform* container = _container.Get()) {
        platform::Transform& transform = container->GetTransform();
        if (_tweens != nullptr) {
            _tweens->Kill(platform::TweenTag(&transform));
        }
        // Zero scale hides the card while it waits its turn. With a delay of 0.3 it stays hidden
        // for 0.3 seconds and reaches full size 0.15 later, at 0.45.
        transform.SetLocalScale(glm::vec2(0.0f));
        if (withoutEffect || _tweens == nullptr) {
            transform.SetLocalScale(glm::vec2(1.0f));
        } else {
            platform::UiTween::Scale(*_tweens, transform, glm::vec2(1.0f), ScaleInDuration)
                .SetEase(platform::Ease::Linear)
                .SetDelay(delay);
        }
    }
    SetSkin();
    SetUnlockInfo();
    // Has to follow the reset above, which cleared the equipped and locked marks whatever the
    // skin's state.
    UpdateStatus();
}

// The highlight is left alone, since it belongs to the page and not to the services. A card that
// has no skin yet is skipped.
void UIStoreElement::UpdateStatus() {
    if (_skin == nullptr || _skinSystem == nullptr || _lockState == nullptr) {
        return;
    }
    SetCurrentSate(_skinSystem->IsSelected(*_skin), true);
    SetLockedState(_lockState->IsSkinLocked(*_skin), true);
}

// The flag changes at once and the panel catches up, so IsSelected is right even during the fade.
void UIStoreElement::SetSelectedState(bool selected, bool immediate) {
    _selected = selected;
    Fade(_selectedPanel.Get(), selected, immediate, StateFadeDuration);
}

// Shows the equipped mark by scale and alpha together over the same duration. The flag is stored
// before the panel check, so IsCurrent works on a card without that panel.
void UIStoreElement::SetCurrentSate(bool current, bool immediate) {
    _current = current;
    platform::CanvasGroup* panel = _currentPanel.Get();
    if (panel == nullptr) {
        return;
    }
    platform::Transform& transform = panel->GetGameObject().GetTransform();
    const glm::vec2 scale(current ? 1.0f : 0.0f);
    // This stops only the scale tween; the alpha tween is tagged with the panel and is stopped
    // inside Fade.
    if (_tweens != nullptr) {
        _tweens->Kill(platform::TweenTag(&transform));
    }
    if (immediate || _tweens == nullptr) {
        transform.SetLocalScale(scale);
    } else {
        platform::UiTween::Scale(*_tweens, transform, scale, CurrentStateDuration).SetEase(platform::Ease::Linear);
    }
    Fade(panel, current, immediate, CurrentStateDuration);
}

void UIStoreElement::SetLockedState(bool locked, bool immediate) {
    _locked = locked;
    Fade(_lockedPanel.Get(), locked, immediate, StateFadeDuration);
}

// Passes the card itself, so the listener knows which one was tapped.
void UIStoreElement::OnButtonClicked() { Clicked.Invoke(*this); }

// Keeps the panel hidden for every skin by setting its alpha to zero.
void UIStoreElement::SetUnlockInfo() {
    if (platform::CanvasGroup* panel = _unlockByAdsPanel.Get()) {
        panel->SetAlpha(0.0f);
    }
}

void UIStoreElement::DisableUnlockPanels() { SetUnlockInfo(); }

void UIStoreElement::SetSkin() {
    UISkinVisualInventoryItemWidget* visual = _skinVisualWidget.Get();
    if (visual == nullptr || _skin == nullptr || _paletteProvider == nullptr) {
        return;
    }
    // The picture is drawn as unlocked even for a locked skin; on this card the lock is shown by
    // the locked panel alone.
    visual->SetSkinVisual(_skin, false, _paletteProvider->GetColorPaletteFor(_skin));
}

// Starts from the panel's present alpha, so a state reversed halfway turns back from there. An
// unset panel is ignored.
void UIStoreElement::Fade(platform::CanvasGroup* panel, bool shown, bool immediate, float duration) {
    if (panel == nullptr) {
        return;
    }
    const float alpha = shown ? 1.0f : 0.0f;
    if (_tweens != nullptr) {
        _tweens->Kill(platform::TweenTag(panel));
    }
    if (immediate || _tweens == nullptr) {
        panel->SetAlpha(alpha);
    } else {
        platform::UiTween::Fade(*_tweens, *panel, alpha, duration).SetEase(platform::Ease::Linear);
    }
}

// Uses the same tags the tweens were started with. The ads panel is not in the list because its
// alpha is set directly and never animated here.
void UIStoreElement::StopTweens() {
    if (_tweens == nullptr) {
        return;
    }
    if (platform::RectTransform* container = _container.Get()) {
        _tweens->Kill(platform::TweenTag(&container->GetTransform()));
    }
    for (platform::CanvasGroup* panel : {_selectedPanel.Get(), _currentPanel.Get(), _lockedPanel.Get()}) {
        if (panel != nullptr) {
            _tweens->Kill(platform::TweenTag(panel));
            _tweens->Kill(platform::TweenTag(&panel->GetGameObject().GetTransform()));
        }
    }
}

}  // namespace brevok::Inventory
