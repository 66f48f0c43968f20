// The tutorial hand's loop: where the hand is, which arrows show and how long they are.
#include "battle/tutorials/LevelTutorialHandTimeline.h"

#include <array>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

namespace brevok::Gameplays {
namespace {

// Samples the hand's loop at chosen times and compares positions, arrows and angles with values
// worked out from these timings. The timeline is a function of time here: each check passes its
// own moment, and no frames are stepped. With these numbers the first move starts at 0.25 s and
// each move lasts 1 s.
constexpr LevelTutorialHandTimeline::Timings TestTimings{1.5f, 0.25f, 1.0f, 0.5f};

TEST(LevelTutorialHandTimelineTest, OneSourceGivesOneMoveAndOneArrowToTheTarget) {
    const std::array<glm::vec2, 1> sources{glm::vec2{0.0f, 0.0f}};
    LevelTutorialHandTimeline timeline(sources, {100.0f, 0.0f}, TestTimings);

    EXPECT_EQ(timeline.WaypointsCount(), 1);
    EXPECT_EQ(timeline.HandAt(0.0f).HandPosition, sources[0]);
    EXPECT_FLOAT_EQ(timeline.HandAt(0.0f).HandScale, 1.5f);
    EXPECT_FALSE(timeline.ArrowAt(0, 0.2f).Visible) << "the arrow starts with the move";
    // Sampled just before 1.25 s, where the 0.25 s wait and the 1 s move end; a moment later the
    // arrow is gone and its full length could not be read.
    EXPECT_NEAR(timeline.HandAt(1.2499f).HandPosition.x, 100.0f, 0.01f);
    EXPECT_NEAR(timeline.ArrowAt(0, 1.2499f).Length, 100.0f, 0.01f);
    EXPECT_NEAR(timeline.ArrowAt(0, 0.75f).RotationDegrees, 0.0f, 1e-4f);
    EXPECT_FALSE(timeline.ArrowAt(0, 1.3f).Visible) << "the arrow collapses when the moves end";
    // 0.25 counts twice, once at each end of the loop, which gives 0.5 + 1.0 + 0.5 = 2 s for a
    // single source.
    EXPECT_FLOAT_EQ(timeline.LoopDuration(), 0.25f * 2.0f + 1.0f + 0.5f);
}

TEST(LevelTutorialHandTimelineTest, ThreeSourcesAreVisitedInOrderAndTheirArrowsMeetAtTheTarget) {
    const std::array<glm::vec2, 3> sources{glm::vec2{0.0f, 0.0f}, glm::vec2{0.0f, 100.0f},
                                           glm::vec2{100.0f, 100.0f}};
    const glm::vec2 target{100.0f, 0.0f};
    LevelTutorialHandTimeline timeline(sources, target, TestTimings);

    EXPECT_EQ(timeline.WaypointsCount(), 3);
    // Three sources make three moves, ending at 1.25, 2.25 and 3.25 s, the last one at the target.
    EXPECT_NEAR(glm::distance(timeline.HandAt(1.2499f).HandPosition, sources[1]), 0.0f, 0.05f);
    EXPECT_NEAR(glm::distance(timeline.HandAt(2.2499f).HandPosition, sources[2]), 0.0f, 0.05f);
    EXPECT_NEAR(glm::distance(timeline.HandAt(3.2499f).HandPosition, target), 0.0f, 0.05f);
    EXPECT_TRUE(timeline.ArrowAt(0, 0.5f).Visible);
    EXPECT_FALSE(timeline.ArrowAt(1, 0.5f).Visible) << "the second arrow starts one move later";
    EXPECT_TRUE(timeline.ArrowAt(1, 1.5f).Visible);
    EXPECT_FALSE(timeline.ArrowAt(2, 1.5f).Visible);
    for (int i = 0; i < 3; ++i) {
        // Just before the last move ends all three arrows are fully grown: the first and third are
        // 100 long, the diagonal second about 141.4.
        const LevelTutorialHandTimeline::Arrow arrow = timeline.ArrowAt(i, 3.2499f);
        EXPECT_TRUE(arrow.Visible) << i;
        EXPECT_EQ(arrow.Origin, sources[static_cast<std::size_t>(i)]) << "anchored at its source";
        EXPECT_NEAR(arrow.Length, glm::distance(sources[static_cast<std::size_t>(i)], target), 0.05f) << i;
    }
    EXPECT_NEAR(glm::distance(timeline.HandAt(timeline.LoopDuration() + 0.0001f).HandPosition, sources[0]),
                0.0f, 0.01f)
        << "the loop starts over at the first source";
}

TEST(LevelTutorialHandTimelineTest, TheArrowAngleIsSignedByTheVerticalDirection) {
    EXPECT_NEAR(LevelTutorialHandTimeline::ArrowRotation({0, 0}, {1, 1}), 45.0f, 1e-3f);
    EXPECT_NEAR(LevelTutorialHandTimeline::ArrowRotation({0, 0}, {1, -1}), -45.0f, 1e-3f);
    EXPECT_NEAR(LevelTutorialHandTimeline::ArrowRotation({0, 0}, {-1, 0}), 180.0f, 1e-3f);
    // Two equal points have no direction, so the angle must fall back to 0.
    EXPECT_FLOAT_EQ(LevelTutorialHandTimeline::ArrowRotation({2, 2}, {2, 2}), 0.0f);
}

}  // namespace
}  // namespace brevok::Gameplays
