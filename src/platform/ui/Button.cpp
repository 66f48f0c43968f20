/*
 * Reduces a press flag, an interactable flag and the canvas groups above to one tint on the target
 * graphic. The setters, the press and release handlers and LateUpdate all go through ApplyTint,
 * which works the colour out afresh, so no caller has to know which tint is showing. Taps and
 * calls from code meet in Click.
 */
#include "platform/ui/Button.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace platform {

void Button::Awake() {
    if (_target.Get() == nullptr) {
        _target = Ref<Graphic>(GetComponent<Graphic>());
    }
    ApplyTint();
}

void Button::OnDisable() {
    _pressed = false;
    ApplyTint();
}

// Canvas groups above may change at any time; the tint follows once a frame.
void Button::LateUpdate() {
    ApplyTint();
}

bool Button::IsInteractable() const {
    return _interactable && CanvasGroup::AllowsInteraction(GetGameObject());
}

void Button::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable) {
        _pressed = false;
    }
    ApplyTint();
}

void Button::SetTargetGraphic(Graphic* graphic) {
    // The graphic being let go returns to white; otherwise it would keep its last state tint, such
    // as the disabled one, with nothing left to update it.
    if (Graphic* old = _target.Get()) {
        old->SetTint(Colors::White);
    }
    _target = Ref<Graphic>(graphic);
    ApplyTint();
}

void Button::SetColors(Color normal, Color pressed, Color disabled) {
    _normalColor = normal;
    _pressedColor = pressed;
    _disabledColor = disabled;
    ApplyTint();
}

void Button::ApplyTint() {
    if (Graphic* target = _target.Get()) {
        target->SetTint(!IsInteractable() ? _disabledColor : _pressed ? _pressedColor : _normalColor);
    }
}

bool Button::Click() {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return false;
    }
    Clicked.Invoke();
    return true;
}

void Button::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable()) {
        return;
    }
    _pressed = true;
    ApplyTint();
    PointerDown.Invoke();
}

void Button::OnPointerUp(const PointerEvent&) {
    // SetInteractable(false) and OnDisable clear the flag mid-press, so the release that follows
    // raises no PointerUp.
    if (!_pressed) {
        return;
    }
    _pressed = false;
    ApplyTint();
    PointerUp.Invoke();
}

void Button::OnPointerClick(const PointerEvent&) {
    Click();
}

}  // namespace platform
