// Button: a pressable node that raises Clicked.
//
// It takes pointer events for its node and the nodes below it. While not
// interactable (its own flag, or a canvas group above it) presses and
// clicks are ignored and the target graphic shows the disabled tint. The
// target graphic (the node's own Graphic unless set) is tinted by state:
// normal, pressed, disabled. Click() raises Clicked from code under the same
// rules as a tap. Events: PointerDown, PointerUp, Clicked; their handlers run
// in Update. Main thread only.
#pragma once

#include "platform/core/Event.h"
#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiFwd.h"

namespace platform {

class Button final : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
public:
    Button() = default;

    // The button's own flag and every canvas group above it.
    [[nodiscard]] bool IsInteractable() const;
    void SetInteractable(bool interactable);
    [[nodiscard]] bool IsPressed() const { return _pressed; }
    void SetTargetGraphic(Graphic* graphic);
    void SetColors(Color normal, Color pressed, Color disabled);

    // Raises Clicked when interactable and active; false when it did not.
    bool Click();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    Event<> PointerDown;
    Event<> PointerUp;
    Event<> Clicked;

protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    friend struct detail::UiFields;

    void ApplyTint();

    Ref<Graphic> _target;
    Color _normalColor = Colors::White;
    Color _pressedColor{200, 200, 200, 255};
    Color _disabledColor{160, 160, 160, 128};
    bool _interactable = true;
    bool _pressed = false;
};

}  // namespace platform
