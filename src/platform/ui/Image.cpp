#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include "platform/render/DrawQueue.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteLibrary.h"
#include "platform/ui/UiSystem.h"

namespace platform {
namespace {

constexpr float RotationEpsilon = 0.01f;
constexpr int RadialSegmentsPerTurn = 64;

bool IsUnrotated(float degrees) {
    return std::fabs(std::remainder(degrees, 360.0f)) < RotationEpsilon;
}

// Intersection of two rectangles; an empty size when they do not meet.
Rect Intersect(const Rect& a, const Rect& b) {
    const glm::vec2 low = glm::max(a.min, b.min);
    const glm::vec2 high = glm::min(a.Max(), b.Max());
    return Rect{low, glm::max(high - low, glm::vec2(0.0f))};
}

struct SourceRect {
    float x, y, w, h;
};

}  // namespace

void Image::SetSprite(const Sprite& sprite) {
    _sprite = sprite;
    _spriteName.clear();
    _resolvedName.clear();
    LayoutElement::MarkLayoutDirty(GetGameObject());
}

void Image::SetSpriteName(std::string name) {
    _spriteName = std::move(name);
    if (_spriteName.empty()) {
        _sprite = {};
        _resolvedName.clear();
    }
    LayoutElement::MarkLayoutDirty(GetGameObject());
}

Sprite Image::GetSprite() {
    UiSystem* system = UiSystem::Of(GetGameObject());
    ResolveSprite(system != nullptr ? &system->Sprites() : nullptr);
    return _sprite;
}

bool Image::ResolveSprite(SpriteLibrary* library) {
    if (!_spriteName.empty() && _spriteName != _resolvedName && library != nullptr) {
        _resolvedName = _spriteName;
        _sprite = {};
        library->TryFind(_spriteName, _sprite);
        LayoutElement::MarkLayoutDirty(GetGameObject());
    }
    return _sprite.IsValid();
}

void Image::SetFillAmount(float amount) {
    _fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    const Sprite sprite = GetSprite();
    if (sprite.IsValid()) {
        GetRectTransform().SetSizeDelta(
            {static_cast<float>(sprite.source.w), static_cast<float>(sprite.source.h)});
    }
}

LayoutSizes Image::GetLayoutSizes(RectAxis axis) {
    const Sprite sprite = GetSprite();
    if (!sprite.IsValid()) {
        return {};
    }
    const float pixels = static_cast<float>(axis == RectAxis::Horizontal ? sprite.source.w : sprite.source.h);
    return LayoutSizes{0.0f, pixels, 0.0f};
}

void Image::Draw(UiDrawContext& context) {
    const Color color = DrawColor(context);
    if (color.a == 0 || context.queue == nullptr) {
        return;
    }
    ResolveSprite(context.sprites);
    const RectTransform& rect = GetRectTransform();
    const Transform& transform = GetTransform();
    const float rotation = transform.Rotation();
    if (IsUnrotated(rotation)) {
        DrawAxisAligned(context, rect.WorldRect(), color);
        return;
    }
    const Rect local = rect.GetRect();
    const glm::vec2 center = transform.TransformPoint(local.Center());
    const glm::vec2 size = glm::abs(local.size * transform.LossyScale());
    if (context.clipped && !context.clip.Contains(center)) {
        return;
    }
    Sprite sprite = _sprite;
    if (!sprite.IsValid() && context.sprites != nullptr) {
        sprite = context.sprites->White();
    }
    if (sprite.IsValid()) {
        DrawStyle style = context.style;
        style.color = color;
        context.queue->DrawSprite(sprite, center, size, rotation, style);
    }
}

void Image::DrawAxisAligned(UiDrawContext& context, Rect box, Color color) {
    if (box.size.x <= 0.0f || box.size.y <= 0.0f) {
        return;
    }
    const bool hasSprite = _sprite.IsValid();
    SourceRect source{static_cast<float>(_sprite.source.x), static_cast<float>(_sprite.source.y),
                      static_cast<float>(_sprite.source.w), static_cast<float>(_sprite.source.h)};
    if (_preserveAspect && hasSprite) {
        const float aspect = _sprite.Aspect();
        glm::vec2 fitted = box.size;
        if (box.size.x / box.size.y > aspect) {
            fitted.x = box.size.y * aspect;
        } else {
            fitted.y = box.size.x / aspect;
        }
        box = Rect{box.Center() - fitted * 0.5f, fitted};
    }
    if (_fillMethod == ImageFillMethod::Radial) {
        DrawRadial(context, box, color);
        return;
    }
    if (_fillAmount <= 0.0f && _fillMethod != ImageFillMethod::None) {
        return;
    }
    const float cut = 1.0f - _fillAmount;
    if (_fillMethod == ImageFillMethod::Horizontal) {
        if (_fillOrigin == 1) {
            box.min.x += box.size.x * cut;
            source.x += source.w * cut;
        }
        box.size.x *= _fillAmount;
        source.w *= _fillAmount;
    } else if (_fillMethod == ImageFillMethod::Vertical) {
        // Sprite rows run top-down: filling from the bottom keeps the lower rows.
        if (_fillOrigin == 1) {
            box.min.y += box.size.y * cut;
        } else {
            source.y += source.h * cut;
        }
        box.size.y *= _fillAmount;
        source.h *= _fillAmount;
    }
    Rect shown = box;
    if (context.clipped) {
        shown = Intersect(box, context.clip);
        if (shown.size.x <= 0.0f || shown.size.y <= 0.0f) {
            return;
        }
        const float left = (shown.min.x - box.min.x) / box.size.x;
        const float top = (box.Max().y - shown.Max().y) / box.size.y;
        source.x += left * source.w;
        source.y += top * source.h;
        source.w *= shown.size.x / box.size.x;
        source.h *= shown.size.y / box.size.y;
    }
    DrawStyle style = context.style;
    style.color = color;
    if (hasSprite) {
        Sprite part = _sprite;
        // Edges are rounded, not the size, so a part never reaches past the sprite's own rectangle.
        const auto x0 = static_cast<int>(std::lround(source.x));
        const auto y0 = static_cast<int>(std::lround(source.y));
        const int x1 = std::min(static_cast<int>(std::lround(source.x + source.w)), _sprite.source.x + _sprite.source.w);
        const int y1 = std::min(static_cast<int>(std::lround(source.y + source.h)), _sprite.source.y + _sprite.source.h);
        part.source = PixelRect{x0, y0, x1 - x0, y1 - y0};
        if (part.IsValid()) {
            context.queue->DrawSprite(part, shown.Center(), shown.size, 0.0f, style);
        }
        return;
    }
    const float scale = std::fabs(GetTransform().LossyScale().x);
    context.queue->DrawRoundedRect(shown, _cornerRadius * scale, style);
}

void Image::DrawRadial(UiDrawContext& context, const Rect& box, Color color) {
    const glm::vec2 center = box.Center();
    const float radius = std::min(box.size.x, box.size.y) * 0.5f;
    if (_fillAmount <= 0.0f || radius <= 0.0f || (context.clipped && !context.clip.Contains(center))) {
        return;
    }
    DrawStyle style = context.style;
    style.color = color;
    if (_fillAmount >= 1.0f) {
        context.queue->DrawCircle(center, radius, style);
        return;
    }
    static constexpr float startAngles[] = {90.0f, 0.0f, 270.0f, 180.0f};
    const float start = startAngles[std::clamp(_fillOrigin, 0, 3)];
    const float sweep = 360.0f * _fillAmount * (_fillClockwise ? -1.0f : 1.0f);
    const int segments = std::max(2, static_cast<int>(std::ceil(_fillAmount * RadialSegmentsPerTurn)));
    // A stroke along half the radius, as wide as the radius, covers the pie from the centre out.
    thread_local std::vector<StrokePoint> points;
    points.clear();
    for (int i = 0; i <= segments; ++i) {
        const float angle = glm::radians(start + sweep * static_cast<float>(i) / segments);
        points.push_back(
            {center + glm::vec2(std::cos(angle), std::sin(angle)) * (radius * 0.5f), radius, Colors::White});
    }
    context.queue->DrawStroke(points, style);
}

}  // namespace platform
