/*
 * Moves, queries and steps a populated physics world and counts heap allocations while it does so.
 * FighterField builds the load and keeps its reusable query buffers. Each FixedStep moves the
 * fighters, replaces some, runs the queries, then steps the world and adds up its events. The test
 * first lets storage grow during warm-up steps, then checks the counter itself, and measures last.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "platform/physics2d/Physics2d.h"
#include "support/AllocationCounter.h"

namespace platform {
namespace {

// A battle's load: fighters circling through building areas, moved, queried and stepped each fixed step.
class FighterField {
public:
    explicit FighterField(std::size_t fighters) {
        TagId fighter = _world.InternTag("fighter");
        // Room for the 12 areas and 4 more, so 500 fighters reserve 516 and use 512.
        _world.Reserve(fighters + 16);
        const std::vector<glm::vec2> area = {{-2.0f, -1.0f}, {2.0f, -1.5f}, {1.5f, 2.0f}, {-1.0f, 1.0f}};
        for (int i = 0; i < 12; ++i) {
            ColliderSettings settings;
            // Integer division and remainder lay out 4 columns at x -12 to 12 and 3 rows at y -8
            // to 8.
            settings.pose.position = {static_cast<float>(i % 4) * 8.0f - 12.0f,
                                      static_cast<float>(i / 4) * 8.0f - 8.0f};
            settings.isTrigger = true;
            settings.reactsToTag = fighter;
            settings.layer = 1;
            _world.AddPolygon(area, {}, settings);
        }
        for (std::size_t i = 0; i < fighters; ++i) {
            ColliderSettings settings;
            settings.tag = fighter;
            settings.userData = i;
            _fighters.push_back(_world.AddCircle(0.2f, {}, settings));
        }
    }

    void FixedStep() {
        _time += 0.02f;
        for (std::size_t i = 0; i < _fighters.size(); ++i) {
            float phase = static_cast<float>(i) * 0.37f + _time;
            float reach = 4.0f + static_cast<float>(i % 13);
            _world.SetPosition(_fighters[i], {std::cos(phase) * reach, std::sin(phase * 1.3f) * reach});
            // Fighters come and go: one in every 50 is replaced each step.
            if ((i + static_cast<std::size_t>(_time * 50.0f)) % 50 == 0) {
                // Copied before Remove, after which the id finds no record. With 500 fighters, 10
                // are replaced each step, under new ids.
                ColliderSettings settings = _world.Find(_fighters[i])->Settings();
                _world.Remove(_fighters[i]);
                _fighters[i] = _world.AddCircle(0.2f, {}, settings);
            }
        }
        for (int q = 0; q < 50; ++q) {
            glm::vec2 at(static_cast<float>(q % 10) * 2.0f - 10.0f,
                         static_cast<float>(q / 10) * 4.0f - 10.0f);
            _hits += _world.OverlapCircle(at, 1.0f, AllLayers, _buffer);
            // Bit 1 is the areas' layer.
            _hits += _world.OverlapPoint(at, 1 << 1, _buffer);
            // No query point lies on the origin, so each segment has length.
            _hits += _world.CastSegment(at, -at, AllLayers, _segment);
        }
        _world.Step();
        _events += _world.Events().size();
    }

    [[nodiscard]] std::size_t Events() const { return _events; }

private:
    PhysicsWorld _world;
    std::vector<ColliderId> _fighters;
    std::array<const Collider2D*, 16> _buffer{};
    std::array<SegmentHit, 16> _segment{};
    float _time = 0.0f;
    std::size_t _hits = 0;
    std::size_t _events = 0;
};

TEST(PhysicsWorldAllocationTest, WarmedUpFixedStepsWithFiveHundredFightersDoNotAllocate) {
    if (!testing_support::AllocationCounter::Supported()) {
        GTEST_SKIP() << "allocation hooks need a sanitizer build";
    }
    FighterField field(500);
    for (int i = 0; i < 50; ++i) {
        field.FixedStep();
    }
    testing_support::AllocationCounter counter;
    counter.Start();
    // Without this check, a counter that sees nothing would let the zero below pass.
    delete new std::vector<int>(10);
    ASSERT_GE(counter.Stop(), 1u) << "the counter must see allocations";
    std::size_t eventsBefore = field.Events();

    counter.Start();
    for (int i = 0; i < 200; ++i) {
        field.FixedStep();
    }
    // Stopped before the expectations, whose own allocations must not be counted.
    std::size_t allocations = counter.Stop();

    EXPECT_EQ(allocations, 0u);
    EXPECT_GT(field.Events(), eventsBefore) << "fighters must cross the areas while measured";
}

}  // namespace
}  // namespace platform
