#include <gtest/gtest.h>

#include <vector>

#include "platform/render/DrawQueue.h"
#include "platform/render/NullRenderer.h"
#include "support/FrameStepper.h"

namespace platform {
namespace {

class DrawQueueTest : public ::testing::Test {
protected:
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
    _queue.DrawRing({0.0f, 0.0f}, 1.0f, 0.1f, {});
    _queue.DrawRoundedRect(Rect{{0.0f, 0.0f}, {2.0f, 1.0f}}, 0.2f, {});
    _queue.DrawPolyline(line, 0.1f, {});
    _queue.DrawStroke(stroke, {});
    _queue.DrawText("hello", Rect{}, TextStyle{}, {});
    EXPECT_EQ(_queue.PendingCount(), 8u);

    _queue.Flush(_renderer);

    EXPECT_EQ(_queue.PendingCount(), 0u);
    EXPECT_EQ(_renderer.FramesRendered(), 1);
    EXPECT_EQ(_renderer.TotalCommands(), 8);
    EXPECT_EQ(_renderer.CommandCount(DrawKind::Circle), 2);
    for (DrawKind kind : {DrawKind::Sprite, DrawKind::Ring, DrawKind::RoundedRect, DrawKind::Polyline,
                          DrawKind::Stroke, DrawKind::Text}) {
        EXPECT_EQ(_renderer.CommandCount(kind), 1) << static_cast<int>(kind);
    }
}

TEST_F(DrawQueueTest, SkipsDrawsThatShowNothing) {
    const glm::vec2 onePoint[] = {{0.0f, 0.0f}};
    const glm::vec2 line[] = {{0.0f, 0.0f}, {1.0f, 0.0f}};
    _queue.DrawSprite(Sprite{}, {0.0f, 0.0f}, {1.0f, 1.0f}, 0.0f, {});
    _queue.DrawSprite(Sprite{1, PixelRect{0, 0, 4, 4}}, {0.0f, 0.0f}, {0.0f, 1.0f}, 0.0f, {});
    _queue.DrawCircle({0.0f, 0.0f}, 0.0f, {});
    _queue.DrawCircle({0.0f, 0.0f}, std::numeric_limits<float>::quiet_NaN(), {});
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

TEST_F(DrawQueueTest, KeepsTheLastFrameForScreenshots) {
    _queue.DrawText("first", Rect{}, TextStyle{}, {});
    _queue.MainCamera().SetPosition({4.0f, 2.0f});
    _queue.SetClearColor(Color{1, 2, 3, 255});
    _queue.Flush(_renderer);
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
    line[1] = {9.0f, 9.0f};
    text = "XXXXX";

    _queue.Flush(_renderer);

    const FrameCommands& last = _queue.LastFrame();
    EXPECT_EQ(last.points[1].position, glm::vec2(1.0f, 0.0f));
    EXPECT_EQ(last.TextOf(last.commands[1]), "score");
}

TEST_F(DrawQueueTest, FlushesAtEndOfFrameAfterOtherEndOfFrameWork) {
    testing_support::FrameStepper stepper;
    _queue.Attach(stepper.Loop(), _renderer);
    stepper.Loop().Add(FramePhase::Update, [this] { _queue.DrawCircle({0.0f, 0.0f}, 1.0f, {}); });
    stepper.Loop().Add(FramePhase::EndOfFrame, [this] { _queue.DrawCircle({0.0f, 0.0f}, 1.0f, {}); });

    stepper.Step(3);

    EXPECT_EQ(_renderer.FramesRendered(), 3);
    EXPECT_EQ(_renderer.TotalCommands(), 6);
}

}  // namespace
}  // namespace platform
