/*
 * Checks a fighter through its pooled life and the place its state is kept. A life runs from
 * OnTakenFromPool through Initialize and Activate to Die and OnReturnedToPool. The state sits in a
 * FighterStore row: attaching moves it to a row of the table in play, where other code may write
 * it, and detaching brings it back. A CachedStat feeds the row's speed, and changes of look are
 * recorded as step events instead of being applied directly.
 */
#include "battle/fighters/Fighter.h"

#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle/fighters/FighterStore.h"
#include "battle/stats/CachedStat.h"
#include "battle/data/BattleStepEvents.h"

namespace brevok::Gameplays {
namespace {

class FighterTest : public ::testing::Test {
protected:
    // Brings the fighter into play in the order the pool uses: taken, initialized, activated. All
    // path points share one spot, so only their number matters, and the last nullptr means there
    // is no speed cell.
    void Start(int pathPoints = 4) {
        std::vector<glm::vec2> path(static_cast<std::size_t>(pathPoints), glm::vec2{1.0f, 2.0f});
        _fighter.OnTakenFromPool();
        _fighter.Initialize(app::PlayerType::Second, 3, nullptr, path, nullptr);
        _fighter.Activate();
    }

    // Declared before the fighter, which is given its address and is destroyed first.
    BattleStepEvents _looks;
    Fighter _fighter{0.25f, &_looks};
};

TEST_F(FighterTest, DiesOnceAndOnlyWhileActive) {
    int deaths = 0;
    _fighter.Died.Subscribe([&](Fighter&, app::PlayerType) { ++deaths; });
    // Not activated yet, so this call must change nothing.
    _fighter.Die(app::PlayerType::Player);
    EXPECT_EQ(deaths, 0);

    _fighter.Activate();
    _fighter.Die(app::PlayerType::Player);
    // The first Die ended the active state, so the repeat raises no second event.
    _fighter.Die(app::PlayerType::Player);

    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(_fighter.Data().IsDied);
}

TEST_F(FighterTest, AFourPointPathIsDoneOnTheFourthMark) {
    Start(4);

    std::vector<bool> results;
    for (int i = 0; i < 4; ++i) {
        results.push_back(_fighter.MarkAsReachedDestination());
    }

    // Three marks use up the points before the last; the fourth reports the end and leaves none
    // remaining.
    EXPECT_EQ(results, (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(_fighter.RemainingPathPoints(), 0);
}

TEST_F(FighterTest, InitializingScalesTheRadiusStartsAtThePathAndAnnouncesTheAmount) {
    std::vector<std::pair<int, int>> changes;
    _fighter.AmountChanged.Subscribe(
        [&](Fighter&, int amount, int old) { changes.emplace_back(amount, old); });
    // Set before the fighter is taken from the pool, so the scale has to survive OnTakenFromPool
    // and Initialize: 0.25 * 2 = 0.5.
    _fighter.SetScale(2.0f);

    Start();
    _fighter.SetAmount(5);

    EXPECT_FLOAT_EQ(_fighter.Data().CollisionRadius, 0.5f);
    EXPECT_EQ(_fighter.Position2D(), glm::vec2(1.0f, 2.0f));
    // Initialize itself announces the amount, from 0 to 3, and SetAmount then reports 5 with the
    // old 3.
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{3, 0}, {5, 3}}));
}

// In play the movement writes the store row, not the fighter: the fighter reads it back and its own
// changes go there.
TEST_F(FighterTest, AnAttachedFighterLivesInItsStoreRow) {
    Start(3);
    // Moves the fighter off its path start, so the row must receive the current position and not
    // the first path point.
    _fighter.SetPositionAndRotation({5.0f, 6.0f}, 30.0f);
    FighterStore store;
    // The row starts out neutral and zeroed, so the values found after attaching can only have
    // come from the fighter.
    const std::size_t row =
        store.PushBack(nullptr, app::PlayerType::Neutral, {}, 0.0f, {}, 0.0f, 0.0f, 0, 0, 0, {}, 0, {}, 0.0f);
    _fighter.AttachToRow(store, row);
    EXPECT_EQ(store.Column<FighterColumn::TheFighter>()[row], &_fighter);
    EXPECT_EQ(store.Column<FighterColumn::Position>()[row], glm::vec2(5.0f, 6.0f));
    EXPECT_EQ(store.Column<FighterColumn::Owner>()[row], app::PlayerType::Second);
    EXPECT_EQ(store.Column<FighterColumn::Amount>()[row], 3);
    EXPECT_FLOAT_EQ(store.Column<FighterColumn::Radius>()[row], 0.25f);
    EXPECT_EQ(store.Column<FighterColumn::Speed>()[row], 0.0f) << "no speed cell";

    // Writes the row directly, as the movement does; the getters must return these values without
    // any call on the fighter.
    store.Column<FighterColumn::Position>()[row] = {7.0f, 8.0f};
    store.Column<FighterColumn::Rotation>()[row] = 45.0f;
    EXPECT_EQ(_fighter.Position2D(), glm::vec2(7.0f, 8.0f));
    EXPECT_EQ(_fighter.RotationZ(), 45.0f);

    // Past the last point the waypoint is where the fighter stands, and follows it.
    _fighter.SetAmount(9);
    EXPECT_EQ(store.Column<FighterColumn::Amount>()[row], 9);
    // The path has three points, 0 to 2, so index 3 is past the end.
    _fighter.SetCurrentPathPointIndex(3);
    _fighter.SetPositionAndRotation({1.0f, 1.0f}, 0.0f);
    EXPECT_EQ(store.Column<FighterColumn::Destination>()[row], glm::vec2(1.0f, 1.0f));

    // Detaching takes the last position, (1, 1), along. The write to the old row after it must no
    // longer reach the fighter.
    _fighter.DetachFromRow();
    store.Column<FighterColumn::Position>()[row] = {0.0f, 0.0f};
    EXPECT_EQ(_fighter.Position2D(), glm::vec2(1.0f, 1.0f));
}

// Pooled fighters share one home table, a row each: out of play each keeps its own state there,
// through the table's growth, and a detach writes back to its own row only.
TEST(FighterHomeTest, FightersSharingAHomeTableKeepTheirOwnRows) {
    // Has to outlive both fighters, which keep their state in its rows.
    FighterStore homes;
    const auto homeRow = [&homes] {
        return homes.PushBack(nullptr, app::PlayerType::Neutral, {}, 0.0f, {}, 0.0f, 0.0f, 0, 0, 0, {}, 0, {},
                              0.0f);
    };
    const std::size_t firstRow = homeRow();
    Fighter first(0.2f, nullptr, homes, firstRow);
    const std::size_t secondRow = homeRow();
    Fighter second(0.2f, nullptr, homes, secondRow);
    const glm::vec2 path[] = {{1.0f, 1.0f}, {9.0f, 9.0f}};
    for (Fighter* fighter : {&first, &second}) {
        fighter->OnTakenFromPool();
        fighter->Initialize(app::PlayerType::Player, 4, nullptr, path, nullptr);
    }
    first.SetPositionAndRotation({2.0f, 3.0f}, 10.0f);
    second.SetPositionAndRotation({4.0f, 5.0f}, 20.0f);
    // Sitting in a home row does not count as attached; only a row of a table in play does.
    EXPECT_FALSE(first.IsAttached());
    EXPECT_EQ(homes.Column<FighterColumn::TheFighter>()[secondRow], &second);
    // The table moves in memory as it grows.
    for (int i = 0; i < 100; ++i) {
        // Growth can move the columns, so a fighter has to find its cells through the table and
        // row index each time. A kept pointer would dangle here.
        homeRow();
    }
    EXPECT_EQ(first.Position2D(), glm::vec2(2.0f, 3.0f));
    EXPECT_EQ(second.RotationZ(), 20.0f);

    FighterStore play;
    const std::size_t row =
        play.PushBack(nullptr, app::PlayerType::Neutral, {}, 0.0f, {}, 0.0f, 0.0f, 0, 0, 0, {}, 0, {}, 0.0f);
    second.AttachToRow(play, row);
    play.Column<FighterColumn::Position>()[row] = {6.0f, 7.0f};
    // The position written in play, (6, 7), goes to the home row of this fighter, and the
    // neighbour's row keeps (2, 3).
    second.DetachFromRow();
    EXPECT_EQ(second.Position2D(), glm::vec2(6.0f, 7.0f));
    EXPECT_EQ(homes.Column<FighterColumn::Position>()[secondRow], glm::vec2(6.0f, 7.0f));
    EXPECT_EQ(first.Position2D(), glm::vec2(2.0f, 3.0f));
    EXPECT_EQ(homes.Column<FighterColumn::Amount>()[firstRow], 4);
}

TEST_F(FighterTest, HidingTwiceFadesOnceInTheFightersLife) {
    Start();

    _fighter.SetVisibleByModifier(false, 0.3f);
    _fighter.SetVisibleByModifier(false, 0.3f);

    // Fatal, because the next line reads the first event.
    ASSERT_EQ(_looks.Pending().size(), 1u);
    const BattleStepEvent& fade = _looks.Pending()[0];
    EXPECT_EQ(fade.Kind, EBattleStepEvent::FighterVisibility);
    EXPECT_FALSE(fade.IsOn);
    EXPECT_FLOAT_EQ(fade.Scale, 0.3f);
    EXPECT_EQ(fade.FighterLife, _fighter.Life());
}

TEST_F(FighterTest, AReusedFighterForgetsTheDeathListenersOfItsLastLife) {
    Start();
    int oldDeaths = 0;
    std::vector<const char*> order;
    _fighter.Died.Subscribe([&](Fighter&, app::PlayerType) { ++oldDeaths; });
    _fighter.Despawned.Subscribe([&](Fighter&) { order.push_back("despawned"); });
    _fighter.Cleared.Subscribe([&](IImpactable&) { order.push_back("cleared"); });
    // Ends the first life: Despawned is raised before Cleared, and the Died listeners are dropped
    // so they can't hear of the next life's death.
    _fighter.OnReturnedToPool();

    Start();
    _fighter.Die(app::PlayerType::Player);

    EXPECT_EQ(oldDeaths, 0);
    EXPECT_EQ(order, (std::vector<const char*>{"despawned", "cleared"}));
    EXPECT_TRUE(_fighter.IsVisibleByModifier());
}

// The first fighter on a cell follows it directly, a second one on the same cell as a listener;
// each column follows the cell until its fighter leaves the row.
TEST(FighterSpeedTest, TheSpeedColumnFollowsAnOwnOrSharedCellUntilDetached) {
    // Declared ahead of the fighters so that the cell is still there when they are destroyed.
    CachedStat cell(2.0f);
    FighterStore store;
    Fighter first(0.25f);
    Fighter second(0.25f);
    const glm::vec2 path[] = {{0.0f, 0.0f}};
    for (Fighter* fighter : {&first, &second}) {
        fighter->Initialize(app::PlayerType::Second, 1, nullptr, path, &cell);
        fighter->AttachToRow(store, store.PushBack(nullptr, app::PlayerType::Neutral, {}, 0.0f, {}, 0.0f,
                                                   0.0f, 0, 0, 0, {}, 0, {}, 0.0f));
    }
    const auto speeds = [&] {
        // Fetches the column anew on each call and copies it, because the table may have moved
        // since the last one.
        const auto column = store.Column<FighterColumn::Speed>();
        return std::vector<float>(column.begin(), column.end());
    };
    EXPECT_EQ(speeds(), (std::vector<float>{2.0f, 2.0f}));

    cell.UpdateValue(3.0f);
    EXPECT_EQ(speeds(), (std::vector<float>{3.0f, 3.0f}));
    // The fighter that follows the cell directly leaves first, and the one following as a listener
    // must keep getting updates. The abandoned row stays at its last value, 3.
    first.DetachFromRow();
    cell.UpdateValue(4.0f);
    EXPECT_EQ(speeds(), (std::vector<float>{3.0f, 4.0f}));
    second.DetachFromRow();
    // Nobody follows the cell any more, so 5 reaches neither row.
    cell.UpdateValue(5.0f);
    EXPECT_EQ(speeds(), (std::vector<float>{3.0f, 4.0f}));
}

}  // namespace
}  // namespace brevok::Gameplays
