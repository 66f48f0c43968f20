// HoleMask: a dimming overlay with a soft-edged hole, for tutorials that
// point at one element and let only it be pressed.
//
// The overlay fills the node's rectangle with its colour, except for the
// hole: the target's screen rectangle grown by padding, whose edge fades
// from clear to the full colour over softness (both in canvas units). With
// passThrough on, pointers inside the hole go through to what lies below;
// elsewhere the overlay swallows them. No target and no hole rectangle: the
// overlay covers everything. Main thread only.
#pragma once

#include <optional>

#include "platform/render/Rect.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Graphic.h"

namespace platform {

class HoleMask final : public Graphic {
public:
    HoleMask();

    // The hole follows this node's rectangle; null clears it.
    void SetTarget(RectTransform* target);
    // A fixed hole in screen pixels, used when there is no target.
    void SetHoleRect(const Rect& screenRect) { _holeRect = screenRect; }
    void ClearHole();
    void SetPadding(float padding) { _padding = padding; }
    void SetSoftness(float softness) { _softness = softness; }
    void SetPassThrough(bool passThrough) { _passThrough = passThrough; }

    // The hole in screen pixels (padding included), or none.
    [[nodiscard]] std::optional<Rect> HoleRect() const;

    void Draw(UiDrawContext& context) override;
    [[nodiscard]] bool HitTest(glm::vec2 screenPoint) const override;

private:
    friend struct detail::UiFields;

    [[nodiscard]] float CanvasScale() const;

    Ref<RectTransform> _target;
    std::optional<Rect> _holeRect;
    float _padding = 0.0f;
    float _softness = 24.0f;
    bool _passThrough = true;
};

}  // namespace platform
