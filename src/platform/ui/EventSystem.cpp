/*
 * Turns finger samples into press, drag, release, click and selection calls. Process keeps one
 * Pointer per finger index: Press raycasts and fixes the targets of the gesture, Move watches for
 * a drag, and Release sends the closing events and resets the slot. Targets are held as Refs
 * because a gesture spans frames and its objects may die in between. Raycasts walk each canvas in
 * draw order and then reverse the hits; the single-point queries share one scratch buffer.
 */
#include "platform/ui/EventSystem.h"

#include <exception>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Popup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/View.h"

namespace platform {
namespace {

// A disabled handler does not count, so the search in FindHandlerObject climbs past it to a parent
// that can respond.
template <class Handler>
bool HasHandler(const GameObject& object) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component* component = object.GetComponentAt(i);
        if (component != nullptr && component->IsActiveAndEnabled() && component->As<Handler>() != nullptr) {
            return true;
        }
    }
    return false;
}

// The nearest object from start up the chain with a live handler of that kind.
template <class Handler>
GameObject* FindHandlerObject(GameObject* start) {
    for (GameObject* object = start; object != nullptr; object = object->Parent()) {
        if (HasHandler<Handler>(*object)) {
            return object;
        }
    }
    return nullptr;
}

// Calls every live handler of that kind on the object.
template <class Handler, class Call>
void Send(GameObject* object, const char* what, Call&& call) {
    if (object == nullptr || object->IsDestroyed()) {
        return;
    }
    // By index: a handler may add components; the new ones are called too.
    for (int i = 0; i < object->ComponentCount(); ++i) {
        Component* component = object->GetComponentAt(i);
        auto* handler = component != nullptr && component->IsActiveAndEnabled()
                            ? component->template As<Handler>()
                            : nullptr;
        if (handler == nullptr) {
            continue;
        }
        try {
            call(*handler);
        } catch (const std::exception& error) {
            Log::Error("EventSystem", what, object->Path() + ": " + error.what());
        } catch (...) {
            Log::Error("EventSystem", what, object->Path() + ": unknown exception");
        }
        // A handler may have destroyed the object, in which case its remaining components are not
        // called.
        if (object->IsDestroyed()) {
            return;
        }
    }
}

bool IsInside(const GameObject* object, const GameObject* ancestor) {
    // The object counts as inside itself, and a null object is inside nothing, so a press on empty
    // space is outside any selection.
    for (const GameObject* node = object; node != nullptr; node = node->Parent()) {
        if (node == ancestor) {
            return true;
        }
    }
    return false;
}

Rect Intersect(const Rect& a, const Rect& b) {
    const glm::vec2 low = glm::max(a.min, b.min);
    const glm::vec2 high = glm::min(a.Max(), b.Max());
    // Rectangles that do not meet get size zero instead of a negative one: spans 0..100 and
    // 150..200 give low 150 and high 100, and -50 becomes 0.
    return Rect{low, glm::max(high - low, glm::vec2(0.0f))};
}

// A view that stands between the finger and what lies beneath it even where
// its canvas groups let raycasts through: a popup on screen (one that has
// turned its input off is still over the screen), and any view that is hiding
// (it is still there until it is gone). A hiding one also keeps the taps from
// its own parts, so nothing in it fires again.
struct Catcher {
    // Also set when a catcher further out is hiding, so a popup inside a hiding view lets none of
    // its parts take the tap.
    bool hiding = false;
    // The front-most raycast target of the view under the point that no part took.
    Graphic* caught = nullptr;
};

bool CatchesTaps(const GameObject& node, bool& hiding) {
    const View* view = node.GetComponent<View>();
    if (view == nullptr || !view->IsActiveAndEnabled() || view->IsHidden()) {
        return false;
    }
    hiding = view->IsHiding();
    // A plain view catches only while it hides; a popup does so for as long as it is not hidden.
    return hiding || dynamic_cast<const Popup*>(view) != nullptr;
}

