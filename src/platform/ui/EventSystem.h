// EventSystem: turns this frame's fingers into pointer events for the UI.
//
// Raycasts go front-most first: canvases from the highest sort order down,
// and within a canvas from the last-drawn graphic back. A graphic is hit when
// it is a raycast target, active and enabled, not under a canvas group that
// stops raycasts, inside the masks above it, and its HitTest agrees. A press
// goes to the nearest pointer-down handler up from the hit object; the
// release goes to that same object wherever the finger is. A popup on screen
// takes every tap over its raycast targets, also where its canvas groups let
// raycasts through (a popup that turned its input off still covers what is
// beneath it); a view that is hiding takes them too and keeps them from its
// own parts, until it is hidden: such a press goes to no handler at all. A
// click needs the release over the same click handler and no drag; moving the finger
// dragThreshold pixels from where it went down begins a drag on the nearest
// drag handler and rules the click out. Targets destroyed mid-gesture are
// skipped. A press outside the selected object deselects it. A handler that
// throws is logged and the others still run. Process runs early in Update
// (the UiSystem calls it); main thread only.
#pragma once

#include <array>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/Finger.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneFwd.h"
#include "platform/ui/UiFwd.h"

namespace platform {

struct RaycastHit {
    Graphic* graphic = nullptr;
    GameObject* object = nullptr;
    Canvas* canvas = nullptr;
    // Taken by a view that stands over the point without letting anything in it or beneath it
    // have the tap (object is the view's); no handler gets such a press.
    bool swallowed = false;
};

class EventSystem {
public:
    explicit EventSystem(UiSystem& system);
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The graphics under a screen point, front-most first; out is replaced.
    void Raycast(glm::vec2 screenPoint, std::vector<RaycastHit>& out) const;
    // The front-most hit object, or null.
    [[nodiscard]] GameObject* RaycastTop(glm::vec2 screenPoint) const;
    // True when a raycast target of any canvas is under the point.
    [[nodiscard]] bool IsPointerOverUi(glm::vec2 screenPoint) const;
    // True when the finger with this index is held or released this frame over UI.
    [[nodiscard]] bool IsFingerOverUi(const InputSystem& input, int finger) const;

    // Routes the fingers' changes since the last call.
    void Process(std::span<const Finger> fingers);
    // Ends every gesture in progress as if its finger were lifted off the UI (no clicks).
    void CancelAll();

    [[nodiscard]] float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }

    // The selected object (an input field), or null.
    [[nodiscard]] GameObject* Selected() const { return _selected.Get(); }
    // Deselects the old object and selects the new one (null: none).
    void SetSelected(GameObject* object);

private:
    struct Pointer {
        bool active = false;
        bool dragging = false;
        bool clickEligible = false;
        glm::vec2 pressPosition{0.0f};
        glm::vec2 lastPosition{0.0f};
        Ref<GameObject> hit;
        Ref<GameObject> pressTarget;
        Ref<GameObject> clickTarget;
        Ref<GameObject> dragTarget;
    };

    void Press(Pointer& pointer, const Finger& finger);
    void Move(Pointer& pointer, const Finger& finger);
    void Release(Pointer& pointer, const Finger& finger, bool allowClick);
    [[nodiscard]] PointerEvent MakeEvent(const Pointer& pointer, const Finger& finger) const;
    // The front-most hit, valid until the next raycast; null when nothing is hit.
    [[nodiscard]] const RaycastHit* TopHit(glm::vec2 screenPoint) const;
    void RaycastCanvas(Canvas& canvas, glm::vec2 point, std::vector<RaycastHit>& out) const;

    UiSystem& _system;
    std::array<Pointer, InputSystem::MaxFingers> _pointers;
    mutable std::vector<RaycastHit> _scratch;
    mutable std::vector<RaycastHit> _canvasHits;
    Ref<GameObject> _selected;
    float _dragThreshold = 10.0f;
};

}  // namespace platform
