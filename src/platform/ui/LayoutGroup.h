// LayoutGroup: the base of components that place their children's
// rectangles (LinearLayoutGroup, GridLayoutGroup).
//
// Children take part when active and not marked ignoreLayout. Padding is
// kept clear inside the group's rectangle; the child alignment places
// children (or the block of them) when there is room to spare. Groups are
// laid out before drawing, from the canvas down, at the end of each frame in
// which something in their canvas changed (setters mark it); RebuildImmediate
// lays out this group's subtree at once, for code that needs the sizes now.
// A group also reports its own sizes, so groups nest and size fitters can fit
// them. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFwd.h"

namespace platform {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    LayoutGroup() = default;

    [[nodiscard]] RectOffset Padding() const {
        return {_paddingLeft, _paddingRight, _paddingTop, _paddingBottom};
    }
    void SetPadding(const RectOffset& padding);
    [[nodiscard]] TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment);

    // Lays out this node's subtree now.
    void RebuildImmediate();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Asks for a layout when a setting changes.
    template <class V>
    void Assign(V& field, const V& value) {
        if (!(field == value)) {
            field = value;
            LayoutElement::MarkLayoutDirty(GetGameObject());
        }
    }

    // The children that take part, in order; the list is reused between calls,
    // and within one layout pass it is worked out once.
    const std::vector<RectTransform*>& LayoutChildren();
    // 0, 0.5 or 1: how far along the free space the alignment puts things
    // (from the left, or from the top).
    [[nodiscard]] float AlignmentOnAxis(RectAxis axis) const;
    // Padding at the start (left or top) and on both sides of an axis.
    [[nodiscard]] float PaddingStart(RectAxis axis) const;
    [[nodiscard]] float PaddingTotal(RectAxis axis) const;
    // Where content of requiredSpace (padding excluded) starts along axis.
    [[nodiscard]] float StartOffset(RectAxis axis, float requiredSpace);
    [[nodiscard]] RectTransform& OwnRect() const;

    float _paddingLeft = 0.0f;
    float _paddingRight = 0.0f;
    float _paddingTop = 0.0f;
    float _paddingBottom = 0.0f;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;

private:
    friend struct detail::UiFields;

    std::vector<RectTransform*> _children;
    std::uint64_t _childrenPass = 0;
    int _childrenOf = 0;
};

}  // namespace platform