// Appends the hits under node in draw order, back to front. The group and mask state is passed by
// value, so what one branch changes never reaches its siblings; catcher points to the nearest
// catching view around the node, or is null.
void Walk(GameObject& node, bool allowed, bool clipped, Rect clip, glm::vec2 point, Canvas& canvas,
          std::vector<RaycastHit>& out, Catcher* catcher) {
    if (!node.ActiveSelf() || node.IsDestroyed()) {
        return;
    }
    if (const CanvasGroup* group = node.GetComponent<CanvasGroup>(); group != nullptr && group->IsEnabled()) {
        // AllowsRaycasts in one step per node: ignoring the parents drops their refusal, but the
        // group's own flag still decides.
        allowed = (group->IgnoreParentGroups() || allowed) && group->BlocksRaycasts();
    }
    Catcher own;
    bool hiding = false;
    const bool catches = CatchesTaps(node, hiding);
    const std::size_t first = out.size();
    if (catches) {
        own.hiding = hiding || (catcher != nullptr && catcher->hiding);
        catcher = &own;
    }
    // Under a catcher the graphics are tested even where groups refuse raycasts, because the view
    // needs to know whether any of its targets lies under the point.
    if ((allowed || catcher != nullptr) && (!clipped || clip.Contains(point))) {
        for (int i = 0; i < node.ComponentCount(); ++i) {
            auto* graphic = node.GetComponentAt(i)->As<Graphic>();
            if (graphic == nullptr || !graphic->IsActiveAndEnabled() || !graphic->RaycastTarget() ||
                !graphic->HitTest(point)) {
                continue;
            }
            if (allowed && (catcher == nullptr || !catcher->hiding)) {
                out.push_back(RaycastHit{graphic, &node, &canvas});
            } else if (catcher != nullptr) {
                // A later graphic overwrites an earlier one, which leaves the one drawn last.
                catcher->caught = graphic;
            }
        }
    }
    // Applied after the node's own graphics were tested, so a mask clips its children and not
    // itself. Nested masks narrow the area to their overlap.
    if (const RectMask* mask = node.GetComponent<RectMask>(); mask != nullptr && mask->IsEnabled()) {
        clip = clipped ? Intersect(clip, mask->ClipRect()) : mask->ClipRect();
        clipped = true;
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (GameObject* child = node.GetChild(i)) {
            Walk(*child, allowed, clipped, clip, point, canvas, out, catcher);
        }
    }
    if (!catches) {
        return;
    }
    // While this view hides, no part adds an ordinary hit, so anything past first is a swallowed
    // hit from a catching view further in.
    if (own.hiding && out.size() > first) {
        // A view inside that caught the tap for itself: it goes to this one now.
        own.caught = out.back().graphic;
        out.resize(first);
    }
    // A popup swallows the tap only if none of its parts took it. The hit is appended after the
    // whole subtree, so once the order is reversed it lies in front of everything walked earlier.
    if (own.caught != nullptr && out.size() == first) {
        out.push_back(RaycastHit{own.caught, &node, &canvas, true});
    }
}

}  // namespace

EventSystem::EventSystem(UiSystem& system) : _system(system) {}

void EventSystem::RaycastCanvas(Canvas& canvas, glm::vec2 point, std::vector<RaycastHit>& out) const {
    // Collected apart from out, which may already hold the hits of canvases in front. Graphics
    // walked as A, B, C are appended as C, B, A.
    _canvasHits.clear();
    Walk(canvas.GetGameObject(), true, false, Rect{}, point, canvas, _canvasHits, nullptr);
    out.insert(out.end(), _canvasHits.rbegin(), _canvasHits.rend());
}

void EventSystem::Raycast(glm::vec2 screenPoint, std::vector<RaycastHit>& out) const {
    out.clear();
    const auto& canvases = _system.SortedCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        if ((*it)->IsActiveAndEnabled()) {
            RaycastCanvas(**it, screenPoint, out);
        }
    }
}

GameObject* EventSystem::RaycastTop(glm::vec2 screenPoint) const {
    const RaycastHit* top = TopHit(screenPoint);
    return top != nullptr ? top->object : nullptr;
}

