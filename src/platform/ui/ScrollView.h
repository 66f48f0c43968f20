// ScrollView: drags a content rectangle inside a viewport, vertically
// and/or horizontally, with inertia, and keeps it clamped.
//
// The content is clamped so it never shows empty space inside the viewport
// when it is larger; a smaller content sits at the viewport's top (vertical)
// or left (horizontal). After a drag it keeps moving with the release
// velocity, slowing by decelerationRate per second (0.135: to 13.5% after a
// second), and stops at an edge. Normalized position: 0 shows the bottom
// (or left) end, 1 the top (or right) end. Time is unscaled, so lists move
// while the game is paused. The viewport is the node itself unless set; put
// a RectMask on it to clip the content. With drags off (SetDragEnabled) the
// player cannot move it, while code still sets its position. Main thread only.
#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiFwd.h"

namespace platform {

class ScrollView final : public Component,
                         public IPointerDownHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
public:
    ScrollView() = default;

    [[nodiscard]] RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content);
    [[nodiscard]] RectTransform& Viewport() const;
    void SetViewport(RectTransform* viewport);
    void SetAxes(bool horizontal, bool vertical);
    [[nodiscard]] bool IsVertical() const { return _vertical; }
    [[nodiscard]] bool IsHorizontal() const { return _horizontal; }
    void SetInertia(bool inertia, float decelerationRate = 0.135f);
    // false: drags are ignored (a drag in progress stops at once).
    void SetDragEnabled(bool enabled);
    [[nodiscard]] bool IsDragEnabled() const { return _dragEnabled; }

    [[nodiscard]] glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    // Viewport units per second.
    [[nodiscard]] glm::vec2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = glm::vec2(0.0f); }
    [[nodiscard]] bool IsDragging() const { return _dragging; }
    // How far the content has scrolled from its start edge (viewport units, >= 0).
    [[nodiscard]] glm::vec2 ScrollOffset() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    // The normalized position, raised when the content moved.
    Event<glm::vec2> ValueChanged;

protected:
    void LateUpdate() override;

private:
    friend struct detail::UiFields;

    struct Bounds {
        glm::vec2 contentMin{0.0f};
        glm::vec2 contentMax{0.0f};
        glm::vec2 viewMin{0.0f};
        glm::vec2 viewMax{0.0f};
    };
    [[nodiscard]] Bounds ComputeBounds() const;
    // The move that brings the content back inside (viewport units).
    [[nodiscard]] glm::vec2 ClampOffset(const Bounds& bounds) const;
    void MoveContent(glm::vec2 viewportDelta);
    glm::vec2 Clamp();
    void NotifyIfMoved();
    [[nodiscard]] float UnscaledDeltaTime() const;

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = false;
    bool _vertical = true;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    glm::vec2 _velocity{0.0f};
    glm::vec2 _lastContentPosition{0.0f};
    bool _dragging = false;
    bool _dragEnabled = true;
};

}  // namespace platform
