/*
 * Turns anchors, pivot, size delta and anchored position into a rectangle and a local position on
 * the Transform. The value setters take in any outside move, store the new value and call Changed,
 * which refreshes the subtree and marks the layout. Refreshing pushes rectangles down the tree,
 * while GetRect pulls them from the parents when the cached one is invalid. _written ties the two
 * sides together: it holds the last local position known here, so a difference means that someone
 * moved the Transform.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>

#include <glm/common.hpp>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRebuilder.h"

namespace platform {

namespace detail {
// Starts at 1, so a node's stored epoch of 0 never matches and forces a lookup.
std::uint64_t& CanvasEpoch() {
    static std::uint64_t epoch = 1;
    return epoch;
}
}  // namespace detail

RectTransform::RectTransform() {
    // Rectangles below were worked out against no parent rectangle.
    InvalidateChildRects();
}

RectTransform& RectTransform::Of(GameObject& object) {
    if (RectTransform* rect = object.GetComponent<RectTransform>()) {
        return *rect;
    }
    return object.AddComponent<RectTransform>();
}

void RectTransform::OnEnable() {
    Refresh();
    MarkLayoutDirty();
}

void RectTransform::OnDisable() {
    MarkLayoutDirty();
}

void RectTransform::OnDestroy() {
    InvalidateChildRects();
    // The children's positions were written against this rectangle.
    Canvas* canvas = GetCanvas();
    const GameObject& object = GetGameObject();
    for (int i = 0; canvas != nullptr && i < object.ChildCount(); ++i) {
        if (RectTransform* rect = object.GetChild(i)->GetComponent<RectTransform>()) {
            canvas->QueueRefresh(*rect);
        }
    }
}

void RectTransform::OnTransformChanged(TransformChange change) {
    switch (change) {
        case TransformChange::Moved:
        // Before a re-parenting the node still sits under its old ancestors, so this marks the
        // layout it is about to leave. The new ancestors are marked under ParentChanged.
        case TransformChange::ParentChanging:
            MarkLayoutDirty();
            break;
        case TransformChange::ParentChanged:
            InvalidateRects();
            // Must come before GetCanvas, which would otherwise return the old parent's canvas
            // while the epoch is unchanged.
            _canvasEpoch = 0;
            if (Canvas* canvas = GetCanvas()) {
                // New ancestors: their marks are not the old ones'.
                LayoutRebuilder::MarkChanged(*this, true);
                canvas->QueueRefresh(*this);
            }
            break;
        case TransformChange::AncestorChanged:
            InvalidateRects();
            _canvasEpoch = 0;
            break;
    }
}

// Looks on the node itself, then up the chain. A null result is cached as well, so a node outside
// a canvas does not search again until the epoch moves on or its own is reset.
Canvas* RectTransform::GetCanvas() const {
    const std::uint64_t epoch = detail::CanvasEpoch();
    if (_canvasEpoch == epoch) {
        return _canvas;
    }
    const GameObject& object = GetGameObject();
    Canvas* found = object.GetComponent<Canvas>();
    for (const GameObject* node = object.Parent(); found == nullptr && node != nullptr;
         node = node->Parent()) {
        if (const RectTransform* rect = node->GetComponent<RectTransform>()) {
            found = rect->GetCanvas();
            // That ancestor has already searched itself and everything above it, so its answer is
            // final even when null.
            break;
        }
        found = node->GetComponent<Canvas>();
    }
    _canvas = found;
    _canvasEpoch = epoch;
    return found;
}

void RectTransform::MarkLayoutDirty() const {
    if (GetCanvas() != nullptr) {
        LayoutRebuilder::MarkChanged(const_cast<RectTransform&>(*this), false);
    }
}

void RectTransform::SizeMayHaveChanged(glm::vec2 before) const {
    // Text wraps and grids fill by the width: their sizes, and the groups above, change with it.
    if (before != _rect.size) {
        MarkLayoutDirty();
    }
}

void RectTransform::InvalidateRects() {
    if (!_rectValid) {
        return;
    }
    _rectValid = false;
    InvalidateChildRects();
}

void RectTransform::InvalidateChildRects() {
    const GameObject& object = GetGameObject();
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (RectTransform* rect = object.GetChild(i)->GetComponent<RectTransform>()) {
            rect->InvalidateRects();
        }
    }
}

RectTransform* RectTransform::ParentRect() const {
    GameObject* parent = GetGameObject().Parent();
    return parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRectOrEmpty() const {
    const RectTransform* parent = ParentRect();
    return parent != nullptr ? parent->GetRect() : Rect{};
}

// The pivot is the origin of the rectangle. With anchors 0 to 1 in a parent 200 wide, a size delta
// of -20 gives a width of 180, and a pivot of 0.5 puts the left edge at -90.
Rect RectTransform::ComputeRect(const Rect& parentRect) const {
    const glm::vec2 span = (_anchorMax - _anchorMin) * parentRect.size;
    const glm::vec2 size = span + _sizeDelta;
    return Rect{-_pivot * size, size};
}

// The reference point lies between the anchors at the pivot's fraction. For a parent running from
// -100 to 100, anchors 0 to 1 and pivot 0.5 give 0, so an anchored position of 10 ends at 10.
glm::vec2 RectTransform::ComputeLocalPosition(const Rect& parentRect) const {
    const glm::vec2 anchorLow = parentRect.min + _anchorMin * parentRect.size;
    const glm::vec2 anchorHigh = parentRect.min + _anchorMax * parentRect.size;
    return anchorLow + (anchorHigh - anchorLow) * _pivot + _anchoredPosition;
}

// Adds the difference to the anchored position: written 10, Transform now at 15, anchored position
// 3 becomes 8. Setters call this before storing their value; otherwise the refresh that follows
// would add the old move on top of the new value.
void RectTransform::AdoptOutsideMove() const {
    const glm::vec2 local = GetTransform().LocalPosition();
    if (local != _written) {
        _anchoredPosition += local - _written;
        _written = local;
    }
}

glm::vec2 RectTransform::AnchoredPosition() const {
    AdoptOutsideMove();
    return _anchoredPosition;
}

// Asking the parent first validates the chain from the top down, which keeps a valid rectangle
// from sitting below an invalid one. Even this read can mark the layout, when the recomputed size
// differs from the last one.
Rect RectTransform::GetRect() const {
    if (!_rectValid) {
        const glm::vec2 before = _rect.size;
        _rect = ComputeRect(ParentRectOrEmpty());
        _rectValid = true;
        SizeMayHaveChanged(before);
    }
    return _rect;
}

void RectTransform::Changed(bool changed) {
    // A layout pass sets many values it already has; the nodes it moves are refreshed,
    // and the layout refreshes re-parented ones when it ends.
    if (!changed && _rectValid && LayoutRebuilder::CurrentPass() != 0) {
        return;
    }
    // Outside a layout pass, setting an equal value still rewrites the positions of the subtree,
    // but does not mark the layout.
    Refresh();
    if (changed) {
        MarkLayoutDirty();
    }
}

void RectTransform::SetAnchorMin(glm::vec2 anchor) {
    AdoptOutsideMove();
    const bool changed = anchor != _anchorMin;
    _anchorMin = anchor;
    Changed(changed);
}

void RectTransform::SetAnchorMax(glm::vec2 anchor) {
    AdoptOutsideMove();
    const bool changed = anchor != _anchorMax;
    _anchorMax = anchor;
    Changed(changed);
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    AdoptOutsideMove();
    const bool changed = min != _anchorMin || max != _anchorMax;
    _anchorMin = min;
    _anchorMax = max;
    Changed(changed);
}

void RectTransform::SetPivot(glm::vec2 pivot) {
    AdoptOutsideMove();
    const bool changed = pivot != _pivot;
    _pivot = pivot;
    Changed(changed);
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    AdoptOutsideMove();
    const bool changed = position != _anchoredPosition;
    _anchoredPosition = position;
    Changed(changed);
}

void RectTransform::SetSizeDelta(glm::vec2 size) {
    AdoptOutsideMove();
    const bool changed = size != _sizeDelta;
    _sizeDelta = size;
    Changed(changed);
}

// The anchors' span is subtracted from the wanted size: in a parent 200 wide with anchors 0 to 1,
// a size of 150 needs a delta of -50. The result holds for the parent's present size; if the
// parent grows, a stretched node grows with it.
void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    const int i = static_cast<int>(axis);
    const float span = (_anchorMax[i] - _anchorMin[i]) * ParentRectOrEmpty().size[i];
    glm::vec2 delta = _sizeDelta;
    delta[i] = size - span;
    SetSizeDelta(delta);
}

void RectTransform::PlaceOnAxis(RectAxis axis, float offset, float size) {
    AdoptOutsideMove();
    const int i = static_cast<int>(axis);
    // Read before the anchors change below, while the current size still follows from the old
    // ones.
    if (size < 0.0f) {
        size = GetRect().size[i];
    }
    // Y points up, so the top edge is anchor 1 and offsets from it count downwards. With offset
    // 10, size 40 and pivot 0.5, the pivot lands at 30 from the left edge, or at -30 from the top.
    const float edge = axis == RectAxis::Horizontal ? 0.0f : 1.0f;
    const float position =
        axis == RectAxis::Horizontal ? offset + size * _pivot.x : -offset - size * (1.0f - _pivot.y);
    const bool changed = _anchorMin[i] != edge || _anchorMax[i] != edge || _sizeDelta[i] != size ||
                         _anchoredPosition[i] != position;
    _anchorMin[i] = edge;
    _anchorMax[i] = edge;
    _sizeDelta[i] = size;
    _anchoredPosition[i] = position;
    Changed(changed);
}

void RectTransform::SetPosition(glm::vec2 worldPoint) {
    AdoptOutsideMove();
    GetTransform().SetPosition(worldPoint);
    // Reads the move back as a change of the anchored position, so the parents' transforms need no
    // inverting here and the refresh keeps the new place.
    AdoptOutsideMove();
    Refresh();
}

std::array<glm::vec2, 4> RectTransform::WorldCorners() const {
    AdoptOutsideMove();
    const Rect rect = GetRect();
    const Transform& transform = GetTransform();
    const glm::vec2 max = rect.Max();
    return {transform.TransformPoint(rect.min), transform.TransformPoint({rect.min.x, max.y}),
            transform.TransformPoint(max), transform.TransformPoint({max.x, rect.min.y})};
}

// Low and high are taken per axis over the four corners, so a rotated node gets a larger box: a
// 100 by 100 square turned by 45 degrees yields about 141 by 141. The size is not negative even
// when the node's own is.
Rect RectTransform::WorldRect() const {
    const auto corners = WorldCorners();
    glm::vec2 low = corners[0];
    glm::vec2 high = corners[0];
    for (const glm::vec2& corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    return Rect{low, high - low};
}

bool RectTransform::ContainsWorldPoint(glm::vec2 worldPoint) const {
    AdoptOutsideMove();
    const glm::vec2 local = GetTransform().InverseTransformPoint(worldPoint);
    const Rect rect = GetRect();
    // A rect with a negative size still covers the span between its edges.
    const glm::vec2 low = glm::min(rect.min, rect.Max());
    // A width of -20 with pivot 0.5 runs from 10 to -10; sorting the edges gives -10 to 10. Points
    // exactly on an edge count as inside.
    const glm::vec2 high = glm::max(rect.min, rect.Max());
    return local.x >= low.x && local.y >= low.y && local.x <= high.x && local.y <= high.y;
}

void RectTransform::Refresh() {
    RefreshWith(ParentRectOrEmpty());
}

// Outside moves are taken in first, because the write below would overwrite them.
void RectTransform::RefreshWith(const Rect& parentRect) {
    AdoptOutsideMove();
    const glm::vec2 local = ComputeLocalPosition(parentRect);
    GetTransform().SetLocalPositionQuietly(local);
    // Records this class's own write, so the next check does not take it for an outside move.
    _written = local;
    const glm::vec2 before = _rect.size;
    _rect = ComputeRect(parentRect);
    _rectValid = true;
    SizeMayHaveChanged(before);
    GameObject& object = GetGameObject();
    for (int i = 0; i < object.ChildCount(); ++i) {
        GameObject* child = object.GetChild(i);
        if (RectTransform* rect = child != nullptr ? child->GetComponent<RectTransform>() : nullptr) {
            // Children get the fresh rectangle directly. The walk does not pass through a child
            // without a RectTransform, so nodes below such a child are not refreshed here.
            rect->RefreshWith(_rect);
        }
    }
}

}  // namespace platform
