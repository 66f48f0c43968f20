// RectTransform: the rectangle of a UI node, placed inside its parent's
// rectangle by anchors, a pivot, an anchored position and a size delta.
//
// Anchors are fractions of the parent's rectangle (0,0 bottom-left, 1,1
// top-right); the node's size is the anchors' span plus the size delta, and
// the anchored position moves its pivot away from the anchor point. A node
// whose parent has no RectTransform (a canvas root) places itself as if in a
// zero-sized parent at the origin. The node's Transform keeps rotation and
// scale; its local position is written here, so setters refresh the whole
// subtree at once and corners are right straight after a change. A move made
// on the Transform directly (pool spawns, SetPosition) is taken into the
// anchored position. Re-parent UI nodes with worldPositionStays = false, or
// the parent's scale is folded into the node's own. Lives with its object.
//
// The rectangle and the node's canvas are cached: the rectangle is worked out
// again when the node or an ancestor is re-parented, the canvas also when any
// canvas comes or goes. A change that can move the layout (a new value here,
// a new size, a move on the Transform, enabling, re-parenting) marks the node
// for layout at the end of the frame, and with it each ancestor whose layout
// group places what is below (LayoutRebuilder.h).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/Rect.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"
#include "platform/ui/UiFwd.h"

namespace platform {

enum class RectAxis { Horizontal = 0, Vertical = 1 };

// What a node asks of the layout group above it along one axis (LayoutElement.h).
struct LayoutSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
};

class ILayoutController;
class ILayoutElement;

namespace detail {
// A component of a node that takes part in layout, as the layout passes see it.
struct LayoutPart {
    Component* component = nullptr;
    ILayoutElement* element = nullptr;
    ILayoutController* controller = nullptr;
    LayoutElement* overrides = nullptr;
    bool ownRect = false;
};

// What the layout passes keep on a node. Stamps are layout pass stamps
// (LayoutRebuilder): a node marked at or after its last run on an axis runs
// again; a node with a marked node below it is walked through.
struct LayoutState {
    // The node's layout parts in component order, for components version partsVersion.
    std::vector<LayoutPart> parts;
    std::uint32_t partsVersion = 0;
    bool partsKnown = false;
    std::uint64_t markedAt = 0;
    std::uint64_t belowMarkedAt = 0;
    std::uint64_t ranAt[2] = {0, 0};
    std::uint64_t walkedAt[2] = {0, 0};
    // Sizes measured in the pass of that stamp, per axis; good until the node is marked.
    LayoutSizes measured[2];
    std::uint64_t measuredAt[2] = {0, 0};
};
}  // namespace detail

class RectTransform final : public Component, public ITransformObserver {
public:
    RectTransform();

    // The object's RectTransform, added when it has none.
    static RectTransform& Of(GameObject& object);

    [[nodiscard]] glm::vec2 AnchorMin() const { return _anchorMin; }
    [[nodiscard]] glm::vec2 AnchorMax() const { return _anchorMax; }
    [[nodiscard]] glm::vec2 Pivot() const { return _pivot; }
    // The pivot's offset from the anchor reference point, in the parent's units.
    [[nodiscard]] glm::vec2 AnchoredPosition() const;
    [[nodiscard]] glm::vec2 SizeDelta() const { return _sizeDelta; }

    void SetAnchorMin(glm::vec2 anchor);
    void SetAnchorMax(glm::vec2 anchor);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 pivot);
    void SetAnchoredPosition(glm::vec2 position);
    void SetSizeDelta(glm::vec2 size);
    // Sets the size along one axis to size, whatever the anchors' span.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // For layout groups: pins the node to its parent's left (horizontal) or top
    // (vertical) edge, offset inwards from it, with size along that axis
    // (negative: keep the current size).
    void PlaceOnAxis(RectAxis axis, float offset, float size = -1.0f);
    // Moves the pivot to a world point (screen pixels for a canvas).
    void SetPosition(glm::vec2 worldPoint);

    // The rectangle in this node's own space, relative to the pivot.
    [[nodiscard]] Rect GetRect() const;
    [[nodiscard]] glm::vec2 Size() const { return GetRect().size; }
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    [[nodiscard]] std::array<glm::vec2, 4> WorldCorners() const;
    // The axis-aligned bounds of the world corners.
    [[nodiscard]] Rect WorldRect() const;
    // True when the world point lies in the rectangle (rotation and scale included).
    [[nodiscard]] bool ContainsWorldPoint(glm::vec2 worldPoint) const;
    // The parent node's RectTransform, or null at a canvas root.
    [[nodiscard]] RectTransform* ParentRect() const;

    // Writes this node's and its descendants' local positions from their values.
    void Refresh();

    // The canvas whose tree holds this node (the nearest up the chain), or null.
    [[nodiscard]] Canvas* GetCanvas() const;
    // Asks for a layout of this node's canvas at the end of the frame.
    void MarkLayoutDirty() const;

    void OnTransformChanged(TransformChange change) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend struct detail::UiFields;
    friend class LayoutElement;
    friend class LayoutRebuilder;

    [[nodiscard]] Rect ComputeRect(const Rect& parentRect) const;
    [[nodiscard]] glm::vec2 ComputeLocalPosition(const Rect& parentRect) const;
    [[nodiscard]] Rect ParentRectOrEmpty() const;
    void AdoptOutsideMove() const;
    void RefreshWith(const Rect& parentRect);
    // Forgets the cached rectangles of this node and the nodes below it.
    void InvalidateRects();
    void InvalidateChildRects();
    // Refreshes, and marks the layout when changed.
    void Changed(bool changed);
    // Marks the layout when the rectangle's size differs from the one it had.
    void SizeMayHaveChanged(glm::vec2 before) const;

    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _pivot{0.5f};
    mutable glm::vec2 _anchoredPosition{0.0f};
    glm::vec2 _sizeDelta{100.0f};
    // The local position last written, to tell a move made on the Transform
    // (a new node's Transform starts at the origin).
    mutable glm::vec2 _written{0.0f};
    // Only valid rectangles sit above a valid one, so invalidating can stop at an invalid one.
    mutable Rect _rect;
    mutable bool _rectValid = false;
    mutable Canvas* _canvas = nullptr;
    // The canvas epoch _canvas was found in; 0 when it must be looked up again.
    mutable std::uint64_t _canvasEpoch = 0;
    mutable detail::LayoutState _layout;
};

namespace detail {
// Moves on whenever a canvas is created, destroyed or given a system, so cached canvases are looked up again.
std::uint64_t& CanvasEpoch();
}  // namespace detail

}  // namespace platform
