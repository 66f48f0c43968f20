/*
 * Checks the table that holds stat impacts per target and computes a stat from a base value and
 * the impacts still live on that target. Adding gives an id, and an impact leaves by id, by equal
 * value, with its group or when its target is cleared. Since Apply works from what remains, the
 * order of removals must leave no trace in the result. Ids must go stale once their impact is
 * gone, even if the row is taken again, and changed stats are queued as pairs of target and kind.
 */
#include "battle/stats/StatImpactTable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace brevok::Gameplays {
namespace {

using app::EUpgradeType;

// Slots and owners are numbered in one range of targets, so a single table serves both; TARGET + 1
// below is simply another target.
constexpr std::uint32_t TARGET = StatImpactTable::SlotTarget(0);
constexpr float BASE = 10.0f;

StatImpact Speed(EOperationType operation, float value) {
    return {EUpgradeType::Speed, operation, value};
}

class StatImpactTableTest : public ::testing::Test {
protected:
    StatImpactTable _table;
};

// Impacts applied in order, then removed by id in the given order; after every removal the stat
// is what the impacts still applied give.
TEST_F(StatImpactTableTest, RemovingInAnyOrderLeavesWhatTheRestGive) {
    // The expected stat is (base * product of MULTIPLY_BASE + sum of SUM) * product of
    // MULTIPLY_CUMULATIVE. All three give (10 * 1.5 + 2) * 0.5 = 8.5; without the sum it is 7.5,
    // and with the 0.5 alone 5.
    struct Case {
        std::string name;
        std::vector<StatImpact> impacts;
        // Stat after all are applied, then after each removal in removal order.
        std::vector<int> removalOrder;
        // Holds one value more than removalOrder, because the first is the stat before any
        // removal.
        std::vector<float> expected;
    };
    const std::vector<Case> cases{
        {"x0 removed leaves x1",
         {Speed(EOperationType::MULTIPLY_CUMULATIVE, 0.0f), Speed(EOperationType::SUM, 2.0f)},
         {0, 1},
         {0.0f, 12.0f, 10.0f}},
        {"x0 base removed last",
         {Speed(EOperationType::MULTIPLY_BASE, 0.0f), Speed(EOperationType::SUM, 0.1f)},
         {1, 0},
         {0.1f, 0.0f, 10.0f}},
        {"all three, first added first",
         {Speed(EOperationType::SUM, 2.0f), Speed(EOperationType::MULTIPLY_BASE, 1.5f),
          Speed(EOperationType::MULTIPLY_CUMULATIVE, 0.5f)},
         {0, 1, 2},
         {8.5f, 7.5f, 5.0f, 10.0f}},
        {"all three, last added first",
         {Speed(EOperationType::SUM, 2.0f), Speed(EOperationType::MULTIPLY_BASE, 1.5f),
          Speed(EOperationType::MULTIPLY_CUMULATIVE, 0.5f)},
         {2, 1, 0},
         {8.5f, 17.0f, 12.0f, 10.0f}},
        {"equal impacts count each",
         {Speed(EOperationType::MULTIPLY_BASE, 1.5f), Speed(EOperationType::MULTIPLY_BASE, 1.5f)},
         {1, 0},
         {22.5f, 15.0f, 10.0f}},
        {"thirds leave no residue",
         {Speed(EOperationType::MULTIPLY_BASE, 1.0f / 3.0f), Speed(EOperationType::SUM, 0.1f),
          Speed(EOperationType::MULTIPLY_BASE, 3.0f)},
         {0, 2, 1},
         {10.1f, 30.1f, 10.1f, 10.0f}},
    };
    for (const Case& c : cases) {
        std::vector<StatImpactId> ids;
        for (const StatImpact& impact : c.impacts) {
            ids.push_back(_table.Add(TARGET, impact));
        }
        std::vector<float> values{_table.Apply(TARGET, EUpgradeType::Speed, BASE)};
        for (int index : c.removalOrder) {
            // The order lists positions in impacts, which are also positions in ids, since ids are
            // collected in the order of adding.
            EXPECT_TRUE(_table.Remove(ids[static_cast<std::size_t>(index)])) << c.name;
            values.push_back(_table.Apply(TARGET, EUpgradeType::Speed, BASE));
        }

        // Must stop the test on a mismatch, because the loop below indexes expected by the size of
        // values.
        ASSERT_EQ(values.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < values.size(); ++i) {
            // Undoing a x0 by division would give 0 / 0, so NaN is checked by name.
            EXPECT_FALSE(std::isnan(values[i])) << c.name;
            EXPECT_FLOAT_EQ(values[i], c.expected[i]) << c.name << " at " << i;
        }
        // Values with impacts may differ by rounding, but with none left the base must come back
        // bit for bit. The empty table also matters to the next case, which uses the same one.
        EXPECT_EQ(values.back(), BASE) << c.name;
        EXPECT_EQ(_table.LiveCount(), 0u) << c.name;
    }
}

TEST_F(StatImpactTableTest, AStaleIdRemovesNothingEvenWhenItsRowIsReused) {
    const StatImpactId first = _table.Add(TARGET, Speed(EOperationType::SUM, 1.0f));
    ASSERT_TRUE(_table.Remove(first));
    const StatImpactId reused = _table.Add(TARGET, Speed(EOperationType::SUM, 5.0f));

    // The same row comes back, yet the old id is refused, so Index alone does not identify an
    // impact. A default id removes nothing either, and the stat stays at 10 + 5.
    EXPECT_EQ(reused.Index, first.Index);
    EXPECT_FALSE(_table.Remove(first));
    EXPECT_FALSE(_table.Remove({}));
    EXPECT_TRUE(_table.IsLive(reused));
    EXPECT_EQ(_table.Apply(TARGET, EUpgradeType::Speed, BASE), 15.0f);
}

TEST_F(StatImpactTableTest, FreedRowsAreReusedWithoutGrowing) {
    _table.Reserve(1, 4);
    std::vector<StatImpactId> ids;
    for (int round = 0; round < 3; ++round) {
        std::vector<std::uint32_t> rows;
        for (int i = 0; i < 4; ++i) {
            ids.push_back(_table.Add(TARGET, Speed(EOperationType::SUM, 1.0f)));
            rows.push_back(ids.back().Index);
        }
        // Sorted because the order in which freed rows are handed out is left open; what counts is
        // that rounds two and three get rows 0 to 3 again and never a row 4.
        std::sort(rows.begin(), rows.end());
        EXPECT_EQ(rows, (std::vector<std::uint32_t>{0, 1, 2, 3})) << "round " << round;
        EXPECT_EQ(_table.Apply(TARGET, EUpgradeType::Speed, BASE), 14.0f);
        for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
            _table.Remove(*it);
        }
        ids.clear();
    }
    EXPECT_EQ(_table.LiveCount(), 0u);
}

