// LinearLayoutGroup: children in one row (horizontal) or one column
// (vertical), spacing apart.
//
// Along the axis, each child gets its min size when space is short, grows
// towards its preferred size as space allows, and shares what is left in
// proportion to its flexible size; with no flexible child the row is placed
// by the child alignment. Across the axis, a child takes the full inner size
// when flexible, else its preferred size, never below its min. With
// controlChild... off a child keeps its own size and is only positioned
// (within its slot, by the alignment); with childForceExpand... on every
// child counts as flexible at least 1. HorizontalLayoutGroup and
// VerticalLayoutGroup are the two named forms templates use. Main thread only.
#pragma once

#include "platform/ui/LayoutGroup.h"

namespace platform {

class LinearLayoutGroup : public LayoutGroup {
public:
    explicit LinearLayoutGroup(bool vertical) : _vertical(vertical) {}

    [[nodiscard]] bool IsVertical() const { return _vertical; }
    [[nodiscard]] float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { Assign(_spacing, spacing); }
    void SetControlChildSize(bool width, bool height);
    void SetChildForceExpand(bool width, bool height);

    void SetLayoutHorizontal() override { SetChildrenAlongAxis(RectAxis::Horizontal); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(RectAxis::Vertical); }
    LayoutSizes GetLayoutSizes(RectAxis axis) override;

private:
    friend struct detail::UiFields;

    [[nodiscard]] bool ControlsSize(RectAxis axis) const;
    [[nodiscard]] bool ForcesExpand(RectAxis axis) const;
    LayoutSizes ChildSizes(RectTransform& child, RectAxis axis) const;
    void SetChildrenAlongAxis(RectAxis axis);

    bool _vertical;
    float _spacing = 0.0f;
    bool _controlChildWidth = false;
    bool _controlChildHeight = false;
    bool _childForceExpandWidth = false;
    bool _childForceExpandHeight = false;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

}  // namespace platform
