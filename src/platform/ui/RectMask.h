// RectMask: clips the node's descendants to its rectangle, for drawing and
// for pointer hits (a scroll view's viewport). Masks nest: a descendant is
// clipped to the intersection. The clip is the rectangle's axis-aligned
// bounds on screen. See Image and Text for how each graphic is clipped.
#pragma once

#include "platform/render/Rect.h"
#include "platform/scene/Component.h"

namespace platform {

class RectMask final : public Component {
public:
    RectMask() = default;

    // The clip rectangle in screen pixels.
    [[nodiscard]] Rect ClipRect() const;
};

}  // namespace platform