// Whichever member leaves by value, the others stay until the group goes, and then all of them.
TEST_F(StatImpactTableTest, AGroupGoesTogetherButOneMemberCanLeaveAlone) {
    const StatImpact boost = Speed(EOperationType::SUM, 1.0f);
    const std::array<std::uint32_t, 3> targets{StatImpactTable::OwnerTarget(app::PlayerType::Neutral),
                                               StatImpactTable::OwnerTarget(app::PlayerType::Player), TARGET};
    for (std::size_t leaving = 0; leaving < targets.size(); ++leaving) {
        // The group id stands for all rows added with it. After one member leaves by value it
        // still removes the other two and returns true; a second removal finds nothing and returns
        // false.
        const StatImpactId group = _table.AddGroup();
        for (std::uint32_t target : targets) {
            _table.Add(target, boost, group);
        }

        EXPECT_TRUE(_table.RemoveEqual(targets[leaving], boost)) << leaving;
        for (std::size_t i = 0; i < targets.size(); ++i) {
            // The target whose member left is back at 10 while the others still read 10 + 1.
            EXPECT_EQ(_table.Apply(targets[i], EUpgradeType::Speed, BASE), i == leaving ? BASE : 11.0f)
                << leaving << " " << i;
        }
        EXPECT_TRUE(_table.Remove(group)) << leaving;

        for (std::uint32_t target : targets) {
            EXPECT_EQ(_table.Apply(target, EUpgradeType::Speed, BASE), BASE) << leaving;
        }
        EXPECT_FALSE(_table.Remove(group)) << leaving;
        EXPECT_EQ(_table.LiveCount(), 0u) << leaving;
    }
}

