// One fixed step of a battle-sized world: 1,000 colliders (980 moving fighter circles and
// 20 building areas, boxes and polygons, as triggers), every fighter moved, 1,000 circle
// queries, then the trigger contacts found. The reference keeps the colliders in flat arrays
// and tests every query and every trigger against every collider (all pairs), with the same
// shape tests; ours is PhysicsWorld on its grid.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "platform/physics2d/Physics2d.h"
#include "platform/physics2d/detail/Geometry2D.h"

namespace {

using platform::detail::Circle;
using platform::detail::Geometry2D;

constexpr std::size_t FighterCount = 980;
constexpr std::size_t AreaCount = 20;
constexpr std::size_t QueryCount = 1000;
constexpr float FighterRadius = 0.25f;
constexpr float QueryRadius = 0.6f;
constexpr float Extent = 40.0f;  // fighters roam a 40 x 40 field

// The position depends only on i and time, so both benchmarks move their fighters along the same
// paths. The reach runs from 2 for i = 0 to 2 + 36 * 0.5 = 20 for i = 36, which keeps each centre
// within half of Extent on both axes.
glm::vec2 FighterAt(std::size_t i, float time) {
    float phase = static_cast<float>(i) * 0.618f + time;
    float reach = 2.0f + static_cast<float>(i % 37) * 0.5f;
    return {std::cos(phase) * reach, std::sin(phase * 1.21f) * reach};
}

// A grid one unit apart, filled row by row from (-20, -20). The 1,000 queries take 25 rows of 40,
// so the last one, q = 999, has column 39 and row 24 and lands at (19, 4).
glm::vec2 QueryAt(std::size_t q) {
    return {static_cast<float>(q % 40) - Extent * 0.5f, static_cast<float>(q / 40 % 40) - Extent * 0.5f};
}

// Five columns and four rows, 8 apart: a = 0 is at (-16, -12) and a = 19 at (16, 12). The division
// a / 5 must stay in integers, since it picks the row.
glm::vec2 AreaAt(std::size_t a) {
    return {static_cast<float>(a % 5) * 8.0f - 16.0f, static_cast<float>(a / 5) * 8.0f - 12.0f};
}

// Outlines are in world coordinates. Even areas are 3 x 2 boxes; odd ones are five-point polygons,
// concave at the point (0, 0.5), so the shape tests also meet an outline that is not convex.
std::vector<glm::vec2> AreaOutline(std::size_t a) {
    glm::vec2 at = AreaAt(a);
    if (a % 2 == 0) {
        return {at + glm::vec2(-1.5f, -1.0f), at + glm::vec2(1.5f, -1.0f), at + glm::vec2(1.5f, 1.0f),
                at + glm::vec2(-1.5f, 1.0f)};
    }
    return {at + glm::vec2(-2.0f, -1.0f), at + glm::vec2(2.0f, -1.5f), at + glm::vec2(1.5f, 2.0f),
            at + glm::vec2(0.0f, 0.5f), at + glm::vec2(-1.0f, 1.0f)};
}

void AllPairsReference(benchmark::State& state) {
    std::vector<Circle> fighters(FighterCount, Circle{{0.0f, 0.0f}, FighterRadius});
    std::vector<std::vector<glm::vec2>> areas;
    for (std::size_t a = 0; a < AreaCount; ++a) {
        areas.push_back(AreaOutline(a));
    }
    std::vector<std::pair<std::size_t, std::size_t>> contacts;
    // Neighbouring areas lie further apart than a fighter is wide, so a fighter touches one area
    // at most. The list therefore stays within this capacity, and clear() keeps it between steps.
    contacts.reserve(FighterCount * 2);
    float time = 0.0f;
    for (auto _ : state) {
        time += 0.02f;
        for (std::size_t i = 0; i < FighterCount; ++i) {
            fighters[i].center = FighterAt(i, time);
        }
        std::size_t hits = 0;
        // Each step makes 1,000 * (980 + 20) = 1,000,000 query tests here, and 20 * 980 = 19,600
        // trigger tests below.
        for (std::size_t q = 0; q < QueryCount; ++q) {
            Circle query{QueryAt(q), QueryRadius};
            for (const Circle& fighter : fighters) {
                hits += Geometry2D::Overlaps(fighter, query) ? 1 : 0;
            }
            for (const auto& area : areas) {
                hits += Geometry2D::Overlaps(query, area) ? 1 : 0;
            }
        }
        contacts.clear();
        for (std::size_t a = 0; a < AreaCount; ++a) {
            for (std::size_t i = 0; i < FighterCount; ++i) {
                if (Geometry2D::Overlaps(fighters[i], areas[a])) {
                    contacts.emplace_back(a, i);
                }
            }
        }
        benchmark::DoNotOptimize(hits);
        benchmark::DoNotOptimize(contacts.data());
    }
    // Contacts of the last step only, because the list is cleared in each one.
    state.counters["contacts"] = static_cast<double>(contacts.size());
}
BENCHMARK(AllPairsReference)->Name("Physics2dStep1k/reference");

void PhysicsWorldOurs(benchmark::State& state) {
    platform::PhysicsWorld world(platform::PhysicsWorldSettings{1.0f});
    world.Reserve(FighterCount + AreaCount);
    // The tag is interned before the colliders are added because the areas name it in reactsToTag
    // and the fighters carry it.
    platform::TagId fighterTag = world.InternTag("fighter");
    for (std::size_t a = 0; a < AreaCount; ++a) {
        platform::ColliderSettings settings;
        settings.isTrigger = true;
        settings.reactsToTag = fighterTag;
        std::vector<glm::vec2> outline = AreaOutline(a);
        if (a % 2 == 0) {
            settings.pose.position = AreaAt(a);
            // The size must match the even outline of AreaOutline, 3 wide and 2 high, or the two
            // benchmarks would measure different areas.
            world.AddBox({3.0f, 2.0f}, {}, settings);
        } else {
            // The outline already contains the area's position, so the pose keeps its default
            // here, unlike for the box.
            world.AddPolygon(outline, {}, settings);
        }
    }
    std::vector<platform::ColliderId> fighters;
    for (std::size_t i = 0; i < FighterCount; ++i) {
        platform::ColliderSettings settings;
        settings.tag = fighterTag;
        // Fighters are added without a position; the loop places them all before the first query
        // and the first Step.
        fighters.push_back(world.AddCircle(FighterRadius, {}, settings));
    }
    std::array<const platform::Collider2D*, 64> buffer{};
    float time = 0.0f;
    std::size_t events = 0;
    for (auto _ : state) {
        time += 0.02f;
        for (std::size_t i = 0; i < FighterCount; ++i) {
            world.SetPosition(fighters[i], FighterAt(i, time));
        }
        std::size_t hits = 0;
        for (std::size_t q = 0; q < QueryCount; ++q) {
            hits += world.OverlapCircle(QueryAt(q), QueryRadius, platform::AllLayers, buffer);
        }
        world.Step();
        // Summed over all iterations, so this counter grows with the iteration count, while the
        // reference reports the contacts of one step.
        events += world.Events().size();
        benchmark::DoNotOptimize(hits);
    }
    state.counters["events"] = static_cast<double>(events);
}
BENCHMARK(PhysicsWorldOurs)->Name("Physics2dStep1k/ours");

}  // namespace
