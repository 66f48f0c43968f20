// Pointer events and the handler interfaces UI components implement to get
// them from the event system.
//
// A handler is a component of the hit object or of one of its parents: the
// nearest object with an active, enabled handler of that kind gets the
// event (every such component on it), and no object further up. Positions
// are screen pixels (bottom-left origin, y up). Handlers run in the frame
// loop's Update, early (UiLoopOrder::Events). Main thread only.
#pragma once

#include <glm/vec2.hpp>

#include "platform/scene/Ref.h"
#include "platform/scene/SceneFwd.h"

namespace platform {

struct PointerEvent {
    int finger = 0;
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    // Movement since the previous event of this finger.
    glm::vec2 delta{0.0f};
    // The object the finger went down on (the hit graphic's), if still alive.
    Ref<GameObject> pressed;
    bool dragging = false;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

// Sent to the object that took the pointer down, wherever the finger is released.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

// A layer over the interface that hands presses on to what lies under it (an input gate): the
// object a press at the screen point reaches through it, or null when the layer keeps that press.
// Scripted taps ask it, so an element the gate lets through counts as reachable.
class IPointerForwarder {
public:
    virtual ~IPointerForwarder() = default;
    [[nodiscard]] virtual GameObject* ForwardedTarget(glm::vec2 screenPoint) = 0;
};

// Sent when a finger goes down and up on the same handler without dragging.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEvent& event) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

// The selected object (an input field) learns when it is selected and when a
// press elsewhere, or code, deselects it.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
};

}  // namespace platform
