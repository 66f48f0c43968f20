// The full-screen input gate of the tutorial view: it takes every press, release and click while
// the view is shown and forwards them to the element under it only when the current step allows:
// in NONE only the step's own elements react; in ONLY_TUTORIAL_BUTTON and ANY_BUTTON every element
// does, and in ONLY_TUTORIAL_BUTTON a handled click on anything but the step's element cancels the
// tutorial. Forwarding follows the event system's rule, so a tap reaches exactly the handlers it
// would reach without the view (the nearest object up from the hit that has one), and a button's
// action runs once per tap. A drag is never forwarded as a click. The hit and handler lists are
// made once and reused. Main thread only, inside the UI's event dispatch.
#pragma once

#include <vector>

#include "menu/tutorials/TutorialConfig.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiFwd.h"

namespace Dravik::Tutorials {

class TutorialStepSystem;

class UITutorialClickBlocker final : public platform::Component,
                                     public platform::IPointerClickHandler,
                                     public platform::IPointerDownHandler,
                                     public platform::IPointerUpHandler,
                                     public platform::IBeginDragHandler,
                                     public platform::IPointerForwarder {
public:
    using ESoftStepMode = TutorialConfig::ESoftStepMode;

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(TutorialStepSystem& stepSystem, platform::UiSystem& ui);

    void OnPointerClick(const platform::PointerEvent& event) override;
    void OnPointerDown(const platform::PointerEvent& event) override;
    void OnPointerUp(const platform::PointerEvent& event) override;
    // The object under the view a press at the point reaches in the current step's mode; null
    // when the blocker keeps it.
    [[nodiscard]] platform::GameObject* ForwardedTarget(glm::vec2 screenPoint) override;
    // Taking drags makes the event system rule out the click of a finger that moved.
    void OnBeginDrag(const platform::PointerEvent&) override {}

    // Whether the nearest tutorial button on target or above it is an element of the current step
    // (exact id and parameter); false without one.
    [[nodiscard]] bool IsCurrentTutorialButton(const platform::GameObject& target) const;
    // NONE: only the current element; ONLY_TUTORIAL_BUTTON, ANY_BUTTON: anything; else nothing.
    [[nodiscard]] static bool CanInteract(ESoftStepMode softMode, bool isCurrentTutorialButton);

private:
    // The object under the blocker at the point, or null (nothing there, or a view swallows it).
    platform::GameObject* TargetUnder(glm::vec2 screenPoint);
    [[nodiscard]] ESoftStepMode CurrentSoftMode() const;

    TutorialStepSystem* _stepSystem = nullptr;
    platform::UiSystem* _ui = nullptr;
    std::vector<platform::Ref<platform::Component>> _pointerDownHandlers;
    std::vector<platform::RaycastHit> _results;
    ESoftStepMode _softStepMode = ESoftStepMode::NONE;
};

}  // namespace Dravik::Tutorials
