/*
 * Drives the stats controller inside a started battle context, with impacts on an owner, on all
 * owners at once or on a single fighter, and with timed effects that hold an impact until an end
 * time. Results are read from cached cells, which follow changes, and from GetStat, which computes
 * the current value. Handles, ids and removal by value must each undo exactly their own impact and
 * bring the stat back to its base. Step takes the current battle time, ends the effects that are
 * due and, in the refresh-in-step mode, writes the changed cells.
 */
#include "battle/stats/StatsController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/types/PlayerTypeExtensions.h"
#include "battle/stats/CachedStat.h"
#include "battle/support/BattleTestContext.h"
#include "support/AllocationCounter.h"
#include "support/LogCapture.h"

namespace brevok::Gameplays {
namespace {

using app::EUpgradeType;
using app::PlayerType;

class StatsControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the context starts, so the Player's speed is 10 from the beginning. Owners
        // without a value here, such as Neutral, read 1.
        _context.Meta.Set(PlayerType::Player, EUpgradeType::Speed, 10.0f);
        _context.Start();
    }

    StatsController& Stats() { return _context.Resolve<StatsController>(); }
    // A Player fighter in play (not pooled by a spawner).
    static void Spawn(Fighter& fighter) {
        const glm::vec2 path[] = {{0.0f, 0.0f}};
        // The fighter belongs to the Player, so its own speed starts from the owner's 10 and its
        // impacts come on top.
        fighter.Initialize(PlayerType::Player, 1, nullptr, path, nullptr);
    }

    battle_testing::BattleTestContext _context;
};

// This number is just the key by which a timed effect is found; what the effect does to the stat
// comes from the impact passed with it.
constexpr int FREEZE = 140;
// A cumulative x0 brings the whole stat to 0 whatever else is applied, so a cell shows at once
// whether this impact is live.
const StatImpact HALT{EUpgradeType::Speed, EOperationType::MULTIPLY_CUMULATIVE, 0.0f};

