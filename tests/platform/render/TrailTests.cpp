/*
 * Checks how a trail collects, ages and draws its points. Points are added at the head, Update
 * ages them, and Submit puts the remaining ones into the draw queue as one stroke. The tests read
 * the point count, or the frame recorded after a flush.
 */
#include <gtest/gtest.h>

#include "platform/render/DrawQueue.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/Trail.h"

namespace platform {
namespace {

class TrailTest : public ::testing::Test {
protected:
    TrailTest() {
        _settings.lifetime = 0.5f;
        _settings.minDistance = 0.1f;
        _settings.maxPoints = 4;
    }

    TrailSettings _settings;
    DrawQueue _queue;
    NullRenderer _renderer;
};

TEST_F(TrailTest, KeepsAPointOnlyOnceTheHeadHasMovedFarEnough) {
    Trail trail(_settings);
    trail.AddPoint({0.0f, 0.0f});
    trail.AddPoint({0.05f, 0.0f});
    EXPECT_EQ(trail.PointCount(), 2);
    trail.AddPoint({0.08f, 0.0f});  // the head follows
    EXPECT_EQ(trail.PointCount(), 2);
    // The count stays at 2 because the test is where the head was before this call: 0.08 from the
    // tail, under the minimum of 0.1.
    trail.AddPoint({0.3f, 0.0f});
    EXPECT_EQ(trail.PointCount(), 2);
    trail.AddPoint({0.35f, 0.0f});  // the head had moved 0.3 from the tail: it stays, a new head starts
    EXPECT_EQ(trail.PointCount(), 3);
}

TEST_F(TrailTest, DropsTheOldestPastMaxPointsAndLifetime) {
    Trail trail(_settings);
    for (int i = 0; i < 10; ++i) {
        trail.AddPoint({static_cast<float>(i), 0.0f});
    }
    EXPECT_EQ(trail.PointCount(), 4);
    trail.Update(0.25f);
    trail.AddPoint({20.0f, 0.0f});
    // The older points are now 0.25 + 0.3 = 0.55 old, past the lifetime of 0.5, while the newest
    // is only 0.3.
    trail.Update(0.3f);
    EXPECT_EQ(trail.PointCount(), 1);
    trail.Update(0.3f);
    EXPECT_EQ(trail.PointCount(), 0);
}

TEST_F(TrailTest, DrawsOneTaperingFadingStroke) {
    _settings.startWidth = 1.0f;
    _settings.endWidth = 0.0f;
    _settings.startColor = Colors::White;
    _settings.endColor = Colors::Clear;
    Trail trail(_settings);
    // An empty trail must queue nothing, or the stroke count below would be 2.
    trail.Submit(_queue, {});
    trail.AddPoint({0.0f, 0.0f});
    trail.Update(0.25f);
    trail.AddPoint({1.0f, 0.0f});

    trail.Submit(_queue, {});
    _queue.Flush(_renderer);

    EXPECT_EQ(_renderer.CommandCount(DrawKind::Stroke), 1);
    const FrameCommands& frame = _queue.LastFrame();
    ASSERT_EQ(frame.points.size(), 2u);
    // Points run from oldest to newest. The first has used 0.25 of 0.5, so it is halfway from
    // start to end: width 0.5 and alpha 127.5, rounded to 128.
    EXPECT_FLOAT_EQ(frame.points[0].width, 0.5f);
    EXPECT_EQ(frame.points[0].color.a, 128);
    EXPECT_FLOAT_EQ(frame.points[1].width, 1.0f);
    EXPECT_EQ(frame.points[1].color, Colors::White);
}

}  // namespace
}  // namespace platform
