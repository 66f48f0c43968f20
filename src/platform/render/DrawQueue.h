// The frame's draw queue: game code and UI submit draw commands during a
// frame; at EndOfFrame (LoopOrder::Render) they are sorted by layer, then
// order in layer, then submission, and handed to the renderer. The sort is a
// radix sort over the frame's span of layers and orders: linear in the commands.
//
// Submitting copies everything it needs (points, text), so callers may reuse
// their buffers at once. Nothing allocates once the buffers have grown to a
// frame's size. Draws submitted after the flush go to the next frame. The
// last flushed frame is kept until the next flush (screenshots redraw it).
// Main thread only; the queue must outlive the loop it is attached to.
#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string_view>
#include <vector>

#include "platform/loop/FrameLoop.h"
#include "platform/render/FrameCommands.h"
#include "platform/render/IRenderer.h"
#include "platform/render/Rect.h"

namespace platform {

class DrawQueue {
public:
    DrawQueue() = default;
    DrawQueue(const DrawQueue&) = delete;
    DrawQueue& operator=(const DrawQueue&) = delete;

    // The camera world draws go through; read when the frame is flushed.
    [[nodiscard]] Camera& MainCamera() { return _camera; }
    [[nodiscard]] const Camera& MainCamera() const { return _camera; }
    void SetClearColor(Color color) { _clearColor = color; }

    // Draws sprite centred at center with size in the style's units, tinted by style.color.
    void DrawSprite(const Sprite& sprite, glm::vec2 center, glm::vec2 size, float rotationDegrees,
                    const DrawStyle& style);
    // Filled, anti-aliased circle; a radius at or below 0 draws nothing.
    void DrawCircle(glm::vec2 center, float radius, const DrawStyle& style);
    // Filled circles as one command, drawn one after another in the span's order, each in its own
    // colour tinted by style.color; circles with a radius at or below 0 are left out, and a span
    // with none left draws nothing. Many circles of one layer and order cost one command this way.
    void DrawCircles(std::span<const CircleDraw> circles, const DrawStyle& style);
    // Ring centred on radius, thickness wide.
    void DrawRing(glm::vec2 center, float radius, float thickness, const DrawStyle& style);
    // Filled rectangle with rounded corners; the radius is capped at half the shorter side.
    void DrawRoundedRect(const Rect& rect, float cornerRadius, const DrawStyle& style);
    // Line through points, width wide; closed joins the last point to the first.
    void DrawPolyline(std::span<const glm::vec2> points, float width, const DrawStyle& style,
                      bool closed = false);
    // Line with a width and colour per point (tinted by style.color); fewer than 2 points draw nothing.
    void DrawStroke(std::span<const StrokePoint> points, const DrawStyle& style);
    // Text laid out in box (see TextStyle); a box without width or height anchors at box.min.
    void DrawText(std::string_view text, const Rect& box, const TextStyle& textStyle, const DrawStyle& style);

    // Commands submitted since the last flush.
    [[nodiscard]] std::size_t PendingCount() const { return _pending.commands.size(); }
    // Sorts the pending commands, renders them and keeps them as LastFrame.
    void Flush(IRenderer& renderer);
    [[nodiscard]] const FrameCommands& LastFrame() const { return _last; }

    // Flushes into renderer at every EndOfFrame; the id removes it from the loop.
    LoopCallbackId Attach(FrameLoop& loop, IRenderer& renderer);

private:
    DrawCommand& Push(DrawKind kind, const DrawStyle& style);
    // Fills the pending frame's drawOrder: layer, then order, then submission.
    void SortPending();

    FrameCommands _pending;
    // The pending commands' lowest and highest layer and order: the sort's key span.
    SortingLayerId _lowLayer = std::numeric_limits<SortingLayerId>::max();
    SortingLayerId _highLayer = 0;
    int _lowOrder = std::numeric_limits<int>::max();
    int _highOrder = std::numeric_limits<int>::min();
    // A sort key per pending command, then the sort's buffers; grown to a frame's size and kept.
    std::vector<std::uint64_t> _keys;
    std::vector<std::uint64_t> _keysScratch;
    std::vector<std::uint32_t> _orderScratch;
    std::vector<std::uint32_t> _counts;
    FrameCommands _last;
    Camera _camera;
    Color _clearColor = Colors::Black;
};

}  // namespace platform
