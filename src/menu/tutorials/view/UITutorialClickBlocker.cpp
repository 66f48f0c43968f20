/*
 * Takes the pointer events that land on the tutorial view and passes them to the control beneath
 * when the step's soft mode allows it. Press and click each raycast anew, skip the view's own
 * objects, compare the hit with the current step and call the live handlers on the nearest object
 * up from the hit. The press also stores the soft mode and the pressed components, which the later
 * release and click rely on. A forwarded click can cancel the step.
 */
#include "menu/tutorials/view/UITutorialClickBlocker.h"

#include "menu/tutorials/TutorialStepSystem.h"
#include "menu/tutorials/view/UIBaseTutorialButton.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"

namespace Dravik::Tutorials {

namespace {

template <class Handler>
bool HasHandler(const platform::GameObject& object) {
    // A disabled handler does not count, so the search in FindHandlerObject goes on to the parent.
    for (int i = 0; i < object.ComponentCount(); ++i) {
        platform::Component* component = object.GetComponentAt(i);
        if (component != nullptr && component->IsActiveAndEnabled() && component->As<Handler>() != nullptr) {
            return true;
        }
    }
    return false;
}

// The object a tap would reach without the view: the nearest one up from the hit with a live
// handler of that kind.
template <class Handler>
platform::GameObject* FindHandlerObject(platform::GameObject* start) {
    for (platform::GameObject* object = start; object != nullptr; object = object->Parent()) {
        if (HasHandler<Handler>(*object)) {
            return object;
        }
    }
    return nullptr;
}

// An object counts as inside itself, so a hit on the view's root is recognised too.
bool IsInside(const platform::GameObject* object, const platform::GameObject* ancestor) {
    for (const platform::GameObject* node = object; node != nullptr; node = node->Parent()) {
        if (node == ancestor) {
            return true;
        }
    }
    return false;
}

}  // namespace

void UITutorialClickBlocker::Register(platform::ComponentRegistry& registry,
                                      platform::di::ComponentInjectors& injectors) {
    injectors.Register<UITutorialClickBlocker>(registry, "UITutorialClickBlocker");
}

void UITutorialClickBlocker::Construct(TutorialStepSystem& stepSystem, platform::UiSystem& ui) {
    _stepSystem = &stepSystem;
    _ui = &ui;
    // These are starting capacities, not limits. Clearing a vector keeps its storage, so ordinary
    // taps reuse it.
    _pointerDownHandlers.reserve(2);
    _results.reserve(16);
}

UITutorialClickBlocker::ESoftStepMode UITutorialClickBlocker::CurrentSoftMode() const {
    // Without a step system the strictest mode applies.
    return _stepSystem != nullptr ? _stepSystem->GetCurrentStepSoftMode() : ESoftStepMode::NONE;
}

bool UITutorialClickBlocker::IsCurrentTutorialButton(const platform::GameObject& target) const {
    // Only the nearest button up from the hit is asked. A label inside a marked control therefore
    // counts as that control, while a second button further up is not looked at.
    const UIBaseTutorialButton* button = UIBaseTutorialButton::FindOnOrAbove(target);
    if (button == nullptr || _stepSystem == nullptr) {
        return false;
    }
    return _stepSystem->IsElementInCurrentStep(button->Id(), button->Parameter());
}

// NONE lets only the step's own element through; the two soft modes let everything through and
// differ only in what OnPointerClick does afterwards. An unknown value blocks the tap.
bool UITutorialClickBlocker::CanInteract(ESoftStepMode softMode, bool isCurrentTutorialButton) {
    switch (softMode) {
        case ESoftStepMode::NONE:
            return isCurrentTutorialButton;
        case ESoftStepMode::ONLY_TUTORIAL_BUTTON:
        case ESoftStepMode::ANY_BUTTON:
            return true;
        default:
            return false;
    }
}

platform::GameObject* UITutorialClickBlocker::TargetUnder(glm::vec2 screenPoint) {
    if (_ui == nullptr) {
        return nullptr;
    }
    _results.clear();
    _ui->Events().Raycast(screenPoint, _results);
    // The first hit is the blocker itself (the view's own art takes no raycasts); what lies
    // below the view comes next.
    const platform::Canvas* canvas = platform::Canvas::Of(GetGameObject());
    // The canvas object covers the whole view; without a canvas only this object and its children
    // are skipped.
    const platform::GameObject* viewRoot = canvas != nullptr ? &canvas->GetGameObject() : &GetGameObject();
    for (const platform::RaycastHit& hit : _results) {
        if (hit.object == nullptr || IsInside(hit.object, viewRoot)) {
            continue;
        }
        // The first hit outside the view decides. If it is swallowed the result is null, and
        // objects behind it are not tried.
        return hit.swallowed ? nullptr : hit.object;
    }
    return nullptr;
}

// Works with the mode of this moment, not the one stored by the last press, so it can be asked
// without a press.
platform::GameObject* UITutorialClickBlocker::ForwardedTarget(glm::vec2 screenPoint) {
    platform::GameObject* target = TargetUnder(screenPoint);
    return target != nullptr && CanInteract(CurrentSoftMode(), IsCurrentTutorialButton(*target)) ? target
                                                                                                 : nullptr;
}

void UITutorialClickBlocker::OnPointerDown(const platform::PointerEvent& event) {
    // Stored before the checks, so even a refused press updates the mode its click will be judged
    // by. The list is emptied here too, so a refused press leaves nothing to release.
    _softStepMode = CurrentSoftMode();
    _pointerDownHandlers.clear();
    platform::GameObject* target = TargetUnder(event.position);
    if (target == nullptr || !CanInteract(_softStepMode, IsCurrentTutorialButton(*target))) {
        return;
    }
    platform::GameObject* handlerObject = FindHandlerObject<platform::IPointerDownHandler>(target);
    if (handlerObject == nullptr) {
        return;
    }
    // All live handlers on the object get the press, not just the first. The count is read again
    // each round because a handler may change the components.
    for (int i = 0; i < handlerObject->ComponentCount(); ++i) {
        platform::Component* component = handlerObject->GetComponentAt(i);
        auto* handler = component != nullptr && component->IsActiveAndEnabled()
                            ? component->As<platform::IPointerDownHandler>()
                            : nullptr;
        if (handler == nullptr) {
            continue;
        }
        handler->OnPointerDown(event);
        _pointerDownHandlers.emplace_back(*component);
        if (handlerObject->IsDestroyed()) {
            break;
        }
    }
}

// The release goes to the components that took the press, wherever the pointer is now, so a
// control dragged off still gets its release. A component that handles only releases is not in the
// list and gets none.
void UITutorialClickBlocker::OnPointerUp(const platform::PointerEvent& event) {
    for (const auto& remembered : _pointerDownHandlers) {
        // Reads as null when the component was destroyed between press and release.
        platform::Component* component = remembered.Get();
        if (component == nullptr) {
            continue;
        }
        if (auto* handler = component->As<platform::IPointerUpHandler>()) {
            handler->OnPointerUp(event);
        }
    }
    _pointerDownHandlers.clear();
}

void UITutorialClickBlocker::OnPointerClick(const platform::PointerEvent& event) {
    // The end of a drag is not a tap and must not set off the control under it.
    if (event.dragging) {
        return;
    }
    platform::GameObject* target = TargetUnder(event.position);
    if (target == nullptr) {
        return;
    }
    const bool isCurrent = IsCurrentTutorialButton(*target);
    // The mode is the one from the press, while isCurrent was asked of the step running now.
    if (!CanInteract(_softStepMode, isCurrent)) {
        return;
    }
    platform::GameObject* handlerObject = FindHandlerObject<platform::IPointerClickHandler>(target);
    if (handlerObject == nullptr) {
        return;
    }
    bool handled = false;
    bool buttonClicked = false;
    // A click handler may destroy its own object, for example by closing a window, so the raw
    // pointer is used again only after this reference has been tested.
    platform::Ref<platform::GameObject> alive(*handlerObject);
    for (int i = 0; i < handlerObject->ComponentCount(); ++i) {
        platform::Component* component = handlerObject->GetComponentAt(i);
        auto* handler = component != nullptr && component->IsActiveAndEnabled()
                            ? component->As<platform::IPointerClickHandler>()
                            : nullptr;
        if (handler == nullptr) {
            continue;
        }
        // Noted before the call, since the component may no longer exist after it.
        buttonClicked = buttonClicked || component->As<platform::Button>() != nullptr;
        handler->OnPointerClick(event);
        handled = true;
        if (alive.Get() == nullptr || handlerObject->IsDestroyed()) {
            break;
        }
    }
    // A button that took the click as a handler has run its action already; one that did not (it
    // answers no clicks itself) is clicked once here, so a tap never runs an action twice.
    if (!buttonClicked && alive.Get() != nullptr) {
        if (platform::Button* button = handlerObject->GetComponent<platform::Button>()) {
            // Click comes first in the expression, so it runs even when a handler has already set
            // handled.
            handled = button->Click() || handled;
        }
    }
    // Suppose the step wants Play and the player taps Shop in ONLY_TUTORIAL_BUTTON mode: Shop does
    // its work, then the step is cancelled. A tap on Play, a tap nothing handled, or ANY_BUTTON
    // mode leaves the step alone. The activity test comes last because the click itself may have
    // ended the tutorial.
    if (handled && !isCurrent && _softStepMode == ESoftStepMode::ONLY_TUTORIAL_BUTTON &&
        _stepSystem != nullptr && _stepSystem->IsTutorialActive()) {
        _stepSystem->CancelCurrentStep();
    }
}

}  // namespace Dravik::Tutorials