// A removal by value takes an impact nobody holds by id before a held one, whatever their order.
TEST_F(StatImpactTableTest, RemovingByValueSparesHeldRowsWhileAFreeOneMatches) {
    const StatImpact boost = Speed(EOperationType::SUM, 1.0f);
    // Both orders are tried, so that simply taking the first or the last equal row would fail one
    // of them.
    for (bool heldFirst : {true, false}) {
        StatImpactId held;
        if (heldFirst) {
            // The last argument marks the row as held by an id. Such a row is still removed by
            // value once no free one matches, and its id then goes stale.
            held = _table.Add(TARGET, boost, {}, true);
            _table.Add(TARGET, boost);
        } else {
            _table.Add(TARGET, boost);
            held = _table.Add(TARGET, boost, {}, true);
        }

        EXPECT_TRUE(_table.RemoveEqual(TARGET, boost)) << heldFirst;
        EXPECT_TRUE(_table.IsLive(held)) << heldFirst;
        EXPECT_TRUE(_table.RemoveEqual(TARGET, boost)) << heldFirst;
        EXPECT_FALSE(_table.IsLive(held)) << heldFirst;
        EXPECT_EQ(_table.LiveCount(), 0u) << heldFirst;
    }
}

TEST_F(StatImpactTableTest, ClearingATargetMakesItsIdsStaleAndQueuesNothing) {
    std::uint32_t target = 0;
    std::size_t kind = 0;
    const StatImpactId id = _table.Add(TARGET, Speed(EOperationType::MULTIPLY_CUMULATIVE, 0.0f));
    const StatImpactId other = _table.Add(TARGET + 1, Speed(EOperationType::SUM, 1.0f));

    // Both adds queued a changed stat. Clearing drops the first target's entry along with its
    // impact, so just the neighbour's is left to take.
    _table.ClearTarget(TARGET);

    EXPECT_FALSE(_table.Remove(id));
    EXPECT_EQ(_table.Apply(TARGET, EUpgradeType::Speed, BASE), BASE);
    ASSERT_TRUE(_table.TryTakeDirty(target, kind));
    EXPECT_EQ(target, TARGET + 1);
    // The kind handed out is an index into USED_UPGRADES, not the enum value itself.
    EXPECT_EQ(app::UpgradeTypeExtensions::USED_UPGRADES[kind], EUpgradeType::Speed);
    EXPECT_FALSE(_table.TryTakeDirty(target, kind));
    EXPECT_TRUE(_table.IsLive(other));
}

TEST_F(StatImpactTableTest, AnUnknownOperationOrNoKindIsRefused) {
    EXPECT_THROW(_table.Add(TARGET, Speed(static_cast<EOperationType>(30), 1.0f)), std::out_of_range);
    EXPECT_THROW(_table.Add(TARGET, {EUpgradeType::None, EOperationType::SUM, 1.0f}), std::out_of_range);
    // The refusal must come before a row is taken, or a failed add would leave a live impact
    // behind.
    EXPECT_EQ(_table.LiveCount(), 0u);
}

}  // namespace
}  // namespace brevok::Gameplays
