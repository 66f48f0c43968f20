#include "platform/ui/RectTransform.h"

#include <algorithm>

#include <glm/common.hpp>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace platform {

RectTransform& RectTransform::Of(GameObject& object) {
    if (RectTransform* rect = object.GetComponent<RectTransform>()) {
        return *rect;
    }
    return object.AddComponent<RectTransform>();
}

void RectTransform::OnEnable() {
    Refresh();
}

RectTransform* RectTransform::ParentRect() const {
    GameObject* parent = GetGameObject().Parent();
    return parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRectOrEmpty() const {
    const RectTransform* parent = ParentRect();
    return parent != nullptr ? parent->GetRect() : Rect{};
}

Rect RectTransform::ComputeRect(const Rect& parentRect) const {
    const glm::vec2 span = (_anchorMax - _anchorMin) * parentRect.size;
    const glm::vec2 size = span + _sizeDelta;
    return Rect{-_pivot * size, size};
}

glm::vec2 RectTransform::ComputeLocalPosition(const Rect& parentRect) const {
    const glm::vec2 anchorLow = parentRect.min + _anchorMin * parentRect.size;
    const glm::vec2 anchorHigh = parentRect.min + _anchorMax * parentRect.size;
    return anchorLow + (anchorHigh - anchorLow) * _pivot + _anchoredPosition;
}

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

Rect RectTransform::GetRect() const {
    return ComputeRect(ParentRectOrEmpty());
}

void RectTransform::SetAnchorMin(glm::vec2 anchor) {
    AdoptOutsideMove();
    _anchorMin = anchor;
    Refresh();
}

void RectTransform::SetAnchorMax(glm::vec2 anchor) {
    AdoptOutsideMove();
    _anchorMax = anchor;
    Refresh();
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    AdoptOutsideMove();
    _anchorMin = min;
    _anchorMax = max;
    Refresh();
}

void RectTransform::SetPivot(glm::vec2 pivot) {
    AdoptOutsideMove();
    _pivot = pivot;
    Refresh();
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    AdoptOutsideMove();
    _anchoredPosition = position;
    Refresh();
}

void RectTransform::SetSizeDelta(glm::vec2 size) {
    AdoptOutsideMove();
    _sizeDelta = size;
    Refresh();
}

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
    if (size < 0.0f) {
        size = GetRect().size[i];
    }
    const float edge = axis == RectAxis::Horizontal ? 0.0f : 1.0f;
    _anchorMin[i] = edge;
    _anchorMax[i] = edge;
    _sizeDelta[i] = size;
    _anchoredPosition[i] =
        axis == RectAxis::Horizontal ? offset + size * _pivot.x : -offset - size * (1.0f - _pivot.y);
    Refresh();
}

void RectTransform::SetPosition(glm::vec2 worldPoint) {
    AdoptOutsideMove();
    GetTransform().SetPosition(worldPoint);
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
    const glm::vec2 high = glm::max(rect.min, rect.Max());
    return local.x >= low.x && local.y >= low.y && local.x <= high.x && local.y <= high.y;
}

void RectTransform::Refresh() {
    RefreshWith(ParentRectOrEmpty());
}

void RectTransform::RefreshWith(const Rect& parentRect) {
    AdoptOutsideMove();
    const glm::vec2 local = ComputeLocalPosition(parentRect);
    GetTransform().SetLocalPosition(local);
    _written = local;
    const Rect own = ComputeRect(parentRect);
    GameObject& object = GetGameObject();
    for (int i = 0; i < object.ChildCount(); ++i) {
        GameObject* child = object.GetChild(i);
        if (RectTransform* rect = child != nullptr ? child->GetComponent<RectTransform>() : nullptr) {
            rect->RefreshWith(own);
        }
    }
}

}  // namespace platform
