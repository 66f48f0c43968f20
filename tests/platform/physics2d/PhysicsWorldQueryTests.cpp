/*
 * Checks overlap, point, circle and segment queries against shapes whose answers can be worked out
 * by hand, then against a reference world. Table cases go through AddShape, which turns a
 * ShapeCase into a collider. Pair overlaps are observed through trigger events after a Step, while
 * the other tests query directly after a change. The last test applies the same random edits to
 * two worlds with different cell sizes and expects the same results from both.
 */
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

#include "platform/physics2d/Physics2d.h"

namespace platform {
namespace {

// The random test casts 0 to 2 to this type, so the values must stay contiguous from zero.
// AddShape treats whatever is neither Circle nor Box as the L polygon.
enum class Kind { Circle, Box, Polygon };

// A shape as a level would place it: local outline, offset and the owner's pose.
struct ShapeCase {
    // The tables fill these fields by position, so their order matters. Box cases write 0 for the
    // radius just to reach the size.
    Kind kind;
    Pose2D pose;
    float radius = 0.5f;         // circle
    glm::vec2 size{1.0f, 1.0f};  // box
    glm::vec2 offset{0.0f, 0.0f};
};

// An L whose notch covers x in (0, 2), y in (1, 2): points there are outside.
const std::vector<glm::vec2> LShape = {{-1.0f, -1.0f}, {2.0f, -1.0f}, {2.0f, 1.0f},
                                       {0.0f, 1.0f},   {0.0f, 2.0f},  {-1.0f, 2.0f}};

// Takes the settings by value and overwrites their pose with the shape's, so a pose set by the
// caller is lost. Polygons use LShape and ignore radius and size.
ColliderId AddShape(PhysicsWorld& world, const ShapeCase& shape, ColliderSettings settings = {}) {
    settings.pose = shape.pose;
    switch (shape.kind) {
        case Kind::Circle:
            return world.AddCircle(shape.radius, shape.offset, settings);
        case Kind::Box:
            return world.AddBox(shape.size, shape.offset, settings);
        case Kind::Polygon:
            break;
    }
    return world.AddPolygon(LShape, shape.offset, settings);
}

Pose2D At(float x, float y, float degrees = 0.0f, glm::vec2 scale = {1.0f, 1.0f}) {
    return Pose2D{{x, y}, degrees, scale};
}

// The first shape added is the trigger and the second is not, so an overlapping pair gives one
// event rather than two. Shapes that merely touch count as overlapping.
TEST(PhysicsWorldQueryTest, ShapesOverlapAsTheirOutlinesDo) {
    struct Case {
        const char* name;
        ShapeCase a;
        ShapeCase b;
        bool overlap;
    };
    // Some cases by numbers: a circle of radius 0.5 scaled by {1, 3} gets radius 1.5, and 1.5 +
    // 0.5 reaches past the 1.9 between centres. A circle at (0.9, 0.9) is about 0.57 from the box
    // corner at (0.5, 0.5), more than its radius. A unit box turned by 45 degrees has its tip at x
    // 0.707, beyond the circle's near side at 1.1 - 0.45 = 0.65, while unrotated it ends at 0.5.
    const Case cases[] = {
        {"circles apart", {Kind::Circle, At(0, 0)}, {Kind::Circle, At(1.1f, 0)}, false},
        {"circles touching", {Kind::Circle, At(0, 0)}, {Kind::Circle, At(1.0f, 0)}, true},
        {"circle scaled by its larger axis",
         {Kind::Circle, At(0, 0, 0, {1, 3})},
         {Kind::Circle, At(0, 1.9f)},
         true},
        {"circle near a box corner", {Kind::Circle, At(0.9f, 0.9f)}, {Kind::Box, At(0, 0)}, false},
        {"circle over a box edge", {Kind::Circle, At(0.95f, 0)}, {Kind::Box, At(0, 0)}, true},
        {"circle inside a box", {Kind::Circle, At(0, 0), 0.1f}, {Kind::Box, At(0, 0, 0, {10, 10})}, true},
        {"box rotated onto a circle", {Kind::Box, At(0, 0, 45)}, {Kind::Circle, At(1.1f, 0), 0.45f}, true},
        {"box unrotated misses it", {Kind::Box, At(0, 0)}, {Kind::Circle, At(1.1f, 0), 0.45f}, false},
        {"boxes crossing", {Kind::Box, At(0, 0), 0, {4, 0.2f}}, {Kind::Box, At(0, 0), 0, {0.2f, 4}}, true},
        {"boxes apart", {Kind::Box, At(0, 0)}, {Kind::Box, At(1.01f, 0)}, false},
        {"boxes sharing an edge", {Kind::Box, At(0, 0)}, {Kind::Box, At(1.0f, 0)}, true},
        {"box offset in local space", {Kind::Box, At(0, 0), 0, {1, 1}, {3, 0}}, {Kind::Box, At(3, 0)}, true},
        {"box offset rotated with its owner",
         {Kind::Box, At(0, 0, 90), 0, {1, 1}, {3, 0}},
         {Kind::Box, At(0, 3)},
         true},
        {"circle in the polygon's notch",
         {Kind::Polygon, At(0, 0)},
         {Kind::Circle, At(1.0f, 1.5f), 0.4f},
         false},
        {"circle reaching the polygon's edge",
         {Kind::Polygon, At(0, 0)},
         {Kind::Circle, At(1.0f, 1.5f), 0.55f},
         true},
        {"circle inside the polygon", {Kind::Polygon, At(0, 0)}, {Kind::Circle, At(-0.5f, 1.5f), 0.1f}, true},
        {"polygon moved and scaled by its pose",
         {Kind::Polygon, At(10, 10, 0, {2, 2})},
         {Kind::Circle, At(13.5f, 10)},
         true},
        {"polygon rotated away", {Kind::Polygon, At(0, 0, 180)}, {Kind::Circle, At(1.5f, 0), 0.2f}, false},
        {"box in the polygon's notch",
         {Kind::Polygon, At(0, 0)},
         {Kind::Box, At(1.0f, 1.5f), 0, {0.8f, 0.8f}},
         false},
        {"box across the polygon's arm",
         {Kind::Polygon, At(0, 0)},
         {Kind::Box, At(2.0f, 0), 0, {1, 1}},
         true},
        {"polygon wholly inside a box", {Kind::Polygon, At(0, 0)}, {Kind::Box, At(0, 0), 0, {20, 20}}, true},
        {"polygons interlocking", {Kind::Polygon, At(0, 0)}, {Kind::Polygon, At(1.5f, 1.5f, 180)}, true},
        {"polygons apart", {Kind::Polygon, At(0, 0)}, {Kind::Polygon, At(3.1f, 0)}, false},
    };
    for (const Case& c : cases) {
        // Both orders are tried because the shape tests and the trigger role must not depend on
        // which collider came first. A new world for each order keeps earlier contacts out of the
        // count.
        for (bool swapped : {false, true}) {
            PhysicsWorld world;
            ColliderSettings trigger;
            trigger.isTrigger = true;
            AddShape(world, swapped ? c.b : c.a, trigger);
            AddShape(world, swapped ? c.a : c.b);

            world.Step();

            EXPECT_EQ(world.Events().size(), c.overlap ? 1u : 0u) << c.name << (swapped ? " (swapped)" : "");
        }
    }
}

// Runs the circle and the point query at the same place, so a case can tell reach from
// containment. Points on an outline count as inside, and a query circle of radius 0 acts like a
// point.
TEST(PhysicsWorldQueryTest, QueriesFindShapesAsTheirOutlinesDo) {
    struct Case {
        const char* name;
        ShapeCase shape;
        glm::vec2 point;
        float radius;  // the query circle; the point query uses the centre
        bool circleHits;
        bool pointHits;
    };
    // The point at 0.8 is 0.3 away from the circle's rim: radius 0.2 misses, 0.35 hits, and the
    // point query misses in both cases. The mirrored polygon turns x 1.5 into -1.5, so the point
    // lies in its arm; a negative scale also reverses the order of the outline's corners, which
    // must not turn inside into outside.
    const Case cases[] = {
        {"circle centre", {Kind::Circle, At(0, 0)}, {0, 0}, 0.1f, true, true},
        {"circle rim", {Kind::Circle, At(0, 0)}, {0.5f, 0}, 0.0f, true, true},
        {"beside a circle", {Kind::Circle, At(0, 0)}, {0.8f, 0}, 0.2f, false, false},
        {"reaching a circle", {Kind::Circle, At(0, 0)}, {0.8f, 0}, 0.35f, true, false},
        {"box corner", {Kind::Box, At(0, 0)}, {0.5f, 0.5f}, 0.0f, true, true},
        {"off a rotated box's corner", {Kind::Box, At(0, 0, 45)}, {0.5f, 0.5f}, 0.05f, false, false},
        {"on a rotated box's tip", {Kind::Box, At(0, 0, 45)}, {0.7f, 0}, 0.0f, true, true},
        {"polygon notch", {Kind::Polygon, At(0, 0)}, {1.0f, 1.5f}, 0.3f, false, false},
        {"polygon arm", {Kind::Polygon, At(0, 0)}, {1.5f, 0.5f}, 0.1f, true, true},
        {"polygon mirrored by its pose",
         {Kind::Polygon, At(0, 0, 0, {-1, 1})},
         {-1.5f, 0.5f},
         0.1f,
         true,
         true},
    };
    for (const Case& c : cases) {
        PhysicsWorld world;
        AddShape(world, c.shape);
        // Holds more entries than the world has colliders, so the buffer cannot hide a surplus
        // hit.
        std::array<const Collider2D*, 4> hits{};

        EXPECT_EQ(world.OverlapCircle(c.point, c.radius, AllLayers, hits), c.circleHits ? 1u : 0u) << c.name;
        EXPECT_EQ(world.OverlapPoint(c.point, AllLayers, hits), c.pointHits ? 1u : 0u) << c.name;
    }
}

// All six circles cover the query, with centres from x 0 to 0.5 and radius 1, but the buffer holds
// four. The result must be the four lowest ids, not the first four the search happens to meet.
TEST(PhysicsWorldQueryTest, OverlapsComeLowestIdFirstAndStopAtTheBuffer) {
    PhysicsWorld world;
    std::vector<ColliderId> ids;
    for (int i = 0; i < 6; ++i) {
        ids.push_back(world.AddCircle(1.0f, {}, {}));
    }
    // Moving changes their grid order but not the result order.
    for (int i = 5; i >= 0; --i) {
        world.SetPosition(ids[static_cast<std::size_t>(i)], {static_cast<float>(i) * 0.1f, 0.0f});
    }
    std::array<const Collider2D*, 4> hits{};

    // The return value is the number of entries written, not the six that overlap.
    ASSERT_EQ(world.OverlapCircle({0.0f, 0.0f}, 0.5f, AllLayers, hits), 4u);

    for (std::size_t i = 0; i < hits.size(); ++i) {
        EXPECT_EQ(hits[i]->Id(), ids[i]);
    }
    // An empty buffer gives zero even though colliders cover the point.
    EXPECT_EQ(world.OverlapPoint({0.0f, 0.0f}, AllLayers, std::span<const Collider2D*>()), 0u);
}

TEST(PhysicsWorldQueryTest, QueriesSkipOtherLayersAndDisabledColliders) {
    PhysicsWorld world;
    ColliderSettings settings;
    // A collider's layer is a bit number, while a query's mask is a set of bits: layer 4 is
    // matched by 1 << 4.
    settings.layer = 4;
    ColliderId wall = world.AddBox({2.0f, 2.0f}, {}, settings);
    std::array<const Collider2D*, 2> hits{};
    std::array<SegmentHit, 2> segmentHits{};

    EXPECT_EQ(world.OverlapPoint({0.0f, 0.0f}, 1 << 4, hits), 1u);
    EXPECT_EQ(world.OverlapPoint({0.0f, 0.0f}, ~(1 << 4), hits), 0u);
    EXPECT_EQ(world.OverlapCircle({0.0f, 0.0f}, 1.0f, 1 << 3, hits), 0u);
    EXPECT_EQ(world.CastSegment({-5.0f, 0.0f}, {5.0f, 0.0f}, 1 << 3, segmentHits), 0u);
    // The queries after this use AllLayers, so the disabled state alone must hide the box.
    world.SetEnabled(wall, false);
    EXPECT_EQ(world.OverlapPoint({0.0f, 0.0f}, AllLayers, hits), 0u);
    EXPECT_EQ(world.CastSegment({-5.0f, 0.0f}, {5.0f, 0.0f}, AllLayers, segmentHits), 0u);
}

// The segment runs 10 units along x from -2. The box spans x 1 to 3, so its face is hit after 3
// units, at fraction 0.3; the circle's near side is at 6 - 1 = 5. Normals point out of the
// surface, back towards the start.
TEST(PhysicsWorldQueryTest, SegmentHitsComeNearestFirstWithPointAndNormal) {
    PhysicsWorld world;
    ColliderSettings settings;
    settings.pose.position = {6.0f, 0.0f};
    // Added before the nearer box, so a result in order of creation would fail the test.
    ColliderId far = world.AddCircle(1.0f, {}, settings);
    settings.pose.position = {2.0f, 0.0f};
    ColliderId near = world.AddBox({2.0f, 2.0f}, {}, settings);
    settings.pose.position = {4.0f, 5.0f};
    world.AddCircle(1.0f, {}, settings);  // off the line
    std::array<SegmentHit, 4> hits{};

    ASSERT_EQ(world.CastSegment({-2.0f, 0.0f}, {8.0f, 0.0f}, AllLayers, hits), 2u);

    EXPECT_EQ(hits[0].collider->Id(), near);
    EXPECT_NEAR(hits[0].fraction, 0.3f, 1e-5f);
    EXPECT_NEAR(hits[0].point.x, 1.0f, 1e-5f);
    EXPECT_NEAR(hits[0].normal.x, -1.0f, 1e-5f);
    EXPECT_EQ(hits[1].collider->Id(), far);
    EXPECT_NEAR(hits[1].point.x, 5.0f, 1e-5f);
    EXPECT_NEAR(hits[1].normal.x, -1.0f, 1e-5f);
    std::array<SegmentHit, 1> one{};
    // Cast from the other end, the circle is met first, at x 7. With one slot, the farther box
    // must not take its place.
    ASSERT_EQ(world.CastSegment({8.0f, 0.0f}, {-2.0f, 0.0f}, AllLayers, one), 1u);
    EXPECT_EQ(one[0].collider->Id(), far) << "a full buffer keeps the nearest";
    EXPECT_NEAR(one[0].normal.x, 1.0f, 1e-5f);
}

// A segment that starts inside a shape has no entry point on the outline, so the hit is reported
// at fraction 0 with the normal opposite to the direction: going up gives a normal of y -1.
TEST(PhysicsWorldQueryTest, SegmentStartingInsideHitsAtItsStartAgainstItsDirection) {
    PhysicsWorld world;
    world.AddPolygon(LShape, {}, {});
    ColliderSettings elsewhere;
    elsewhere.pose.position = {10.0f, 10.0f};
    world.AddCircle(1.0f, {}, elsewhere);
    std::array<SegmentHit, 2> hits{};

    ASSERT_EQ(world.CastSegment({-0.5f, 0.0f}, {-0.5f, 3.0f}, AllLayers, hits), 1u);
    EXPECT_EQ(hits[0].fraction, 0.0f);
    EXPECT_NEAR(hits[0].normal.y, -1.0f, 1e-5f);
    // Start and end are equal, so there is no direction to normalize. The point is 0.5 from the
    // centre of a circle of radius 1 and must still give a hit.
    ASSERT_EQ(world.CastSegment({10.0f, 10.5f}, {10.0f, 10.5f}, AllLayers, hits), 1u)
        << "a zero-length segment";
    EXPECT_EQ(world.CastSegment({1.0f, 1.5f}, {1.5f, 1.5f}, AllLayers, hits), 0u) << "inside the notch";
}

// The box covers x 0 to 4 because of its offset; turned by 90 degrees about its owner's origin it
// covers y 0 to 4 instead. No Step is called, as queries must see changes without one.
TEST(PhysicsWorldQueryTest, PoseAndRadiusChangesAreSeenByTheNextQuery) {
    PhysicsWorld world;
    ColliderId box = world.AddBox({4.0f, 0.5f}, {2.0f, 0.0f}, {});
    ColliderId circle = world.AddCircle(0.5f, {}, ColliderSettings{});
    world.SetPosition(circle, {10.0f, 10.0f});
    std::array<const Collider2D*, 2> hits{};
    // Queried before the changes, so anything the world has worked out for the old pose would show
    // up as a stale result below.
    ASSERT_EQ(world.OverlapPoint({3.5f, 0.0f}, AllLayers, hits), 1u);

    world.SetPose(box, At(0, 0, 90));
    world.SetCircleRadius(circle, 2.0f);

    EXPECT_EQ(world.OverlapPoint({3.5f, 0.0f}, AllLayers, hits), 0u);
    ASSERT_EQ(world.OverlapPoint({0.0f, 3.5f}, AllLayers, hits), 1u);
    EXPECT_EQ(hits[0]->Id(), box);
    EXPECT_EQ(hits[0]->Settings().pose.rotationDegrees, 90.0f);
    // This point is about 1.8 from the circle's centre, outside the old radius of 0.5 and inside
    // the new one of 2.
    EXPECT_EQ(world.OverlapPoint({11.5f, 11.0f}, AllLayers, hits), 1u);
}

// The grid must find what a one-cell world (every collider tested) finds, while colliders move,
// appear and go between queries.
TEST(PhysicsWorldQueryTest, GridFindsWhatTestingEveryColliderFinds) {
    PhysicsWorld grid(PhysicsWorldSettings{0.75f});
    PhysicsWorld flat(PhysicsWorldSettings{1.0e6f});
    // A fixed seed makes a failing round come up again on the next run of the same build.
    std::mt19937 random(17);
    std::uniform_real_distribution<float> coordinate(-30.0f, 30.0f);
    std::uniform_real_distribution<float> extent(0.1f, 2.0f);
    std::vector<std::pair<ColliderId, ColliderId>> ids;
    // Draws one shape and adds it to both worlds. Since both see the same adds and removes in the
    // same order, their ids match and can be compared directly.
    auto add = [&] {
        ShapeCase shape{static_cast<Kind>(random() % 3),
                        At(coordinate(random), coordinate(random), coordinate(random) * 6.0f)};
        shape.radius = extent(random);
        shape.size = {extent(random) * 3.0f, extent(random)};
        // The size matters to boxes alone. A width can reach 2 * 3 * 30 = 180, or 240 cells of
        // 0.75.
        if (random() % 50 == 0) {
            shape.size *= 30.0f;  // a few span many cells
        }
        ColliderSettings settings;
        settings.layer = static_cast<int>(random() % 3);
        ids.emplace_back(AddShape(grid, shape, settings), AddShape(flat, shape, settings));
    };
    for (int i = 0; i < 300; ++i) {
        add();
    }
    // Larger than the 300 colliders, so no result is cut short and the counts are complete.
    std::array<const Collider2D*, 400> gridHits{};
    std::array<const Collider2D*, 400> flatHits{};
    std::array<SegmentHit, 400> gridSegment{};
    std::array<SegmentHit, 400> flatSegment{};
    for (int round = 0; round < 200; ++round) {
        // Every tenth round may move up to 299 times, the others at most 4, to cover both bulk and
        // small updates. The same collider may be picked more than once.
        std::size_t moved = random() % (round % 10 == 0 ? 300 : 5);
        for (std::size_t m = 0; m < moved; ++m) {
            auto& [a, b] = ids[random() % ids.size()];
            glm::vec2 position(coordinate(random), coordinate(random));
            grid.SetPosition(a, position);
            flat.SetPosition(b, position);
        }
        // A removal is followed by an add, which keeps the count at 300 and exercises reused
        // slots.
        if (round % 7 == 0) {
            std::size_t at = random() % ids.size();
            grid.Remove(ids[at].first);
            flat.Remove(ids[at].second);
            ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(at));
            add();
        }
        glm::vec2 point(coordinate(random), coordinate(random));
        glm::vec2 end(coordinate(random), coordinate(random));
        float radius = extent(random) * (round % 20 == 0 ? 20.0f : 1.0f);
        // Layers run from 0 to 2. Every third round searches them all, the others just layer 1 or
        // 2.
        std::int32_t mask = round % 3 == 0 ? AllLayers : 1 << (round % 3);

        std::size_t gridCount = grid.OverlapCircle(point, radius, mask, gridHits);
        // Must stop the test on a mismatch, as the loop below reads the same number of entries
        // from both buffers.
        ASSERT_EQ(gridCount, flat.OverlapCircle(point, radius, mask, flatHits)) << "round " << round;
        for (std::size_t i = 0; i < gridCount; ++i) {
            EXPECT_EQ(gridHits[i]->Id(), flatHits[i]->Id());
        }
        ASSERT_EQ(grid.OverlapPoint(point, mask, gridHits), flat.OverlapPoint(point, mask, flatHits));
        std::size_t segmentCount = grid.CastSegment(point, end, mask, gridSegment);
        ASSERT_EQ(segmentCount, flat.CastSegment(point, end, mask, flatSegment)) << "round " << round;
        for (std::size_t i = 0; i < segmentCount; ++i) {
            // Colliders that contain the start all tie at fraction 0, so ties must also come in
            // the same order in both worlds.
            EXPECT_EQ(gridSegment[i].collider->Id(), flatSegment[i].collider->Id());
        }
    }
}

}  // namespace
}  // namespace platform