const RaycastHit* EventSystem::TopHit(glm::vec2 screenPoint) const {
    Raycast(screenPoint, _scratch);
    return _scratch.empty() ? nullptr : &_scratch.front();
}

bool EventSystem::IsPointerOverUi(glm::vec2 screenPoint) const {
    // Swallowed hits count as well, so a point over a hiding view's raycast target is still over
    // the UI.
    return RaycastTop(screenPoint) != nullptr;
}

bool EventSystem::IsFingerOverUi(const InputSystem& input, int finger) const {
    Finger state;
    return input.TryGetFinger(finger, state) && IsPointerOverUi(state.screenPosition);
}

void EventSystem::SetSelected(GameObject* object) {
    GameObject* old = _selected.Get();
    if (old == object) {
        return;
    }
    // Stored before the callbacks run, so that OnDeselect may select something else; the check
    // below then skips OnSelect for an object that is no longer the selected one.
    _selected = Ref<GameObject>(object);
    Send<ISelectHandler>(old, "SetSelected", [](ISelectHandler& handler) { handler.OnDeselect(); });
    if (_selected.Get() == object) {
        Send<ISelectHandler>(object, "SetSelected", [](ISelectHandler& handler) { handler.OnSelect(); });
    }
}

PointerEvent EventSystem::MakeEvent(const Pointer& pointer, const Finger& finger) const {
    PointerEvent event;
    event.finger = finger.index;
    event.position = finger.screenPosition;
    event.pressPosition = pointer.pressPosition;
    // Move advances lastPosition only at its end, so OnBeginDrag and the OnDrag after it report
    // the same delta, and a release later in that pass reports zero.
    event.delta = finger.screenPosition - pointer.lastPosition;
    event.pressed = pointer.hit;
    event.dragging = pointer.dragging;
    return event;
}

void EventSystem::Process(std::span<const Finger> fingers) {
    bool seen[InputSystem::MaxFingers] = {};
    for (const Finger& finger : fingers) {
        // The index is used as an array subscript, so fingers outside the range are left out.
        if (finger.index < 0 || finger.index >= InputSystem::MaxFingers) {
            continue;
        }
        seen[finger.index] = true;
        Pointer& pointer = _pointers[finger.index];
        if (finger.wentDown) {
            if (pointer.active) {
                // The finger went down again before its last gesture ended. That one is closed
                // first, without a click; otherwise Press would overwrite its targets and they
                // would never get their OnPointerUp.
                Release(pointer, finger, false);
            }
            Press(pointer, finger);
        }
        if (!pointer.active) {
            continue;
        }
        // Runs before the release, so a finger that crosses the threshold in its last frame ends
        // as a drag and not as a click. A tap that goes down and up within one frame passes
        // through Press, Move and Release in this one pass.
        Move(pointer, finger);
        if (finger.wentUp || !finger.isDown) {
            Release(pointer, finger, true);
        }
    }
    // An active finger missing from the list has no sample to release it, so its gesture ends at
    // its last known position without a click.
    for (int index = 0; index < InputSystem::MaxFingers; ++index) {
        if (_pointers[index].active && !seen[index]) {
            Finger gone;
            gone.index = index;
            gone.screenPosition = _pointers[index].lastPosition;
            Release(_pointers[index], gone, false);
        }
    }
}

void EventSystem::CancelAll() {
    for (int index = 0; index < InputSystem::MaxFingers; ++index) {
        if (_pointers[index].active) {
            Finger gone;
            gone.index = index;
            gone.screenPosition = _pointers[index].lastPosition;
            Release(_pointers[index], gone, false);
        }
    }
}

