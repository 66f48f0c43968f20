// Layout sizes: what a node asks of the layout group above it, per axis.
//
// min is the least it takes, preferred what it would like, flexible its share
// of space left over once every child has its preferred size. Components
// that know their content (Text, Image with a sprite, layout groups)
// implement ILayoutElement; a LayoutElement component overrides any value it
// sets (>= 0) and can take its node out of layout altogether. Values are in
// the node's parent units. Main thread only.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFwd.h"

namespace platform {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // The sizes along one axis; the vertical ones may depend on the current width.
    virtual LayoutSizes GetLayoutSizes(RectAxis axis) = 0;
};

// Sets rectangles: its children's (layout groups) or its own (size fitters).
// The rebuilder calls every horizontal pass of a tree before the vertical ones.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // True for controllers of their own rectangle; they run before a group on the same node.
    [[nodiscard]] virtual bool ControlsOwnRect() const { return false; }
};

class LayoutElement final : public Component {
public:
    LayoutElement() = default;

    // Negative: not set (the content's value applies).
    void SetMinSize(RectAxis axis, float size);
    void SetPreferredSize(RectAxis axis, float size);
    void SetFlexibleSize(RectAxis axis, float size);
    [[nodiscard]] bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore);

    // The node's sizes: the largest of its ILayoutElement components', then the
    // LayoutElement's own values where set. Inactive objects and disabled components count as 0.
    [[nodiscard]] static LayoutSizes SizesOf(GameObject& node, RectAxis axis);
    // The same for a node's own rectangle (as groups hold their children).
    [[nodiscard]] static LayoutSizes SizesOf(RectTransform& node, RectAxis axis);
    // False for a node a layout group should skip (inactive, or ignoreLayout).
    [[nodiscard]] static bool TakesPartInLayout(const GameObject& node);
    // The same for a node's own rectangle.
    [[nodiscard]] static bool TakesPartInLayout(const RectTransform& node);
    // Asks for a layout of node (or its nearest node with a rectangle) and the groups
    // that place it; layout components call it on each change.
    static void MarkLayoutDirty(const GameObject& node);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct detail::UiFields;

    [[nodiscard]] LayoutSizes Overrides(RectAxis axis) const;
    // rect: the node's own, whose layout parts are read instead of every component.
    [[nodiscard]] static LayoutSizes Measure(GameObject& node, RectAxis axis, const RectTransform* rect);

    float _minWidth = -1.0f;
    float _preferredWidth = -1.0f;
    float _flexibleWidth = -1.0f;
    float _minHeight = -1.0f;
    float _preferredHeight = -1.0f;
    float _flexibleHeight = -1.0f;
    bool _ignoreLayout = false;
};

}  // namespace platform
