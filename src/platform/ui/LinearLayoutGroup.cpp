#include "platform/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "platform/scene/GameObject.h"

namespace platform {

void LinearLayoutGroup::SetControlChildSize(bool width, bool height) {
    Assign(_controlChildWidth, width);
    Assign(_controlChildHeight, height);
}

void LinearLayoutGroup::SetChildForceExpand(bool width, bool height) {
    Assign(_childForceExpandWidth, width);
    Assign(_childForceExpandHeight, height);
}

bool LinearLayoutGroup::ControlsSize(RectAxis axis) const {
    return axis == RectAxis::Horizontal ? _controlChildWidth : _controlChildHeight;
}

bool LinearLayoutGroup::ForcesExpand(RectAxis axis) const {
    return axis == RectAxis::Horizontal ? _childForceExpandWidth : _childForceExpandHeight;
}

LayoutSizes LinearLayoutGroup::ChildSizes(RectTransform& child, RectAxis axis) const {
    LayoutSizes sizes;
    if (ControlsSize(axis)) {
        sizes = LayoutElement::SizesOf(child, axis);
    } else {
        const float current = child.Size()[static_cast<int>(axis)];
        sizes = LayoutSizes{current, current, 0.0f};
    }
    if (ForcesExpand(axis)) {
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    }
    return sizes;
}

LayoutSizes LinearLayoutGroup::GetLayoutSizes(RectAxis axis) {
    const float padding = PaddingTotal(axis);
    const bool across = _vertical != (axis == RectAxis::Vertical);
    LayoutSizes total{padding, padding, 0.0f};
    const auto& children = LayoutChildren();
    for (RectTransform* child : children) {
        const LayoutSizes sizes = ChildSizes(*child, axis);
        if (across) {
            total.min = std::max(total.min, sizes.min + padding);
            total.preferred = std::max(total.preferred, sizes.preferred + padding);
            total.flexible = std::max(total.flexible, sizes.flexible);
        } else {
            total.min += sizes.min + _spacing;
            total.preferred += sizes.preferred + _spacing;
            total.flexible += sizes.flexible;
        }
    }
    if (!across && !children.empty()) {
        total.min -= _spacing;
        total.preferred -= _spacing;
    }
    total.preferred = std::max(total.preferred, total.min);
    return total;
}

void LinearLayoutGroup::SetChildrenAlongAxis(RectAxis axis) {
    const int i = static_cast<int>(axis);
    const float size = OwnRect().Size()[i];
    const bool across = _vertical != (axis == RectAxis::Vertical);
    const float alignment = AlignmentOnAxis(axis);
    const bool control = ControlsSize(axis);
    // The totals walk the children too, so take them before the list is reused.
    const LayoutSizes total = GetLayoutSizes(axis);
    const std::vector<RectTransform*>& children = LayoutChildren();
    if (across) {
        const float inner = size - PaddingTotal(axis);
        for (RectTransform* child : children) {
            const LayoutSizes sizes = ChildSizes(*child, axis);
            const float required = std::clamp(
                inner, sizes.min, sizes.flexible > 0.0f ? std::max(size, sizes.min) : sizes.preferred);
            const float start = StartOffset(axis, required);
            if (control) {
                child->PlaceOnAxis(axis, start, required);
            } else {
                const float inCell = (required - child->Size()[i]) * alignment;
                child->PlaceOnAxis(axis, start + inCell);
            }
        }
        return;
    }
    float position = PaddingStart(axis);
    float perFlexible = 0.0f;
    const float surplus = size - total.preferred;
    if (surplus > 0.0f) {
        if (total.flexible == 0.0f) {
            position = StartOffset(axis, total.preferred - PaddingTotal(axis));
        } else {
            perFlexible = surplus / total.flexible;
        }
    }
    float minToPreferred = 0.0f;
    if (total.min != total.preferred) {
        minToPreferred = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
    }
    for (RectTransform* child : children) {
        const LayoutSizes sizes = ChildSizes(*child, axis);
        float childSize = sizes.min + (sizes.preferred - sizes.min) * minToPreferred;
        childSize += sizes.flexible * perFlexible;
        if (control) {
            child->PlaceOnAxis(axis, position, childSize);
        } else {
            const float inCell = (childSize - child->Size()[i]) * alignment;
            child->PlaceOnAxis(axis, position + inCell);
        }
        position += childSize + _spacing;
    }
}

}  // namespace platform
