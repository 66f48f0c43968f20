#include "platform/render/DrawQueue.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace platform {

DrawCommand& DrawQueue::Push(DrawKind kind, const DrawStyle& style) {
    DrawCommand& command = _pending.commands.emplace_back();
    command.kind = kind;
    command.space = style.space;
    command.layer = style.layer;
    command.order = style.order;
    command.color = style.color;
    command.sequence = static_cast<std::uint32_t>(_pending.commands.size() - 1);
    return command;
}

void DrawQueue::DrawSprite(const Sprite& sprite, glm::vec2 center, glm::vec2 size, float rotationDegrees,
                           const DrawStyle& style) {
    if (!sprite.IsValid() || size.x <= 0.0f || size.y <= 0.0f) {
        return;
    }
    DrawCommand& command = Push(DrawKind::Sprite, style);
    command.sprite = sprite;
    command.position = center;
    command.size = size;
    command.rotation = rotationDegrees;
}

void DrawQueue::DrawCircle(glm::vec2 center, float radius, const DrawStyle& style) {
    if (!(radius > 0.0f)) {
        return;
    }
    DrawCommand& command = Push(DrawKind::Circle, style);
    command.position = center;
    command.radius = radius;
}

void DrawQueue::DrawRing(glm::vec2 center, float radius, float thickness, const DrawStyle& style) {
    if (!(radius > 0.0f) || !(thickness > 0.0f)) {
        return;
    }
    DrawCommand& command = Push(DrawKind::Ring, style);
    command.position = center;
    command.radius = radius;
    command.width = thickness;
}

void DrawQueue::DrawRoundedRect(const Rect& rect, float cornerRadius, const DrawStyle& style) {
    if (!(rect.size.x > 0.0f) || !(rect.size.y > 0.0f)) {
        return;
    }
    DrawCommand& command = Push(DrawKind::RoundedRect, style);
    command.position = rect.min;
    command.size = rect.size;
    command.radius = std::clamp(cornerRadius, 0.0f, std::min(rect.size.x, rect.size.y) * 0.5f);
}

void DrawQueue::DrawPolyline(std::span<const glm::vec2> points, float width, const DrawStyle& style,
                             bool closed) {
    if (points.size() < 2 || !(width > 0.0f)) {
        return;
    }
    DrawCommand& command = Push(DrawKind::Polyline, style);
    command.first = static_cast<std::uint32_t>(_pending.points.size());
    command.count = static_cast<std::uint32_t>(points.size());
    command.width = width;
    command.closed = closed;
    for (glm::vec2 point : points) {
        _pending.points.push_back({point, width, Colors::White});
    }
}

void DrawQueue::DrawStroke(std::span<const StrokePoint> points, const DrawStyle& style) {
    if (points.size() < 2) {
        return;
    }
    DrawCommand& command = Push(DrawKind::Stroke, style);
    command.first = static_cast<std::uint32_t>(_pending.points.size());
    command.count = static_cast<std::uint32_t>(points.size());
    _pending.points.insert(_pending.points.end(), points.begin(), points.end());
}

void DrawQueue::DrawText(std::string_view text, const Rect& box, const TextStyle& textStyle,
                         const DrawStyle& style) {
    if (text.empty() || !(textStyle.size > 0.0f)) {
        return;
    }
    DrawCommand& command = Push(DrawKind::Text, style);
    command.position = box.min;
    command.size = box.size;
    command.first = static_cast<std::uint32_t>(_pending.text.size());
    command.count = static_cast<std::uint32_t>(text.size());
    command.style = static_cast<std::uint32_t>(_pending.textStyles.size());
    _pending.text.append(text);
    _pending.textStyles.push_back(textStyle);
}

void DrawQueue::Flush(IRenderer& renderer) {
    FrameCommands& frame = _pending;
    frame.camera = _camera;
    frame.clearColor = _clearColor;
    frame.drawOrder.resize(frame.commands.size());
    std::iota(frame.drawOrder.begin(), frame.drawOrder.end(), 0u);
    const auto& commands = frame.commands;
    // std::sort with the sequence as the last key: stable without stable_sort's buffer.
    std::sort(frame.drawOrder.begin(), frame.drawOrder.end(), [&commands](std::uint32_t a, std::uint32_t b) {
        const DrawCommand& x = commands[a];
        const DrawCommand& y = commands[b];
        if (x.layer != y.layer) {
            return x.layer < y.layer;
        }
        if (x.order != y.order) {
            return x.order < y.order;
        }
        return x.sequence < y.sequence;
    });
    renderer.RenderFrame(frame);
    std::swap(_pending, _last);
    _pending.Clear();
}

LoopCallbackId DrawQueue::Attach(FrameLoop& loop, IRenderer& renderer) {
    return loop.Add(
        FramePhase::EndOfFrame, [this, &renderer] { Flush(renderer); }, LoopOrder::Render);
}

}  // namespace platform
