/*
 * Gathers a frame's draw calls into one command list and hands it, sorted, to a renderer. The draw
 * methods drop input that would show nothing, and Push appends a command and its packed sort key
 * at the same index. Points, circles and text go into arrays shared by the frame, which a command
 * addresses by first and count. Flush takes the camera and clear colour, has SortPending turn the
 * keys into a list of command indices, renders, then swaps the frame into _last and resets the
 * keys for the next one.
 */
#include "platform/render/DrawQueue.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>

namespace platform {
namespace {

// Digits of up to 13 bits keep a pass's counts (32 KB) in the first-level cache.
constexpr int MaxDigitBits = 13;
constexpr std::uint32_t SignBit = 0x80000000u;

// Sorts items stably by keyOf(item), a key below 2^keyBits (1 to 48), with least-significant-digit
// passes. counts and scratch are the caller's, so nothing allocates once they have grown.
template <typename Item, typename KeyOf>
void RadixSort(std::vector<Item>& items, std::vector<Item>& scratch, std::vector<std::uint32_t>& counts,
               int keyBits, KeyOf keyOf) {
    // items must not be empty, since items[0] is read below, and its size must fit the 32-bit
    // counts.
    const std::size_t size = items.size();
    // Few items, narrow digits: clearing the counts should not cost more than moving the items.
    const int widest = std::clamp(static_cast<int>(std::bit_width(size)) + 1, 4, MaxDigitBits);
    // As few passes as the widest digit allows, then the narrowest digit that still covers the
    // key. 1000 items allow 11 bits, so a 20-bit key takes 2 passes of 10 bits, with 1024 buckets
    // each.
    const int passes = (keyBits + widest - 1) / widest;
    const int digitBits = (keyBits + passes - 1) / passes;
    const std::size_t buckets = std::size_t{1} << digitBits;
    const std::uint64_t mask = buckets - 1;
    // One table per pass, all filled in a single read: moving items does not change how many share
    // a digit, so the counts hold for the later passes too.
    counts.assign(buckets * static_cast<std::size_t>(passes), 0u);
    // Counted by runs of one key (a frame submits its draws in runs): a count in a register instead of
    // one increment after another on the same counter in memory.
    std::uint64_t runKey = keyOf(items[0]);
    std::uint32_t run = 0;
    const auto countRun = [&] {
        for (int pass = 0; pass < passes; ++pass) {
            counts[static_cast<std::size_t>(pass) * buckets + ((runKey >> (pass * digitBits)) & mask)] += run;
        }
    };
    for (const Item& item : items) {
        const std::uint64_t key = keyOf(item);
        if (key != runKey) {
            countRun();
            runKey = key;
            run = 0;
        }
        ++run;
    }
    countRun();
    scratch.resize(size);
    // Lowest digit first; each pass keeps the order of equal digits, so the order set by earlier
    // passes survives as the tie-break.
    for (int pass = 0; pass < passes; ++pass) {
        std::uint32_t* count = counts.data() + static_cast<std::size_t>(pass) * buckets;
        const int shift = pass * digitBits;
        // A digit every item shares would move nothing.
        if (count[(keyOf(items[0]) >> shift) & mask] == size) {
            continue;
        }
        std::uint32_t offset = 0;
        for (std::size_t bucket = 0; bucket < buckets; ++bucket) {
            const std::uint32_t inBucket = count[bucket];
            count[bucket] = offset;
            offset += inBucket;
        }
        // Moved by runs of one digit, for the same reason.
        for (std::size_t i = 0; i < size;) {
            const std::uint64_t digit = (keyOf(items[i]) >> shift) & mask;
            std::uint32_t at = count[digit];
            do {
                scratch[at++] = items[i++];
            } while (i < size && ((keyOf(items[i]) >> shift) & mask) == digit);
            // Stored back so that a later run of the same digit lands after this one, which keeps
            // the pass stable.
            count[digit] = at;
        }
        // items now holds the newest order, so the result ends up there whatever the number of
        // passes run or skipped.
        items.swap(scratch);
    }
}

}  // namespace

// The returned reference points into the commands vector and holds only until the next Push, so
// callers fill in the shape at once.
DrawCommand& DrawQueue::Push(DrawKind kind, const DrawStyle& style) {
    DrawCommand& command = _pending.commands.emplace_back();
    command.kind = kind;
    command.space = style.space;
    command.layer = style.layer;
    command.order = style.order;
    command.color = style.color;
    command.sequence = static_cast<std::uint32_t>(_pending.commands.size() - 1);
    // Layer above order, the order's sign bit flipped: a number that sorts as (layer, order) does.
    _keys.push_back((std::uint64_t{style.layer} << 32) | (static_cast<std::uint32_t>(style.order) ^ SignBit));
    _lowLayer = std::min(_lowLayer, style.layer);
    _highLayer = std::max(_highLayer, style.layer);
    _lowOrder = std::min(_lowOrder, style.order);
    _highOrder = std::max(_highOrder, style.order);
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
    // The negated test is also true for NaN, so a NaN radius draws nothing.
    if (!(radius > 0.0f)) {
        return;
    }
    DrawCommand& command = Push(DrawKind::Circle, style);
    command.position = center;
    command.radius = radius;
}

void DrawQueue::DrawCircles(std::span<const CircleDraw> circles, const DrawStyle& style) {
    const std::size_t first = _pending.circles.size();
    for (const CircleDraw& circle : circles) {
        if (circle.radius > 0.0f) {
            _pending.circles.push_back(circle);
        }
    }
    // Circles are stored before the command is pushed, so a span with none to draw leaves no
    // command. With 3 circles stored already and 5 given, one of radius 0, the command gets first
    // 3 and count 4.
    if (_pending.circles.size() == first) {
        return;
    }
    DrawCommand& command = Push(DrawKind::Circles, style);
    command.first = static_cast<std::uint32_t>(first);
    command.count = static_cast<std::uint32_t>(_pending.circles.size() - first);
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
    // A negative radius becomes 0, and a 40 by 10 rectangle takes at most 5.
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
        // The same point form as a stroke, with one width throughout and white, which leaves the
        // colour to the command.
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
    // first and count are in bytes of the shared text, not characters; style is the index of the
    // entry appended below.
    command.first = static_cast<std::uint32_t>(_pending.text.size());
    command.count = static_cast<std::uint32_t>(text.size());
    command.style = static_cast<std::uint32_t>(_pending.textStyles.size());
    _pending.text.append(text);
    _pending.textStyles.push_back(textStyle);
}

// Uses up the keys, as the middle branch overwrites them: it can run only once before Flush clears
// them.
void DrawQueue::SortPending() {
    std::vector<std::uint32_t>& drawOrder = _pending.drawOrder;
    const std::size_t size = _keys.size();
    drawOrder.resize(size);
    if (size == 0) {
        return;
    }
    // (layer, order) as one number below layers x orders (at most 2^48), so that a stable sort by
    // it leaves ties in submission order.
    const std::uint64_t lowLayer = _lowLayer;
    const std::uint32_t lowOrder = static_cast<std::uint32_t>(_lowOrder) ^ SignBit;
    // Widened to 64 bits before subtracting, as the distance between two orders can overflow an
    // int.
    const std::uint64_t orders = static_cast<std::uint64_t>(std::int64_t{_highOrder} - _lowOrder) + 1;
    const std::uint64_t span = (std::uint64_t{_highLayer} - lowLayer + 1) * orders;
    const int keyBits = static_cast<int>(std::bit_width(span - 1));
    // With layers 2 to 3 and orders -1 to 2, orders is 4 and span 8, so keyBits is 3; layer 3 with
    // order 0 becomes 1 * 4 + 1 = 5.
    const auto compact = [lowLayer, lowOrder, orders](std::uint64_t key) {
        return ((key >> 32) - lowLayer) * orders + (static_cast<std::uint32_t>(key) - lowOrder);
    };
    // A span of 1 means one layer and one order, so submission order is already the result.
    if (keyBits == 0) {
        std::iota(drawOrder.begin(), drawOrder.end(), 0u);
    } else if (keyBits <= 32) {
        // The key above the index in one word: the passes read nothing else.
        for (std::size_t i = 0; i < size; ++i) {
            _keys[i] = (compact(_keys[i]) << 32) | i;
        }
        RadixSort(_keys, _keysScratch, _counts, keyBits, [](std::uint64_t item) { return item >> 32; });
        for (std::size_t i = 0; i < size; ++i) {
            drawOrder[i] = static_cast<std::uint32_t>(_keys[i]);
        }
    } else {
        // Orders far apart: indices, each pass reading its command's key.
        std::iota(drawOrder.begin(), drawOrder.end(), 0u);
        RadixSort(drawOrder, _orderScratch, _counts, keyBits,
                  [this, &compact](std::uint32_t index) { return compact(_keys[index]); });
    }
}

void DrawQueue::Flush(IRenderer& renderer) {
    _pending.camera = _camera;
    _pending.clearColor = _clearColor;
    SortPending();
    renderer.RenderFrame(_pending);
    std::swap(_pending, _last);
    _pending.Clear();
    _keys.clear();
    // Inverted limits, so that the next Push sets both ends; keeping the old ones would widen the
    // next frame's key span.
    _lowLayer = std::numeric_limits<SortingLayerId>::max();
    _highLayer = 0;
    _lowOrder = std::numeric_limits<int>::max();
    _highOrder = std::numeric_limits<int>::min();
}

// The callback holds renderer by reference, so renderer must live as long as the callback stays in
// the loop.
LoopCallbackId DrawQueue::Attach(FrameLoop& loop, IRenderer& renderer) {
    return loop.Add(
        FramePhase::EndOfFrame, [this, &renderer] { Flush(renderer); }, LoopOrder::Render);
}

}  // namespace platform
