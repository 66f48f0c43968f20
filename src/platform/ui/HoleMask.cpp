#include "platform/ui/HoleMask.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "platform/render/DrawQueue.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteLibrary.h"

namespace platform {
namespace {

constexpr int MaxSoftBands = 12;

Rect Grow(const Rect& rect, float by) {
    return Rect{rect.min - glm::vec2(by), rect.size + glm::vec2(2.0f * by)};
}

Rect ClampInside(const Rect& inner, const Rect& outer) {
    const glm::vec2 low = glm::clamp(inner.min, outer.min, outer.Max());
    const glm::vec2 high = glm::clamp(inner.Max(), outer.min, outer.Max());
    return Rect{low, high - low};
}

// Strips are drawn as sprites of the white texture: their edges meet without
// the anti-aliased seams filled rectangles would leave between them.
void DrawIfVisible(DrawQueue& queue, const Sprite& white, const Rect& rect, const DrawStyle& style) {
    if (rect.size.x <= 0.0f || rect.size.y <= 0.0f) {
        return;
    }
    if (white.IsValid()) {
        queue.DrawSprite(white, rect.Center(), rect.size, 0.0f, style);
    } else {
        queue.DrawRoundedRect(rect, 0.0f, style);
    }
}

// The area between outer and inner (inner lies inside outer) as four strips
// that do not overlap, so a translucent colour stays even.
void DrawFrame(DrawQueue& queue, const Sprite& white, const Rect& outer, const Rect& inner,
               const DrawStyle& style) {
    const glm::vec2 outerMax = outer.Max();
    const glm::vec2 innerMax = inner.Max();
    DrawIfVisible(queue, white, Rect{outer.min, {outer.size.x, inner.min.y - outer.min.y}}, style);
    DrawIfVisible(queue, white, Rect{{outer.min.x, innerMax.y}, {outer.size.x, outerMax.y - innerMax.y}},
                  style);
    DrawIfVisible(queue, white, Rect{{outer.min.x, inner.min.y}, {inner.min.x - outer.min.x, inner.size.y}},
                  style);
    DrawIfVisible(queue, white, Rect{{innerMax.x, inner.min.y}, {outerMax.x - innerMax.x, inner.size.y}},
                  style);
}

}  // namespace

HoleMask::HoleMask() {
    _color = Color{0, 0, 0, 180};
}

void HoleMask::SetTarget(RectTransform* target) {
    _target = Ref<RectTransform>(target);
}

void HoleMask::ClearHole() {
    _target.Reset();
    _holeRect.reset();
}

float HoleMask::CanvasScale() const {
    return std::fabs(GetTransform().LossyScale().x);
}

std::optional<Rect> HoleMask::HoleRect() const {
    std::optional<Rect> hole;
    if (const RectTransform* target = _target.Get()) {
        hole = target->WorldRect();
    } else if (_holeRect) {
        hole = *_holeRect;
    }
    if (hole) {
        *hole = Grow(*hole, _padding * CanvasScale());
    }
    return hole;
}

void HoleMask::Draw(UiDrawContext& context) {
    const Color color = DrawColor(context);
    if (color.a == 0 || context.queue == nullptr) {
        return;
    }
    const Rect outer = GetRectTransform().WorldRect();
    DrawStyle style = context.style;
    style.color = color;
    const Sprite white = context.sprites != nullptr ? context.sprites->White() : Sprite{};
    const std::optional<Rect> hole = HoleRect();
    if (!hole) {
        DrawIfVisible(*context.queue, white, outer, style);
        return;
    }
    const float soft = std::max(_softness, 0.0f) * CanvasScale();
    DrawFrame(*context.queue, white, outer, ClampInside(Grow(*hole, soft), outer), style);
    if (soft <= 0.0f) {
        return;
    }
    // The soft edge as rings that step from clear at the hole to the full colour.
    const int bands = std::clamp(static_cast<int>(soft / 2.0f), 1, MaxSoftBands);
    for (int i = 0; i < bands; ++i) {
        const float step = soft / bands;
        const Rect ringInner = ClampInside(Grow(*hole, step * i), outer);
        const Rect ringOuter = ClampInside(Grow(*hole, step * (i + 1)), outer);
        DrawStyle band = style;
        band.color = color.Faded((i + 0.5f) / bands);
        DrawFrame(*context.queue, white, ringOuter, ringInner, band);
    }
}

bool HoleMask::HitTest(glm::vec2 screenPoint) const {
    if (!GetRectTransform().ContainsWorldPoint(screenPoint)) {
        return false;
    }
    if (!_passThrough) {
        return true;
    }
    const std::optional<Rect> hole = HoleRect();
    return !hole || !hole->Contains(screenPoint);
}

}  // namespace platform
