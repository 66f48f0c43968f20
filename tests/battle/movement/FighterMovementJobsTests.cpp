/*
 * Runs the movement jobs on a single fighter and checks arrival, travel and turning. The two
 * helpers lend the job one-element views of their own variables, run it over the range 0 to 1 and
 * return what it wrote.
 */
#include "battle/movement/FighterMovementJobs.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace brevok::Gameplays {
namespace {

struct Step {
    glm::vec2 Position;
    float Rotation;
    glm::vec2 NextPosition{0.0f};
    float NextRotation = 0.0f;
};

// The results go to separate fields, so the start values stay readable in the returned step. The
// turning speed is fixed at 10, a figure the turning test relies on.
Step Move(glm::vec2 position, float rotation, glm::vec2 destination, float speed, float dt) {
    Step step{position, rotation};
    const FighterMovementJobs::CalculatePositionsJob job{
        {&step.Position, 1},     {&step.Rotation, 1},    {&destination, 1}, {&speed, 1}, 10.0f, dt,
        {&step.NextPosition, 1}, {&step.NextRotation, 1}};
    job(0, 1);
    return step;
}

bool Reached(glm::vec2 position, glm::vec2 waypoint, float radius) {
    std::uint8_t reached = 0;
    const FighterMovementJobs::CheckDestinationJob job{
        {&position, 1}, {&waypoint, 1}, {&radius, 1}, 2.5f, {&reached, 1}};
    job(0, 1);
    return reached != 0;
}

TEST(FighterMovementJobsTest, ArrivalIsWithinRadiusTimesTolerance) {
    // The tolerance is 2.5, so radius 1 reaches 2.5 units and radius 0.5 only 1.25, short of the 2
    // units needed. A distance of exactly 2.5 still counts as arrived.
    EXPECT_TRUE(Reached({0.0f, 0.0f}, {2.0f, 0.0f}, 1.0f));
    EXPECT_FALSE(Reached({0.0f, 0.0f}, {2.0f, 0.0f}, 0.5f));
    EXPECT_TRUE(Reached({0.0f, 0.0f}, {2.5f, 0.0f}, 1.0f));
}

TEST(FighterMovementJobsTest, AFastFighterStopsOnItsWaypoint) {
    // The fighter could cover 100 / 60, about 1.67 units, but the waypoint is 0.5 away, so the
    // move is cut to the distance left.
    const Step step = Move({1.0f, 1.0f}, 0.0f, {1.5f, 1.0f}, 100.0f, 1.0f / 60.0f);
    EXPECT_EQ(step.NextPosition, glm::vec2(1.5f, 1.0f));
    const Step slow = Move({0.0f, 0.0f}, 0.0f, {0.0f, 10.0f}, 6.0f, 0.5f);
    EXPECT_FLOAT_EQ(slow.NextPosition.y, 3.0f);
    // With no distance left there is no direction to normalise; the position must come back
    // unchanged and not as NaN.
    const Step there = Move({2.0f, 2.0f}, 45.0f, {2.0f, 2.0f}, 6.0f, 0.5f);
    EXPECT_EQ(there.NextPosition, glm::vec2(2.0f, 2.0f));
}

TEST(FighterMovementJobsTest, TurnsTheShortWayRound) {
    const float dt = 0.01f;
    // Heading 170, wanted -170 (pointing at (cos -170, sin -170)).
    const glm::vec2 wanted{std::cos(-170.0f / FighterMovementJobs::RadiansToDegrees),
                           std::sin(-170.0f / FighterMovementJobs::RadiansToDegrees)};
    // Speed 0 leaves only the turn. The gap is 20 degrees across the 180 mark and the share per
    // step is 10 x 0.01 = 0.1, so the heading moves 2 degrees to 172.
    const Step step = Move({0.0f, 0.0f}, 170.0f, wanted * 10.0f, 0.0f, dt);
    EXPECT_NEAR(step.NextRotation, 170.0f + 20.0f * (10.0f * dt), 1e-3f);
    EXPECT_FLOAT_EQ(FighterMovementJobs::ShortestAngle(170.0f, -170.0f), 20.0f);
    EXPECT_FLOAT_EQ(FighterMovementJobs::ShortestAngle(-170.0f, 170.0f), -20.0f);
    // Exactly half a turn could go either way; the result is fixed as +180.
    EXPECT_FLOAT_EQ(FighterMovementJobs::ShortestAngle(0.0f, 180.0f), 180.0f);
}

}  // namespace
}  // namespace brevok::Gameplays
