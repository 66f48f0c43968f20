/*
 * Records draws in a queue, flushes them to a renderer that only counts and remembers, and
 * inspects what comes out. A draw call becomes a pending command unless it would show nothing; a
 * flush sorts the pending commands by layer, order and submission, hands them over and keeps them
 * as the last frame. Points, circles and text live in arrays shared by the frame, which the
 * commands index. The sort is also compared with a plain comparator sort over wide ranges of
 * layers and orders.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <numeric>
#include <random>
#include <vector>

#include "platform/render/DrawQueue.h"
#include "platform/render/NullRenderer.h"
#include "support/FrameStepper.h"

namespace platform {
namespace {

class DrawQueueTest : public ::testing::Test {
protected:
    // Leaves the other style fields at their defaults, so draws made with it differ only in their
    // sorting.
    DrawStyle At(SortingLayerId layer, int order) {
        DrawStyle style;
        style.layer = layer;
        style.order = order;
        return style;
    }

    DrawQueue _queue;
    NullRenderer _renderer;
};

TEST_F(DrawQueueTest, CountsEveryKindOfCommand) {
    const Sprite sprite{1, PixelRect{0, 0, 4, 4}};
    const glm::vec2 line[] = {{0.0f, 0.0f}, {1.0f, 1.0f}};
    const StrokePoint stroke[] = {{{0.0f, 0.0f}, 1.0f, Colors::White}, {{2.0f, 0.0f}, 0.5f, Colors::Clear}};
    _queue.DrawSprite(sprite, {0.0f, 0.0f}, {1.0f, 1.0f}, 0.0f, {});
    _queue.DrawCircle({0.0f, 0.0f}, 1.0f, {});
    _queue.DrawCircle({0.0f, 0.0f}, 2.0f, {});
    const CircleDraw circles[] = {{{0.0f, 0.0f}, 1.0f, Colors::White}, {{1.0f, 0.0f}, 0.5f, Colors::Black}};
    // A batch is one command however many circles it holds, which is why the nine calls here leave
    // nine commands and not ten. It is counted under its own kind, apart from the two single
    // circles.
    _queue.DrawCircles(circles, {});
    _queue.DrawRing({0.0f, 0.0f}, 1.0f, 0.1f, {});
    _queue.DrawRoundedRect(Rect{{0.0f, 0.0f}, {2.0f, 1.0f}}, 0.2f, {});
    _queue.DrawPolyline(line, 0.1f, {});
    _queue.DrawStroke(stroke, {});
    _queue.DrawText("hello", Rect{}, TextStyle{}, {});
    EXPECT_EQ(_queue.PendingCount(), 9u);

    _queue.Flush(_renderer);

    EXPECT_EQ(_queue.PendingCount(), 0u);
    EXPECT_EQ(_renderer.FramesRendered(), 1);
    EXPECT_EQ(_renderer.TotalCommands(), 9);
    EXPECT_EQ(_renderer.CommandCount(DrawKind::Circle), 2);
    for (DrawKind kind : {DrawKind::Sprite, DrawKind::Circles, DrawKind::Ring, DrawKind::RoundedRect,
                          DrawKind::Polyline, DrawKind::Stroke, DrawKind::Text}) {
        EXPECT_EQ(_renderer.CommandCount(kind), 1) << static_cast<int>(kind);
    }
}

TEST_F(DrawQueueTest, SkipsDrawsThatShowNothing) {
    const glm::vec2 onePoint[] = {{0.0f, 0.0f}};
    const glm::vec2 line[] = {{0.0f, 0.0f}, {1.0f, 0.0f}};
    _queue.DrawSprite(Sprite{}, {0.0f, 0.0f}, {1.0f, 1.0f}, 0.0f, {});
    // A real sprite, but with a width of zero it covers no area.
    _queue.DrawSprite(Sprite{1, PixelRect{0, 0, 4, 4}}, {0.0f, 0.0f}, {0.0f, 1.0f}, 0.0f, {});
    _queue.DrawCircle({0.0f, 0.0f}, 0.0f, {});
    // NaN makes every ordered comparison false, so a check for radius <= 0 alone would let this
    // circle through.
    _queue.DrawCircle({0.0f, 0.0f}, std::numeric_limits<float>::quiet_NaN(), {});
    const CircleDraw noCircles[] = {{{0.0f, 0.0f}, 0.0f, Colors::White},
                                    {{0.0f, 0.0f}, std::numeric_limits<float>::quiet_NaN(), Colors::White}};
    _queue.DrawCircles({}, {});
    // This batch is not empty, but each of its circles is dropped. The command itself must then be
    // dropped too, not queued with a count of zero.
    _queue.DrawCircles(noCircles, {});
    _queue.DrawRing({0.0f, 0.0f}, 1.0f, 0.0f, {});
    _queue.DrawRoundedRect(Rect{{0.0f, 0.0f}, {0.0f, 1.0f}}, 0.1f, {});
    _queue.DrawPolyline(onePoint, 1.0f, {});
    _queue.DrawPolyline(line, -1.0f, {});
    _queue.DrawText("", Rect{}, TextStyle{}, {});
    EXPECT_EQ(_queue.PendingCount(), 0u);
}

TEST_F(DrawQueueTest, SortsByLayerThenOrderThenSubmission) {
    struct Draw {
        SortingLayerId layer;
        int order;
    };
    // Positions in this list are the sequence numbers. Layer 0 holds draws 1, 3, 4 and 7 with
    // orders 5, 5, -1 and 0, giving 4, 7, 1, 3; layer 1 has a tie, giving 2, 6; layer 2 likewise
    // gives 0, 5.
    const Draw draws[] = {{2, 0}, {0, 5}, {1, -3}, {0, 5}, {0, -1}, {2, 0}, {1, -3}, {0, 0}};
    for (const Draw& draw : draws) {
        _queue.DrawCircle({0.0f, 0.0f}, 1.0f, At(draw.layer, draw.order));
    }

    _queue.Flush(_renderer);

    // Expected: (layer, order, sequence) ascending.
    const std::vector<std::uint32_t> expected = {4, 7, 1, 3, 2, 6, 0, 5};
    std::vector<std::uint32_t> actual;
    for (const auto& drawn : _renderer.LastFrame()) {
        actual.push_back(drawn.sequence);
    }
    EXPECT_EQ(actual, expected);
}

// Draw orders as the queue sorted them with a comparator over the commands.
std::vector<std::uint32_t> ComparatorOrder(const std::vector<DrawCommand>& commands) {
    // Indices are sorted instead of the commands, so the result can be compared directly with the
    // frame's drawOrder.
    std::vector<std::uint32_t> order(commands.size());
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(), [&commands](std::uint32_t a, std::uint32_t b) {
        const DrawCommand& x = commands[a];
        const DrawCommand& y = commands[b];
        if (x.layer != y.layer) {
            return x.layer < y.layer;
        }
        if (x.order != y.order) {
            return x.order < y.order;
        }
        // std::sort does not keep equal elements in place. The sequence number settles ties, so
        // there is a single right answer.
        return x.sequence < y.sequence;
    });
    return order;
}

TEST_F(DrawQueueTest, DrawOrderMatchesAComparatorSortForAnyLayersAndOrders) {
    constexpr int Lowest = std::numeric_limits<int>::min();
    constexpr int Highest = std::numeric_limits<int>::max();
    constexpr SortingLayerId TopLayer = std::numeric_limits<SortingLayerId>::max();
    struct Case {
        const char* name;
        std::vector<SortingLayerId> layers;  // drawn from, when not spread over every layer
        std::vector<int> orders;             // drawn from, when not spread over every int
    };
    // The wide cases aim at arithmetic on orders: 1 << 30 minus -(1 << 30) is 2147483648, one more
    // than an int holds, and the full range spans 4294967295. Small lists do the opposite and
    // force ties: four layers times seven orders make 28 pairs, so 300 draws must repeat some.
    const Case cases[] = {
        {"a battle and its interface", {1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5, 6, 9, 10, 12, 14, 1000, 1100}},
        {"small orders either side of zero, many ties", {0, 1, 2, 3}, {-3, -2, -1, 0, 1, 2, 3}},
        {"one layer and order", {7}, {-5}},
        {"orders only far apart", {0}, {0, 1 << 30, -(1 << 30)}},
        {"the ends of the ranges", {0, TopLayer}, {Lowest, Highest, 0, -1}},
        {"every layer and every order", {}, {}},
    };
    // The fixed seed and plain modulo give the same draws on each run, without depending on how a
    // library implements its distributions.
    std::mt19937 random(11);
    // One queue throughout: each frame's key span starts afresh after a flush.
    for (const Case& test : cases) {
        for (const int size : {1, 2, 15, 17, 300, 3000}) {
            SCOPED_TRACE(testing::Message() << test.name << ", " << size << " draws");
            for (int i = 0; i < size; ++i) {
                DrawStyle style;
                style.layer = test.layers.empty() ? static_cast<SortingLayerId>(random())
                                                  : test.layers[random() % test.layers.size()];
                style.order = test.orders.empty() ? static_cast<int>(random())
                                                  : test.orders[random() % test.orders.size()];
                _queue.DrawCircle({0.0f, 0.0f}, 1.0f, style);
            }

            _queue.Flush(_renderer);

            // The frame keeps its commands in submission order with the sorted order beside them,
            // so the expected order can be computed from the same frame.
            const FrameCommands& frame = _queue.LastFrame();
            EXPECT_EQ(frame.drawOrder, ComparatorOrder(frame.commands));
        }
    }
}

TEST_F(DrawQueueTest, KeepsTheLastFrameForScreenshots) {
    _queue.DrawText("first", Rect{}, TextStyle{}, {});
    // The camera and clear colour change after the text was queued, yet both must appear in the
    // frame: they are taken at the flush, not at the draw.
    _queue.MainCamera().SetPosition({4.0f, 2.0f});
    _queue.SetClearColor(Color{1, 2, 3, 255});
    _queue.Flush(_renderer);
    // This circle belongs to the next frame. It must stay pending and leave the kept frame
    // untouched.
    _queue.DrawCircle({0.0f, 0.0f}, 1.0f, {});

    const FrameCommands& last = _queue.LastFrame();
    ASSERT_EQ(last.commands.size(), 1u);
    EXPECT_EQ(last.TextOf(last.commands[0]), "first");
    EXPECT_EQ(last.camera.Position(), glm::vec2(4.0f, 2.0f));
    EXPECT_EQ(last.clearColor, (Color{1, 2, 3, 255}));
    EXPECT_EQ(_queue.PendingCount(), 1u);
}

TEST_F(DrawQueueTest, CopiesPointsAndTextAtSubmission) {
    std::vector<glm::vec2> line = {{0.0f, 0.0f}, {1.0f, 0.0f}};
    std::string text = "score";
    _queue.DrawPolyline(line, 0.5f, {});
    _queue.DrawText(text, Rect{}, TextStyle{}, {});
    std::vector<CircleDraw> circles = {{{1.0f, 2.0f}, 0.0f, Colors::White},
                                       {{3.0f, 4.0f}, 0.5f, Colors::Black}};
    _queue.DrawCircles(circles, {});
    // The sources change between submission and flush. The new text is as long as the old one, so
    // it overwrites the same characters, and a queue that kept only a view would show XXXXX.
    line[1] = {9.0f, 9.0f};
    text = "XXXXX";
    circles[1].center = {9.0f, 9.0f};

    _queue.Flush(_renderer);

    const FrameCommands& last = _queue.LastFrame();
    // The polyline was queued first, so its second point sits at index 1 of the shared array.
    EXPECT_EQ(last.points[1].position, glm::vec2(1.0f, 0.0f));
    EXPECT_EQ(last.TextOf(last.commands[1]), "score");
    // The circle without a radius is left out.
    ASSERT_EQ(last.commands[2].count, 1u);
    // A batch finds its circles through first and count, which index the frame's shared circle
    // array.
    EXPECT_EQ(last.circles[last.commands[2].first].center, glm::vec2(3.0f, 4.0f));
}

TEST_F(DrawQueueTest, FlushesAtEndOfFrameAfterOtherEndOfFrameWork) {
    testing_support::FrameStepper stepper;
    // The flush is attached before the other end-of-frame work is added, so running callbacks
    // merely in the order they were added would flush too early.
    _queue.Attach(stepper.Loop(), _renderer);
    stepper.Loop().Add(FramePhase::Update, [this] { _queue.DrawCircle({0.0f, 0.0f}, 1.0f, {}); });
    stepper.Loop().Add(FramePhase::EndOfFrame, [this] { _queue.DrawCircle({0.0f, 0.0f}, 1.0f, {}); });

    stepper.Step(3);

    EXPECT_EQ(_renderer.FramesRendered(), 3);
    // Two circles in each of three frames make 6. A flush ahead of the other end-of-frame work
    // would leave the last circle pending and give 5.
    EXPECT_EQ(_renderer.TotalCommands(), 6);
}

}  // namespace
}  // namespace platform
