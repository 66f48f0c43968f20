/*
 * Moves a content rect under a viewport by drag, inertia or a set position. ComputeBounds brings
 * both rects into the viewport's space; clamping, offsets and normalized positions are all read
 * from those bounds, and moves go through MoveContent. OnDrag moves the content at once and builds
 * up _velocity, which LateUpdate spends after release before clamping. NotifyIfMoved compares the
 * content with the last position seen, so it also reports moves made elsewhere.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneRuntime.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

constexpr float StopSpeed = 1.0f;
constexpr float VelocitySmoothing = 10.0f;

}  // namespace

void ScrollView::SetContent(RectTransform* content) {
    _content = Ref<RectTransform>(content);
    if (content != nullptr) {
        // Recorded so that assigning a content does not itself count as a move.
        _lastContentPosition = content->AnchoredPosition();
    }
}

RectTransform& ScrollView::Viewport() const {
    if (RectTransform* viewport = _viewport.Get()) {
        return *viewport;
    }
    return RectTransform::Of(GetGameObject());
}

void ScrollView::SetViewport(RectTransform* viewport) {
    _viewport = Ref<RectTransform>(viewport);
}

void ScrollView::SetAxes(bool horizontal, bool vertical) {
    _horizontal = horizontal;
    _vertical = vertical;
}

void ScrollView::SetInertia(bool inertia, float decelerationRate) {
    _inertia = inertia;
    _decelerationRate = std::clamp(decelerationRate, 0.0f, 1.0f);
}

float ScrollView::UnscaledDeltaTime() const {
    return GetScene().Runtime().GetClock().UnscaledDeltaTime();
}

ScrollView::Bounds ScrollView::ComputeBounds() const {
    Bounds bounds;
    const RectTransform& viewport = Viewport();
    const Rect view = viewport.GetRect();
    bounds.viewMin = view.min;
    bounds.viewMax = view.Max();
    const RectTransform* content = _content.Get();
    // Without content the bounds equal the view, so there is no range to scroll and nothing to
    // correct.
    if (content == nullptr) {
        bounds.contentMin = bounds.viewMin;
        bounds.contentMax = bounds.viewMax;
        return bounds;
    }
    const Transform& viewTransform = viewport.GetTransform();
    // The first corner seeds both ends, so the box does not stretch to the starting values; the
    // others widen it, which also covers rotated content.
    bool first = true;
    for (const glm::vec2& corner : content->WorldCorners()) {
        const glm::vec2 local = viewTransform.InverseTransformPoint(corner);
        bounds.contentMin = first ? local : glm::min(bounds.contentMin, local);
        bounds.contentMax = first ? local : glm::max(bounds.contentMax, local);
        first = false;
    }
    return bounds;
}

glm::vec2 ScrollView::ClampOffset(const Bounds& bounds) const {
    glm::vec2 offset(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        const float contentSize = bounds.contentMax[axis] - bounds.contentMin[axis];
        const float viewSize = bounds.viewMax[axis] - bounds.viewMin[axis];
        // Content larger than the view may not leave a gap at either end: with a view of 0 to 400,
        // content from 30 to 720 is moved by -30. Smaller content is pinned to the top on y and to
        // the left on x.
        if (contentSize > viewSize) {
            if (bounds.contentMin[axis] > bounds.viewMin[axis]) {
                offset[axis] = bounds.viewMin[axis] - bounds.contentMin[axis];
            } else if (bounds.contentMax[axis] < bounds.viewMax[axis]) {
                offset[axis] = bounds.viewMax[axis] - bounds.contentMax[axis];
            }
        } else if (axis == 1) {
            offset[axis] = bounds.viewMax[axis] - bounds.contentMax[axis];
        } else {
            offset[axis] = bounds.viewMin[axis] - bounds.contentMin[axis];
        }
    }
    return offset;
}

void ScrollView::MoveContent(glm::vec2 viewportDelta) {
    RectTransform* content = _content.Get();
    if (content == nullptr || viewportDelta == glm::vec2(0.0f)) {
        return;
    }
    // Viewport units to the content's parent units, through the world.
    const Transform& view = Viewport().GetTransform();
    // Two points are converted and subtracted so that translation cancels out and only rotation
    // and scale act on the delta.
    const glm::vec2 worldFrom = view.TransformPoint(glm::vec2(0.0f));
    const glm::vec2 worldTo = view.TransformPoint(viewportDelta);
    glm::vec2 delta = worldTo - worldFrom;
    if (const Transform* parent = content->GetTransform().Parent()) {
        delta = parent->InverseTransformPoint(worldTo) - parent->InverseTransformPoint(worldFrom);
    }
    content->SetAnchoredPosition(content->AnchoredPosition() + delta);
}

// Brings the content back inside; returns the correction applied.
glm::vec2 ScrollView::Clamp() {
    glm::vec2 offset = ClampOffset(ComputeBounds());
    // Rounding noise is dropped; otherwise it could nudge the content each frame, raise
    // ValueChanged and stop the inertia in LateUpdate.
    if (std::fabs(offset.x) < 1e-4f) {
        offset.x = 0.0f;
    }
    if (std::fabs(offset.y) < 1e-4f) {
        offset.y = 0.0f;
    }
    MoveContent(offset);
    return offset;
}

glm::vec2 ScrollView::ScrollOffset() const {
    const Bounds bounds = ComputeBounds();
    return glm::vec2(std::max(0.0f, bounds.viewMin.x - bounds.contentMin.x),
                     std::max(0.0f, bounds.contentMax.y - bounds.viewMax.y));
}

glm::vec2 ScrollView::NormalizedPosition() const {
    const Bounds bounds = ComputeBounds();
    // An axis with nothing to scroll reports its start: left for x, top for y.
    glm::vec2 normalized(0.0f, 1.0f);
    for (int axis = 0; axis < 2; ++axis) {
        const float range = (bounds.contentMax[axis] - bounds.contentMin[axis]) -
                            (bounds.viewMax[axis] - bounds.viewMin[axis]);
        if (range > 0.0f) {
            // With a view of 0 to 400 and content from -290 to 800 the range is 690, which gives
            // 290 / 690 = 0.42 from the left or bottom end.
            normalized[axis] =
                std::clamp((bounds.viewMin[axis] - bounds.contentMin[axis]) / range, 0.0f, 1.0f);
        }
    }
    return normalized;
}

void ScrollView::SetNormalizedPosition(glm::vec2 position) {
    const Bounds bounds = ComputeBounds();
    glm::vec2 delta(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        const float range = (bounds.contentMax[axis] - bounds.contentMin[axis]) -
                            (bounds.viewMax[axis] - bounds.viewMin[axis]);
        if (range > 0.0f) {
            // The inverse of NormalizedPosition: 0.42 of a range of 690 puts the content's low
            // edge about 290 below the view's. The axes switched off for dragging are not
            // consulted here.
            const float wanted = bounds.viewMin[axis] - std::clamp(position[axis], 0.0f, 1.0f) * range;
            delta[axis] = wanted - bounds.contentMin[axis];
        }
    }
    // Leftover inertia would carry the content away from the position just set.
    _velocity = glm::vec2(0.0f);
    MoveContent(delta);
    NotifyIfMoved();
}

void ScrollView::OnPointerDown(const PointerEvent&) {
    _velocity = glm::vec2(0.0f);
}

void ScrollView::SetDragEnabled(bool enabled) {
    _dragEnabled = enabled;
    if (!enabled) {
        // OnDrag needs this flag, so the rest of a gesture in progress is ignored, even if
        // dragging is enabled again before it ends.
        _dragging = false;
        _velocity = glm::vec2(0.0f);
    }
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    if (!_dragEnabled) {
        return;
    }
    _dragging = true;
    _velocity = glm::vec2(0.0f);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_dragging || _content.Get() == nullptr) {
        return;
    }
    const Transform& view = Viewport().GetTransform();
    glm::vec2 delta =
        view.InverseTransformPoint(event.position) - view.InverseTransformPoint(event.position - event.delta);
    if (!_horizontal) {
        delta.x = 0.0f;
    }
    if (!_vertical) {
        delta.y = 0.0f;
    }
    MoveContent(delta);
    const glm::vec2 correction = Clamp();
    const float dt = UnscaledDeltaTime();
    if (dt > 0.0f) {
        // Counts only the distance really covered: a delta of 20 against an edge is corrected by
        // -20, so pushing there builds up no speed.
        const glm::vec2 moved = delta + correction;
        // Smooths out uneven pointer steps: at 0.02 seconds a frame moves the velocity a fifth of
        // the way to the new reading, and from 0.1 seconds it replaces it.
        const float blend = std::min(1.0f, dt * VelocitySmoothing);
        _velocity += (moved / dt - _velocity) * blend;
    }
    NotifyIfMoved();
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _dragging = false;
    if (!_inertia) {
        _velocity = glm::vec2(0.0f);
    }
}

void ScrollView::LateUpdate() {
    if (_content.Get() == nullptr) {
        return;
    }
    const float dt = UnscaledDeltaTime();
    if (!_dragging && _velocity != glm::vec2(0.0f) && dt > 0.0f) {
        MoveContent(_velocity * dt);
        // The power makes the slowdown independent of frame rate: at a rate of 0.25, two frames of
        // half a second each halve the speed, just as one full second leaves a quarter. A rate of
        // 1 never slows down.
        _velocity *= std::pow(_decelerationRate, dt);
        if (glm::length(_velocity) < StopSpeed) {
            _velocity = glm::vec2(0.0f);
        }
    }
    // Runs with or without inertia, so content that was resized or moved elsewhere is also brought
    // back. Only the corrected axis loses its speed; the other glides on.
    const glm::vec2 correction = Clamp();
    for (int axis = 0; axis < 2; ++axis) {
        if (correction[axis] != 0.0f) {
            _velocity[axis] = 0.0f;
        }
    }
    NotifyIfMoved();
}

void ScrollView::NotifyIfMoved() {
    const RectTransform* content = _content.Get();
    if (content == nullptr) {
        return;
    }
    const glm::vec2 position = content->AnchoredPosition();
    if (position != _lastContentPosition) {
        // Stored before the event is raised, so that a listener that sets the position again is
        // compared with the current one and does not repeat this notification.
        _lastContentPosition = position;
        ValueChanged.Invoke(NormalizedPosition());
    }
}

}  // namespace platform