void EventSystem::Press(Pointer& pointer, const Finger& finger) {
    pointer = Pointer{};
    pointer.active = true;
    pointer.clickEligible = true;
    pointer.pressPosition = finger.screenPosition;
    pointer.lastPosition = finger.screenPosition;
    const RaycastHit* top = TopHit(finger.screenPosition);
    GameObject* hit = top != nullptr ? top->object : nullptr;
    const bool swallowed = top != nullptr && top->swallowed;
    pointer.hit = Ref<GameObject>(hit);
    // Comes before the swallowed check, so a tap that reaches no handler still deselects.
    if (GameObject* selected = _selected.Get(); selected != nullptr && !IsInside(hit, selected)) {
        SetSelected(nullptr);
    }
    if (swallowed) {
        // The gesture is held, so its release and moves go nowhere either.
        return;
    }
    pointer.pressTarget = Ref<GameObject>(FindHandlerObject<IPointerDownHandler>(hit));
    if (pointer.pressTarget.Get() == nullptr) {
        // The release still goes to whatever would have taken the press.
        pointer.pressTarget = Ref<GameObject>(FindHandlerObject<IPointerUpHandler>(hit));
    }
    pointer.clickTarget = Ref<GameObject>(FindHandlerObject<IPointerClickHandler>(hit));
    GameObject* drag = FindHandlerObject<IBeginDragHandler>(hit);
    // A begin-drag handler anywhere up the chain wins over a nearer object that only handles
    // OnDrag.
    pointer.dragTarget = Ref<GameObject>(drag != nullptr ? drag : FindHandlerObject<IDragHandler>(hit));
    const PointerEvent event = MakeEvent(pointer, finger);
    Send<IPointerDownHandler>(pointer.pressTarget.Get(), "OnPointerDown",
                              [&event](IPointerDownHandler& handler) { handler.OnPointerDown(event); });
}

void EventSystem::Move(Pointer& pointer, const Finger& finger) {
    if (finger.screenPosition == pointer.lastPosition) {
        return;
    }
    // Measured from where the press began, so slow movement adds up over frames. With the default
    // threshold of 10, a press at (100, 100) becomes a drag at (106, 108), exactly 10 away.
    // Without a drag target the click stays possible however far the finger moves.
    if (!pointer.dragging && pointer.dragTarget.Get() != nullptr &&
        glm::distance(finger.screenPosition, pointer.pressPosition) >= _dragThreshold) {
        pointer.dragging = true;
        pointer.clickEligible = false;
        const PointerEvent event = MakeEvent(pointer, finger);
        Send<IBeginDragHandler>(pointer.dragTarget.Get(), "OnBeginDrag",
                                [&event](IBeginDragHandler& handler) { handler.OnBeginDrag(event); });
    }
    // Not an else: the frame that begins the drag sends OnDrag too, so the movement up to the
    // threshold is reported.
    if (pointer.dragging) {
        const PointerEvent event = MakeEvent(pointer, finger);
        Send<IDragHandler>(pointer.dragTarget.Get(), "OnDrag",
                           [&event](IDragHandler& handler) { handler.OnDrag(event); });
    }
    pointer.lastPosition = finger.screenPosition;
}

void EventSystem::Release(Pointer& pointer, const Finger& finger, bool allowClick) {
    const PointerEvent event = MakeEvent(pointer, finger);
    if (pointer.dragging) {
        Send<IEndDragHandler>(pointer.dragTarget.Get(), "OnEndDrag",
                              [&event](IEndDragHandler& handler) { handler.OnEndDrag(event); });
    }
    Send<IPointerUpHandler>(pointer.pressTarget.Get(), "OnPointerUp",
                            [&event](IPointerUpHandler& handler) { handler.OnPointerUp(event); });
    // Read after OnPointerUp was sent, since that handler may have destroyed the click target.
    GameObject* clickTarget = pointer.clickTarget.Get();
    // The raycast is made only when a click is still possible; after a drag or a cancelled gesture
    // top stays null.
    const RaycastHit* top = allowClick && pointer.clickEligible && clickTarget != nullptr
                                ? TopHit(finger.screenPosition)
                                : nullptr;
    if (top != nullptr && !top->swallowed &&
        FindHandlerObject<IPointerClickHandler>(top->object) == clickTarget) {
        Send<IPointerClickHandler>(clickTarget, "OnPointerClick", [&event](IPointerClickHandler& handler) {
            handler.OnPointerClick(event);
        });
    }
    // Reset last, because the calls above read the targets from this slot. It also frees the slot
    // for the finger's next press.
    pointer = Pointer{};
}

}  // namespace platform
