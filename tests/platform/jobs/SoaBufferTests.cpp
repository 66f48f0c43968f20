/*
 * Checks that a SoaBuffer keeps its columns in step while rows are added, removed and resized.
 * Fill gives row i both x = i and id i, so a test can tell from either column which row it is
 * looking at. The fixture's buffer starts with room for 8 rows, and tests that need other contents
 * clear it first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/jobs/Jobs.h"

namespace platform {
namespace {

struct Position {
    float x = 0.0f;
    float y = 0.0f;
};
struct Velocity {
    float x = 0.0f;
    float y = 0.0f;
};
using Fighters = SoaBuffer<Position, Velocity, std::uint32_t>;

class SoaBufferTest : public ::testing::Test {
protected:
    void Fill(std::size_t rows) {
        for (std::size_t i = 0; i < rows; ++i) {
            _buffer.PushBack({static_cast<float>(i), 0.0f}, {1.0f, 2.0f}, static_cast<std::uint32_t>(i));
        }
    }
    std::vector<std::uint32_t> Ids() const {
        auto ids = _buffer.Column<std::uint32_t>();
        return {ids.begin(), ids.end()};
    }
    Fighters _buffer{8};
};

TEST_F(SoaBufferTest, RowsWithinTheReservedCapacityNeverMoveTheColumns) {
    // Taken while the buffer is still empty; the rows go up to 8, down to none and up to 8 again,
    // and the addresses must stay the same.
    const Position* positions = _buffer.Column<0>().data();
    const Velocity* velocities = _buffer.Column<1>().data();
    const std::uint32_t* ids = _buffer.Column<2>().data();
    ASSERT_GE(_buffer.Capacity(), 8u);

    Fill(8);
    _buffer.SwapRemove(3);
    _buffer.PopBack();
    _buffer.Clear();
    Fill(8);

    EXPECT_EQ(_buffer.Column<0>().data(), positions);
    EXPECT_EQ(_buffer.Column<1>().data(), velocities);
    EXPECT_EQ(_buffer.Column<2>().data(), ids);
    EXPECT_EQ(_buffer.Size(), 8u);
}

TEST_F(SoaBufferTest, SwapRemoveMovesTheLastRowIntoTheGap) {
    struct Case {
        std::size_t removed;
        std::vector<std::uint32_t> ids;
    };
    // Of rows 0 to 3, removing 0 puts row 3 in its place and gives 3, 1, 2. Removing 3, the last
    // row, moves nothing.
    const Case cases[] = {{0, {3, 1, 2}}, {1, {0, 3, 2}}, {3, {0, 1, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removed);
        _buffer.Clear();
        Fill(4);

        _buffer.SwapRemove(c.removed);

        EXPECT_EQ(Ids(), c.ids);
        ASSERT_EQ(_buffer.Column<Position>().size(), 3u);
        ASSERT_EQ(_buffer.Column<Velocity>().size(), 3u);
        for (std::size_t row = 0; row < 3; ++row) {
            // x and id were equal when filled, so a mismatch means that one column moved its row
            // and the other did not.
            EXPECT_EQ(_buffer.Column<Position>()[row].x, static_cast<float>(c.ids[row])) << "row " << row;
        }
    }
}

TEST_F(SoaBufferTest, ColumnsByIndexAndByTypeAreTheSameStorage) {
    Fill(3);

    _buffer.Column<Position>()[1].y = 9.0f;

    EXPECT_EQ(_buffer.Column<0>()[1].y, 9.0f);
    // A const reference picks the const form of Column, which must lead to the same storage.
    const Fighters& view = _buffer;
    EXPECT_EQ(view.Column<Position>().data(), view.Column<0>().data());
}

TEST_F(SoaBufferTest, ResizeValueInitialisesNewRows) {
    _buffer.Resize(2);

    EXPECT_EQ(_buffer.Size(), 2u);
    EXPECT_EQ(_buffer.Column<std::uint32_t>()[1], 0u);
    EXPECT_EQ(_buffer.Column<Velocity>()[1].x, 0.0f);
}

TEST(SoaBufferDeathTest, RemovingARowOutOfRangeAborts) {
    // Runs the child by starting the test program afresh, as a plain fork is unreliable when other
    // threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    SoaBuffer<int, std::string> buffer(2);
    buffer.PushBack(1, "one");

    // Row 1 lies within the requested capacity of 2 but past the single row in use, so the check
    // has to go by size.
    EXPECT_DEATH(buffer.SwapRemove(1), "row out of range");
}

}  // namespace
}  // namespace platform