TEST_F(StatsControllerTest, ImpactsCombineTheSameInAnyOrder) {
    const std::vector<StatImpact> impacts{{EUpgradeType::Speed, EOperationType::SUM, 2.0f},
                                          {EUpgradeType::Speed, EOperationType::MULTIPLY_BASE, 1.5f},
                                          {EUpgradeType::Speed, EOperationType::MULTIPLY_CUMULATIVE, 0.5f}};
    // next_permutation visits all six orders only from a sorted start, and returns false when it
    // wraps around.
    std::array<int, 3> order{0, 1, 2};
    // The reference is taken once and read in every pass, so the cell has to be updated in place.
    CachedStat& cell = Stats().GetCachedStat(PlayerType::Player, EUpgradeType::Speed);
    do {
        for (int index : order) {
            Stats().AddImpact(PlayerType::Player, impacts[static_cast<std::size_t>(index)]);
        }

        // (10 * 1.5 + 2) * 0.5 = 8.5 in each order; the cell and the computed stat must agree.
        EXPECT_FLOAT_EQ(cell.Value(), 8.5f);
        EXPECT_FLOAT_EQ(Stats().GetStat(PlayerType::Player, EUpgradeType::Speed), 8.5f);

        for (int index : order) {
            Stats().RemoveImpact(PlayerType::Player, impacts[static_cast<std::size_t>(index)]);
        }
        EXPECT_EQ(cell.Value(), 10.0f);
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(StatsControllerTest, NoResidueAfterTheLastRemovalEvenOfAZeroMultiplier) {
    const StatImpact zero{EUpgradeType::Speed, EOperationType::MULTIPLY_CUMULATIVE, 0.0f};
    const StatImpact tenth{EUpgradeType::Speed, EOperationType::SUM, 0.1f};
    const StatImpact third{EUpgradeType::Speed, EOperationType::MULTIPLY_BASE, 1.0f / 3.0f};

    Stats().AddImpact(PlayerType::Player, zero);
    EXPECT_EQ(Stats().GetStat(PlayerType::Player, EUpgradeType::Speed), 0.0f);
    for (int i = 0; i < 7; ++i) {
        Stats().AddImpact(PlayerType::Player, tenth);
        Stats().AddImpact(PlayerType::Player, third);
    }
    // The x0 goes first, while fourteen other impacts are live. Undoing it by division would give
    // NaN, and undoing seven tenths and seven thirds one by one would leave rounding errors, so
    // the exact 10 below requires a stat worked out from the remaining impacts.
    Stats().RemoveImpact(PlayerType::Player, zero);
    for (int i = 0; i < 7; ++i) {
        Stats().RemoveImpact(PlayerType::Player, third);
        Stats().RemoveImpact(PlayerType::Player, tenth);
    }
    const float value = Stats().GetStat(PlayerType::Player, EUpgradeType::Speed);

    EXPECT_FALSE(std::isnan(value));
    EXPECT_EQ(value, 10.0f);
    // A fresh impact must act on a clean base: any hidden remainder would show up in this exact
    // sum.
    Stats().AddImpact(PlayerType::Player, tenth);
    EXPECT_EQ(Stats().GetStat(PlayerType::Player, EUpgradeType::Speed), 10.0f + 0.1f);
}

TEST_F(StatsControllerTest, AnEqualImpactCountsTwiceAndAThirdRemovalWarns) {
    testing_support::LogCapture log;
    const StatImpact boost{EUpgradeType::Speed, EOperationType::MULTIPLY_BASE, 1.5f};

    Stats().AddImpact(PlayerType::Player, boost);
    Stats().AddImpact(PlayerType::Player, boost);
    // Equal impacts are not merged: 10 * 1.5 * 1.5 = 22.5, and each removal takes away one of
    // them, giving 15 and then 10.
    EXPECT_FLOAT_EQ(Stats().GetStat(PlayerType::Player, EUpgradeType::Speed), 22.5f);
    Stats().RemoveImpact(PlayerType::Player, boost);
    EXPECT_FLOAT_EQ(Stats().GetStat(PlayerType::Player, EUpgradeType::Speed), 15.0f);
    Stats().RemoveImpact(PlayerType::Player, boost);
    // Nothing equal is left by now, so the stat stays at 10 and the call logs the single warning
    // expected below.
    Stats().RemoveImpact(PlayerType::Player, boost);

    EXPECT_EQ(Stats().GetStat(PlayerType::Player, EUpgradeType::Speed), 10.0f);
    EXPECT_EQ(log.Warnings(),
              std::vector<std::string>{
                  "StatsController->RemoveImpact: Failed to remove impact from playerType: Player"});
}

TEST_F(StatsControllerTest, AHandleRemovesOnceAndSilently) {
    testing_support::LogCapture log;
    // A common impact reaches every owner, so Neutral's speed goes from 1 to 6. The handle takes
    // it back from all of them.
    StatImpactHandle handle = Stats().ApplyCommonImpact({EUpgradeType::Speed, EOperationType::SUM, 5.0f});
    EXPECT_EQ(Stats().GetCachedStat(PlayerType::Neutral, EUpgradeType::Speed).Value(), 6.0f);

    handle.Dispose();
    // Unlike a removal by value that finds nothing, disposing twice is allowed and logs no
    // warning.
    handle.Dispose();

    EXPECT_TRUE(handle.IsDisposed());
    EXPECT_EQ(Stats().GetCachedStat(PlayerType::Neutral, EUpgradeType::Speed).Value(), 1.0f);
    EXPECT_EQ(Stats().GetCachedStat(PlayerType::Player, EUpgradeType::Speed).Value(), 10.0f);
    EXPECT_TRUE(log.Warnings().empty());
}

// A common impact's handle removes what a removal by value left of it: every owner ends as it began,
// also when the owner had an equal plain impact too (one of the two went by value, the other with
// the handle).
TEST_F(StatsControllerTest, ACommonImpactsHandleRemovesWhatRemovingByValueLeft) {
    testing_support::LogCapture log;
    const StatImpact boost{EUpgradeType::Speed, EOperationType::SUM, 5.0f};
    // Reads the speed of all owners in a fixed order, so one comparison shows a change to any of
    // them.
    auto speeds = [&] {
        std::vector<float> values;
        for (PlayerType owner : app::PlayerTypeExtensions::ALL_PLAYERS) {
            values.push_back(Stats().GetCachedStat(owner, EUpgradeType::Speed).Value());
        }
        return values;
    };
    const std::vector<float> before = speeds();
    for (PlayerType removed : {PlayerType::Neutral, PlayerType::Player, PlayerType::Eighth}) {
        for (bool plainToo : {false, true}) {
            StatImpactHandle handle = Stats().ApplyCommonImpact(boost);
            if (plainToo) {
                Stats().AddImpact(removed, boost);
            }

            // For the Player with a plain impact too, the speed goes 10, 15, 20, then 15 here and
            // 10 after the dispose. Without it, this call already gives 10 and the handle must not
            // subtract again, while the other owners still wait for the handle.
            Stats().RemoveImpact(removed, boost);
            handle.Dispose();

            EXPECT_EQ(speeds(), before) << static_cast<int>(removed) << " " << plainToo;
        }
    }
    EXPECT_TRUE(log.Warnings().empty());
}

TEST_F(StatsControllerTest, AnUnknownOperationIsRefused) {
    EXPECT_THROW(
        Stats().AddImpact(PlayerType::Player, {EUpgradeType::Speed, static_cast<EOperationType>(30), 1.0f}),
        std::out_of_range);
}

TEST_F(StatsControllerTest, ATargetImpactActsOnThatFighterOnlyAndGoesWithIt) {
    Fighter first(0.2f);
    Fighter second(0.2f);
    const glm::vec2 path[] = {{0.0f, 0.0f}};
    first.Initialize(PlayerType::Player, 1, nullptr, path, nullptr);
    second.Initialize(PlayerType::Player, 1, nullptr, path, nullptr);
    // Fetched before the impact is added, so the 5 below also proves that the change reaches an
    // existing cell.
    CachedStat& cell = Stats().GetCachedStat(first, EUpgradeType::Speed);

    Stats().AddTargetImpact(first, {EUpgradeType::Speed, EOperationType::MULTIPLY_CUMULATIVE, 0.5f});

    EXPECT_EQ(cell.Value(), 5.0f);
    // Same owner and same base, but the impact is tied to the other fighter, so this one keeps 10.
    EXPECT_EQ(Stats().GetStat(second, EUpgradeType::Speed), 10.0f);
    // Going back to the pool ends the fighter's impacts. After it is set up again the halving must
    // be gone, and the cell is fetched anew for the new life.
    first.OnReturnedToPool();
    first.OnTakenFromPool();
    first.Initialize(PlayerType::Player, 1, nullptr, path, nullptr);
    EXPECT_EQ(Stats().GetCachedStat(first, EUpgradeType::Speed).Value(), 10.0f);
}

TEST_F(StatsControllerTest, APlayerUpgradeRefreshesOwnerAndTargetCellsBeforeTheGeneralEvent) {
    Fighter fighter(0.2f);
    const glm::vec2 path[] = {{0.0f, 0.0f}};
    fighter.Initialize(PlayerType::Player, 1, nullptr, path, nullptr);
    CachedStat& targetCell = Stats().GetCachedStat(fighter, EUpgradeType::Speed);
    std::vector<std::string> events;
    Stats().MetaStatUpdated.Subscribe(
        [&](EUpgradeType kind) { events.push_back("stat " + std::to_string(int(kind))); });
    Stats().MetaStatsUpdated.Subscribe([&] { events.push_back("stats"); });
    // Changes just the source value; the Upgraded event below is what makes the controller read it
    // again.
    _context.Meta.Set(PlayerType::Player, EUpgradeType::Speed, 12.0f);

    _context.Upgrades.Upgraded.Invoke(EUpgradeType::Speed);

    EXPECT_EQ(Stats().GetCachedStat(PlayerType::Player, EUpgradeType::Speed).Value(), 12.0f);
    // The upgrade belongs to the owner, yet the fighter's cell must follow, because its stat is
    // built on the owner's.
    EXPECT_EQ(targetCell.Value(), 12.0f);
    // The event for the kind comes first and the general one after it, each once; 14 is the number
    // of Speed in the enum.
    EXPECT_EQ(events, (std::vector<std::string>{"stat 14", "stats"}));
}

TEST_F(StatsControllerTest, AHandleOfAClearedTargetRemovesNothingFromTheSlotsNextTarget) {
    Fighter first(0.2f);
    Fighter second(0.2f);
    Spawn(first);
    StatImpactHandle handle = Stats().ApplyTargetImpact(first, HALT);
    // Ends the first fighter's life while the handle is still open, so the second can take over
    // its slot.
    first.OnReturnedToPool();
    Spawn(second);
    CachedStat& cell = Stats().GetCachedStat(second, EUpgradeType::Speed);
    Stats().AddTargetImpact(second, {EUpgradeType::Speed, EOperationType::SUM, 1.0f});

    // The handle now refers to an impact that is already gone. It must still become disposed, but
    // leave the second fighter's 10 + 1 alone; a surviving x0 would have shown as 0.
    handle.Dispose();

    EXPECT_TRUE(handle.IsDisposed());
    EXPECT_EQ(cell.Value(), 11.0f);
}

TEST_F(StatsControllerTest, ATimedEffectHoldsItsImpactUntilTheStepAtItsEndTime) {
    std::vector<int> ended;
    Stats().TimedEffectEnded.Subscribe([&](const TimedEffect& effect) { ended.push_back(effect.Kind); });
    CachedStat& cell = Stats().GetCachedStat(PlayerType::Player, EUpgradeType::Speed);
    // The arguments after the kind are the magnitude, which is stored for readers, and the end
    // time, which is compared with the time given to Step.
    Stats().ApplyTimedEffect(PlayerType::Player, FREEZE, 3.0f, 1.0, HALT);

    Stats().Step(0.98);
    // At 0.98 the effect is still live. The assertion also guards the pointer read on the next
    // line.
    ASSERT_NE(Stats().FindTimedEffect(PlayerType::Player, FREEZE), nullptr);
    EXPECT_EQ(Stats().FindTimedEffect(PlayerType::Player, FREEZE)->Magnitude, 3.0f);
    EXPECT_EQ(Stats().FindTimedEffect(PlayerType::Second, FREEZE), nullptr);
    EXPECT_EQ(cell.Value(), 0.0f);
    // The end time itself counts as over: a step at exactly 1.0 removes the impact, forgets the
    // effect and reports it once.
    Stats().Step(1.0);

    EXPECT_EQ(cell.Value(), 10.0f);
    EXPECT_EQ(Stats().FindTimedEffect(PlayerType::Player, FREEZE), nullptr);
    EXPECT_EQ(ended, std::vector<int>{FREEZE});
}

TEST_F(StatsControllerTest, RemovingATimedEffectEndsItOnceAndAStaleIdWarns) {
    testing_support::LogCapture log;
    Fighter fighter(0.2f);
    Spawn(fighter);
    CachedStat& cell = Stats().GetCachedStat(fighter, EUpgradeType::Speed);
    const TimedEffectId id = Stats().ApplyTimedEffect(fighter, FREEZE, 1.0f, 5.0, HALT);
    EXPECT_EQ(cell.Value(), 0.0f);

    EXPECT_TRUE(Stats().RemoveTimedEffect(id));
    // The id is stale after the first removal, so this returns false and logs a warning naming the
    // slot. Handles of impacts stay silent in the same situation.
    EXPECT_FALSE(Stats().RemoveTimedEffect(id));

    EXPECT_EQ(cell.Value(), 10.0f);
    EXPECT_EQ(log.Warnings(),
              std::vector<std::string>{"StatsController->RemoveTimedEffect: No live timed effect in slot " +
                                       std::to_string(id.Index)});
}

TEST_F(StatsControllerTest, AClearedTargetTakesItsTimedEffectsWithIt) {
    Fighter fighter(0.2f);
    Spawn(fighter);
    // No step is made in this test, so the end time of 5.0 is never reached and only the return to
    // the pool can end the effect.
    Stats().ApplyTimedEffect(fighter, FREEZE, 1.0f, 5.0, HALT);
    ASSERT_NE(Stats().FindTimedEffect(fighter, FREEZE), nullptr);

    fighter.OnReturnedToPool();
    fighter.OnTakenFromPool();
    Spawn(fighter);

    EXPECT_EQ(Stats().FindTimedEffect(fighter, FREEZE), nullptr);
    EXPECT_EQ(Stats().TimedEffectsCount(), 0u);
    EXPECT_EQ(Stats().GetCachedStat(fighter, EUpgradeType::Speed).Value(), 10.0f);
}

TEST_F(StatsControllerTest, InStepRefreshWritesEachChangedCellOnceAtTheStep) {
    Fighter fighter(0.2f);
    Spawn(fighter);
    CachedStat& owner = Stats().GetCachedStat(PlayerType::Player, EUpgradeType::Speed);
    CachedStat& target = Stats().GetCachedStat(fighter, EUpgradeType::Speed);
    int ownerUpdates = 0;
    int targetUpdates = 0;
    owner.ValueUpdated.Subscribe([&](float) { ++ownerUpdates; });
    target.ValueUpdated.Subscribe([&](float) { ++targetUpdates; });
    // From here on, changes are queued and the cells keep their old values until Step.
    Stats().SetRefreshInStep(true);

    StatImpactHandle boost =
        Stats().ApplyImpact(PlayerType::Player, {EUpgradeType::Speed, EOperationType::SUM, 2.0f});
    Stats().AddTargetImpact(fighter, {EUpgradeType::Speed, EOperationType::MULTIPLY_CUMULATIVE, 0.5f});
    StatImpactHandle halt = Stats().ApplyTargetImpact(fighter, HALT);
    // Applied and undone between two steps, so the fighter's cell never shows the 0.
    halt.Dispose();
    EXPECT_EQ(owner.Value(), 10.0f);
    // GetStat does not wait for the step: (10 + 2) * 0.5 = 6 already, while the owner's cell still
    // reads 10.
    EXPECT_EQ(Stats().GetStat(fighter, EUpgradeType::Speed), 6.0f);
    // No timed effect exists here, so the time given does not matter and the step just writes the
    // queued changes.
    Stats().Step(0.0);

    EXPECT_EQ(owner.Value(), 12.0f);
    EXPECT_EQ(target.Value(), 6.0f);
    EXPECT_EQ(ownerUpdates, 1);
    // The owner's change reaches the fighter's cell too; then the fighter's own stat once.
    EXPECT_EQ(targetUpdates, 2);
}

TEST_F(StatsControllerTest, ApplyingAndRemovingImpactsAndTimedEffectsAllocateNothing) {
    // Without the hooks nothing is counted, and a count of zero would prove nothing.
    if (!testing_support::AllocationCounter::Supported()) {
        GTEST_SKIP() << "needs the sanitizers' allocation hooks";
    }
    std::vector<std::unique_ptr<Fighter>> fighters;
    // Fighters and their cells are made before any counting, because creating them may allocate.
    for (int i = 0; i < 64; ++i) {
        fighters.push_back(std::make_unique<Fighter>(0.2f));
        Spawn(*fighters.back());
        (void)Stats().GetCachedStat(*fighters.back(), EUpgradeType::Speed);
    }
    const StatImpact boost{EUpgradeType::Speed, EOperationType::MULTIPLY_BASE, 1.5f};
    // One round touches each way of adding and removing, and leaves nothing live, so rounds can
    // repeat without growing. The 64 freezes end at now and are all finished by the Step at the
    // end.
    auto round = [&](double now) {
        for (auto& fighter : fighters) {
            StatImpactHandle handle = Stats().ApplyTargetImpact(*fighter, boost);
            Stats().ApplyTimedEffect(*fighter, FREEZE, 1.0f, now, HALT);
            handle.Dispose();
        }
        StatImpactHandle common = Stats().ApplyCommonImpact(boost);
        Stats().AddImpact(PlayerType::Second, boost);
        Stats().RemoveImpact(PlayerType::Second, boost);
        // Its end lies one second past the round's Step, so it is the removal by id that ends it.
        const TimedEffectId owned =
            Stats().ApplyTimedEffect(PlayerType::Player, FREEZE, 1.0f, now + 1.0, boost);
        Stats().RemoveTimedEffect(owned);
        common.Dispose();
        Stats().Step(now);
    };
    for (bool inStep : {false, true}) {
        Stats().SetRefreshInStep(inStep);
        // An uncounted round in each mode lets the containers reach the size they need; the twenty
        // counted rounds must then manage without allocating.
        round(0.0);
        testing_support::AllocationCounter counter;

        counter.Start();
        for (int step = 1; step <= 20; ++step) {
            round(step * 0.02);
        }

        EXPECT_EQ(counter.Stop(), 0u) << (inStep ? "in step" : "at once");
        EXPECT_EQ(Stats().TimedEffectsCount(), 0u);
        // The rounds must also cancel out: with no impact or effect left, the speed is exactly the
        // base again.
        EXPECT_EQ(Stats().GetCachedStat(*fighters.front(), EUpgradeType::Speed).Value(), 10.0f);
    }
}

}  // namespace
}  // namespace brevok::Gameplays
