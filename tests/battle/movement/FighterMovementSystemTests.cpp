/*
 * Checks that MoveStore writes the same bytes whatever the number of threads, and the same as a
 * reference that works in batches of 64. Steps builds a fresh store, advances it three times by
 * one of the two ways and returns the written columns as raw bytes. The test takes the reference
 * run as the expected result and compares it with MoveStore on one thread, on three and on the
 * whole pool.
 */
#include "battle/movement/FighterMovementSystem.h"

#include <oneapi/tbb/global_control.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "battle/movement/FighterMovementJobs.h"
#include "platform/jobs/ParallelFor.h"

namespace brevok::Gameplays {
namespace {

constexpr float Dt = 1.0f / 60.0f;

// Rows of every kind the step meets: fighters on their way, fast ones that would overshoot, ones on
// their waypoint or a hair from it, inside the arrival radius, and headings on both sides of 180.
FighterStore MakeStore(std::size_t count) {
    // The seed is the row count, so two stores of the same size start out identical; without that,
    // the runs could not be compared.
    std::mt19937 random(static_cast<std::uint32_t>(count));
    std::uniform_real_distribution<float> coordinate(-300.0f, 300.0f);
    std::uniform_real_distribution<float> heading(-540.0f, 540.0f);
    std::uniform_real_distribution<float> speed(0.5f, 400.0f);
    FighterStore store;
    store.Reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const glm::vec2 position{coordinate(random), coordinate(random)};
        glm::vec2 destination{coordinate(random), coordinate(random)};
        // Remainders 0, 4 and 5 keep the random destination, so half of the rows in each six are
        // ordinary travellers. The radius below cycles through five values, 0.2 to 0.6, and as 5
        // and 6 share no factor, 30 rows cover each pairing of destination kind and radius.
        switch (i % 6) {
            case 1:
                destination = position;
                break;
            case 2:
                destination = position + glm::vec2(std::numeric_limits<float>::min(), 0.0f);
                break;
            case 3:
                destination = position + glm::vec2(0.3f, -0.2f);
                break;
            default:
                break;
        }
        store.PushBack(nullptr, app::PlayerType::Player, position, heading(random), destination,
                       speed(random), 0.2f + static_cast<float>(i % 5) * 0.1f, 1, 0, 0,
                       app::PlayerType::Player, 0, glm::vec2(0.0f), 0.0f);
    }
    return store;
}

// The step as it ran in fixed batches of 64: arrival tests, then the positions and headings kept for
// drawing, then the move, batch by batch.
void MoveInBatchesOf64(FighterStore& store, bool isPaused, float deltaTime) {
    const auto positions = store.Column<FighterColumn::Position>();
    const auto rotations = store.Column<FighterColumn::Rotation>();
    const auto destinations = store.Column<FighterColumn::Destination>();
    // Positions and rotations are passed both as input and as output, so the move overwrites them
    // in place. Whatever needs the old values has to read them before it runs.
    const FighterMovementJobs::CalculatePositionsJob move{positions,
                                                          rotations,
                                                          destinations,
                                                          store.Column<FighterColumn::Speed>(),
                                                          FighterMovementSystem::ROTATION_SPEED,
                                                          deltaTime,
                                                          positions,
                                                          rotations,
                                                          isPaused ? 0.0f : 1.0f};
    const FighterMovementJobs::CheckDestinationJob arrive{
        positions, destinations, store.Column<FighterColumn::Radius>(),
        FighterMovementSystem::DISTANCE_TOLERANCE, store.Column<FighterColumn::Reached>()};
    const auto previousPositions = store.Column<FighterColumn::PreviousPosition>();
    const auto previousRotations = store.Column<FighterColumn::PreviousRotation>();
    // Each batch reads and writes only its own rows, so the batches can run in any order and on
    // any thread with the same result.
    platform::ParallelFor(store.Size(), 64, [&](std::size_t begin, std::size_t end) {
        // Arrival is judged on the position before the move; run after it, the test would see the
        // new position and could set Reached one step early.
        arrive(begin, end);
        for (std::size_t i = begin; i < end; ++i) {
            previousPositions[i] = positions[i];
            previousRotations[i] = rotations[i];
        }
        move(begin, end);
    });
}

// The bytes of every column the step writes.
std::vector<unsigned char> Written(FighterStore& store) {
    // Raw bytes make the comparison stricter than comparing floats: 0 and -0 count as different,
    // and a NaN equals another with the same bits.
    std::vector<unsigned char> bytes;
    const auto append = [&bytes](auto column) {
        const auto* data = reinterpret_cast<const unsigned char*>(column.data());
        bytes.insert(bytes.end(), data, data + column.size_bytes());
    };
    append(store.Column<FighterColumn::Position>());
    append(store.Column<FighterColumn::Rotation>());
    append(store.Column<FighterColumn::Reached>());
    append(store.Column<FighterColumn::PreviousPosition>());
    append(store.Column<FighterColumn::PreviousRotation>());
    return bytes;
}

// A few steps on threads (0: the whole pool) through MoveStore, or the old way.
std::vector<unsigned char> Steps(std::size_t count, bool isPaused, std::size_t threads, bool oldWay) {
    // The cap on threads holds only while this object lives, so it is declared outside the if to
    // last through all the steps. It ends when the function returns and does not limit the next
    // run. With threads at 0 it stays empty and no cap is set.
    std::optional<tbb::global_control> limit;
    if (threads > 0) {
        limit.emplace(tbb::global_control::max_allowed_parallelism, threads);
    }
    FighterStore store = MakeStore(count);
    // Each step starts from the positions and headings the last one wrote, so a small difference
    // in an early step is carried on to the final bytes.
    for (int step = 0; step < 3; ++step) {
        if (oldWay) {
            MoveInBatchesOf64(store, isPaused, Dt);
        } else {
            FighterMovementSystem::MoveStore(store, isPaused, Dt);
        }
    }
    return Written(store);
}

TEST(FighterMovementSystemTest, AStepGivesTheSameBitsOnOneThreadOnManyAndInBatchesOf64) {
    struct Case {
        std::size_t count;
        bool isPaused;
    };
    // The sizes lie around the edge of one batch, 63 to 65, and go on to stores of many batches.
    // 10007 rows leave a last batch of 23, since 156 x 64 = 9984.
    const Case cases[] = {{1, false},   {63, false},    {64, false},    {65, false},  {1000, false},
                          {1000, true}, {10007, false}, {20000, false}, {20000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << (c.isPaused ? " paused" : ""));
        const std::vector<unsigned char> expected = Steps(c.count, c.isPaused, 0, true);

        EXPECT_TRUE(Steps(c.count, c.isPaused, 1, false) == expected);
        EXPECT_TRUE(Steps(c.count, c.isPaused, 3, false) == expected);
        EXPECT_TRUE(Steps(c.count, c.isPaused, 0, false) == expected);
    }
}

}  // namespace
}  // namespace brevok::Gameplays
