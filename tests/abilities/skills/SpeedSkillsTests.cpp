/*
 * Tests the skills that change a fighter's speed, both those decided once when it is spawned and
 * the slow that follows it in and out of building areas. Skills are given to owners before the
 * battle is played, because a start is what applies them. Fighters are then placed by hand and
 * moved by setting their position and running the areas phase, so distances and not elapsed time
 * decide the results. The last test runs full frames instead and counts allocations.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "abilities/skills/IncreaseSelfAttackSpeedBehaviour.h"
#include "abilities/skills/ReduceSelfDefenceSpeedBehaviour.h"
#include "abilities/skills/SkillSystem.h"
#include "abilities/skills/SlowDownInBuildingAreaBehaviour.h"
#include "abilities/support/AbilitiesBattle.h"
#include "app/types/EUpgradeType.h"
#include "battle/areas/BuildingAreasSystem.h"
#include "battle/commands/BattleCommands.h"
#include "battle/events/BuildingsEventsBus.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/stats/StatsController.h"
#include "support/AllocationCounter.h"

namespace brevok::Skills {
namespace {

using abilities_testing::Skill;
using app::ESkillType;
using app::PlayerType;

class SpeedSkillsTest : public ::testing::Test {
protected:
    template <class TBehaviour>
    TBehaviour& Behaviour(ESkillType type) {
        // The kind must have a behaviour, since the result is dereferenced at once. A behaviour of
        // another class makes the reference cast throw std::bad_cast, which fails the test.
        return dynamic_cast<TBehaviour&>(*_battle.Resolve<SkillSystem>().FindBehaviour(type));
    }
    // The fighter's speed over its owner's.
    float SpeedFactor(const Gameplays::Fighter& fighter) {
        auto& stats = _battle.Resolve<Gameplays::StatsController>();
        // Dividing by the owner's speed removes the base value, so 1 means that no impact rests on
        // this fighter itself.
        return stats.GetStat(fighter, app::EUpgradeType::Speed) / stats.GetStat(fighter.Owner(), app::EUpgradeType::Speed);
    }
    Gameplays::FightersSpawner& Spawner() { return _battle.Resolve<Gameplays::FightersSpawner>(); }
    // A fighter of owner standing at x, sent from source (none: a drop) to target far away.
    Gameplays::Fighter& Place(PlayerType owner, float x, int source, int target) {
        // The end of the path lies 1000 units away, so the fighter does not arrive during a test.
        // A negative source becomes a null pointer, which is how a drop is told from a send.
        const glm::vec2 path[] = {{x, 0.0f}, {x, 1000.0f}};
        return *Spawner()
                    .Spawn(owner, path[0], 0.0f, source < 0 ? nullptr : &_battle.At(source), &_battle.At(target),
                           path, 1)
                    .TheFighter;
    }
    // Puts the fighter at x and runs the battle's areas phase.
    void MoveTo(Gameplays::Fighter& fighter, float x) {
        fighter.SetPositionAndRotation({x, 0.0f}, 0.0f);
        // Stepping this one system raises the enter and leave events for the new position while
        // nothing else in the battle moves on.
        _battle.Resolve<Gameplays::BuildingAreasSystem>().Step();
    }

    abilities_testing::AbilitiesBattle _battle;
};

TEST_F(SpeedSkillsTest, TheSpawnSkillsJudgeWhereAFighterIsSentFrom) {
    struct Case {
        const char* Name;
        std::shared_ptr<const SkillConfig> Config;
        // Source and Target are indices from zero, so 0 stands for b1; a Source of -1 means a
        // drop.
        int Source;
        int Target;
        float Expected;
    };
    // The player holds b1 and b2; b3 is the second owner's, b4 neutral.
    const Case cases[] = {
        {"faster to an enemy", Skill<IncreaseSelfAttackSpeedSkillConfig>(1.5f), 0, 2, 1.5f},
        {"faster to neutral", Skill<IncreaseSelfAttackSpeedSkillConfig>(1.5f), 0, 3, 1.5f},
        {"not faster to its own", Skill<IncreaseSelfAttackSpeedSkillConfig>(1.5f), 0, 1, 1.0f},
        {"a drop is not faster", Skill<IncreaseSelfAttackSpeedSkillConfig>(1.5f), -1, 2, 1.0f},
        {"slower to its own", Skill<ReduceSelfDefenceSpeedSkillConfig>(0.5f), 0, 1, 0.5f},
        {"not slower to an enemy", Skill<ReduceSelfDefenceSpeedSkillConfig>(0.5f), 0, 2, 1.0f},
        {"a drop is not slower", Skill<ReduceSelfDefenceSpeedSkillConfig>(0.5f), -1, 1, 1.0f},
    };
    for (const Case& c : cases) {
        // A battle of its own for each case, so that no skill or impact carries over from the case
        // before.
        abilities_testing::AbilitiesBattle battle;
        // Must come before Play, whose start reads the skins and applies their skills.
        battle.Skins.SetSkills(PlayerType::Player, {c.Config});
        battle.Battle.Play({{PlayerType::Player, 50}, {PlayerType::Player, 50}, {PlayerType::Second, 50},
                            {PlayerType::Neutral, 50}});
        auto& stats = battle.Resolve<Gameplays::StatsController>();
        const glm::vec2 path[] = {{0.0f, 0.0f}, {0.0f, 1000.0f}};

        Gameplays::Fighter& fighter =
            *battle.Resolve<Gameplays::FightersSpawner>()
                 .Spawn(PlayerType::Player, path[0], 0.0f, c.Source < 0 ? nullptr : &battle.At(c.Source),
                        &battle.At(c.Target), path, 1)
                 .TheFighter;

        EXPECT_FLOAT_EQ(stats.GetStat(fighter, app::EUpgradeType::Speed),
                        c.Expected * stats.GetStat(PlayerType::Player, app::EUpgradeType::Speed))
            << c.Name;
    }
}

TEST_F(SpeedSkillsTest, AFighterKeepsItsSpawnImpactUntilItLeavesPlayOrTheSkillGoes) {
    _battle.Skins.SetSkills(PlayerType::Player, {Skill<IncreaseSelfAttackSpeedSkillConfig>(1.5f)});
    _battle.Battle.Play({{PlayerType::Player, 50}, {PlayerType::Second, 50}});
    // Kept to inspect the behaviour's own list next to the speeds: a stale entry there would not
    // always show in a speed.
    auto& increase = Behaviour<IncreaseSelfAttackSpeedBehaviour>(ESkillType::SpeedUpMoveToEnemy);
    Gameplays::Fighter& first = Place(PlayerType::Player, 0.0f, 0, 1);
    Gameplays::Fighter& kept = Place(PlayerType::Player, 0.0f, 0, 1);
    // The target changing hands on the way changes nothing.
    _battle.At(1).ChangeOwnerByOccupy(PlayerType::Player);
    EXPECT_FLOAT_EQ(SpeedFactor(kept), 1.5f);
    EXPECT_EQ(increase.GetDebugSkillInfo(PlayerType::Player).size(), 2u);

    // Leaving play has to drop the entry at once, because the pool hands the same object out
    // again.
    Spawner().DespawnFighter(first);
    // The slot comes back for a fighter sent to the owner's own building now.
    Gameplays::Fighter& again = Place(PlayerType::Player, 0.0f, 0, 1);
    // The checks below mean something only if the object was reused; they look for an impact left
    // over from its former life.
    ASSERT_EQ(&again, &first);
    EXPECT_FALSE(increase.IsImpacted(again));
    EXPECT_FLOAT_EQ(SpeedFactor(again), 1.0f);
    EXPECT_EQ(increase.GetDebugSkillInfo(PlayerType::Player).size(), 1u);
    // One fighter is still impacted here, so the stop has to undo a live impact and empty the
    // list.
    _battle.Stop();

    EXPECT_FLOAT_EQ(SpeedFactor(kept), 1.0f);
    EXPECT_TRUE(increase.GetDebugSkillInfo(PlayerType::Player).empty());
}

// Areas of radius 0.5 a unit apart: b1 the player's, b2 and b3 the second owner's (slow 0.5), b4 the
// third's (slow 0.8); fighters of radius 0.2 touch an area up to 0.7 from its centre.
class AreaSlowTest : public SpeedSkillsTest {
protected:
    // Runs after the base fixture is built and before the test body, so the battle is already
    // playing with both slows applied. The last argument of Play sets the distance between
    // buildings, which puts the centres at x = 0, 1, 2 and 3.
    AreaSlowTest() {
        _battle.Skins.SetSkills(PlayerType::Second, {Skill<SlowDownInBuildingAreaSkillConfig>(0.5f)});
        _battle.Skins.SetSkills(PlayerType::Third, {Skill<SlowDownInBuildingAreaSkillConfig>(0.8f)});
        _battle.Battle.Play({{PlayerType::Player, 50},
                             {PlayerType::Second, 50},
                             {PlayerType::Second, 50},
                             {PlayerType::Third, 50}},
                            1.0f);
    }
    SlowDownInBuildingAreaBehaviour& Slow() {
        return Behaviour<SlowDownInBuildingAreaBehaviour>(ESkillType::SlowDownEnemyMoveToCapture);
    }
};

TEST_F(AreaSlowTest, TwoAreasOfOneOwnerSlowOnceUntilBothAreLeftAndOwnAreasNever) {
    // Both fighters start at x = 10, outside all areas, so the first move of each is a real entry.
    Gameplays::Fighter& enemy = Place(PlayerType::Player, 10.0f, 0, 1);
    Gameplays::Fighter& own = Place(PlayerType::Second, 10.0f, 1, 0);
    struct Case {
        float X;
        int Count;
        float Factor;
    };
    // The order matters, as each step starts from the position before it. At 1.5 both b2 and b3
    // are 0.5 away, so the count is 2 but the factor stays 0.5 and not 0.25. At 2.2 only b3 is
    // near, b4 being 0.8 away. At 1.0 it is b2 alone, and at -0.8 even b1 is out of reach.
    const Case cases[] = {{1.5f, 2, 0.5f}, {2.2f, 1, 0.5f}, {1.5f, 2, 0.5f}, {1.0f, 1, 0.5f}, {-0.8f, 0, 1.0f}};
    for (const Case& c : cases) {
        // Moved before the other fighter, so the single areas step inside MoveTo handles both.
        own.SetPositionAndRotation({c.X, 0.0f}, 0.0f);
        MoveTo(enemy, c.X);

        EXPECT_EQ(Slow().AreasCount(PlayerType::Second, enemy), c.Count) << c.X;
        EXPECT_FLOAT_EQ(SpeedFactor(enemy), c.Factor) << c.X;
        EXPECT_FLOAT_EQ(SpeedFactor(own), 1.0f) << c.X;
    }
}

TEST_F(AreaSlowTest, TwoOwnersAreasCompoundUntilTheSkillsAreCleared) {
    Gameplays::Fighter& enemy = Place(PlayerType::Player, 10.0f, 0, 1);

    // At 2.5 the fighter is 0.5 from b3 and from b4. The slows of different owners multiply: 0.5 x
    // 0.8 = 0.4.
    MoveTo(enemy, 2.5f);
    EXPECT_FLOAT_EQ(SpeedFactor(enemy), 0.4f);
    // The fighter has not moved, so no leave event comes; the clearing itself has to give back the
    // speed and reset the counts.
    _battle.Stop();

    EXPECT_FLOAT_EQ(SpeedFactor(enemy), 1.0f);
    EXPECT_EQ(Slow().AreasCount(PlayerType::Second, enemy), 0);
}

TEST_F(AreaSlowTest, ASlowedFighterLeavingPlayLosesItsImpactAndCounts) {
    Gameplays::Fighter& enemy = Place(PlayerType::Player, 10.0f, 0, 1);
    MoveTo(enemy, 2.5f);
    // Its area changes hands while the fighter is inside: the leave is the new owner's, so the old
    // owner's slow stays.
    _battle.At(2).ChangeOwnerByOccupy(PlayerType::Neutral);
    // At 3.3 the fighter is 1.3 from b3 and 0.3 from b4. It has left the first area and is still
    // in the second, yet the factor remains 0.5 x 0.8.
    MoveTo(enemy, 3.3f);
    EXPECT_FLOAT_EQ(SpeedFactor(enemy), 0.4f);

    // Despawning has to clear what no leave event did, the old owner's count included, or the
    // reused object would start out slowed.
    Spawner().DespawnFighter(enemy);
    Gameplays::Fighter& again = Place(PlayerType::Player, 10.0f, 0, 1);
    ASSERT_EQ(&again, &enemy);

    EXPECT_FLOAT_EQ(SpeedFactor(again), 1.0f);
    EXPECT_EQ(Slow().AreasCount(PlayerType::Second, again), 0);
    EXPECT_EQ(Slow().AreasCount(PlayerType::Third, again), 0);
    // Over b4 and a full unit from b3, so the third owner's 0.8 applies alone. A result of 0.4
    // would mean that the second owner's slow had survived the reuse.
    MoveTo(again, 3.0f);
    EXPECT_FLOAT_EQ(SpeedFactor(again), 0.8f);
}

TEST(SpeedSkillsAllocationTest, SteadyFramesWithSendsKillsAndAreaEventsUnderEverySpeedSkillDoNotAllocate) {
    if (!testing_support::AllocationCounter::Supported()) {
        GTEST_SKIP() << "allocation hooks need a sanitizer build";
    }
    abilities_testing::AbilitiesBattle battle;
    battle.RecordLooks = false;
    battle.Skins.SetSkills(PlayerType::Player, {Skill<IncreaseSelfAttackSpeedSkillConfig>(1.5f),
                                                Skill<ReduceSelfDefenceSpeedSkillConfig>(0.8f),
                                                Skill<SlowDownInBuildingAreaSkillConfig>(0.5f)});
    battle.Skins.SetSkills(PlayerType::Second, {Skill<SlowDownInBuildingAreaSkillConfig>(0.7f),
                                                Skill<IncreaseSelfAttackSpeedSkillConfig>(1.2f)});
    battle.Battle.Play({{PlayerType::Player, 100, 8.0f, 300},
                        {PlayerType::Second, 100, 8.0f, 300},
                        {PlayerType::Neutral, 30, 0.0f, 300},
                        {PlayerType::Player, 100, 8.0f, 300},
                        {PlayerType::Second, 100, 8.0f, 300}},
                       4.0f);
    // Room for the fighters is made up front, so that growth of the pool does not show up as
    // allocations later.
    battle.Resolve<Gameplays::FightersSpawner>().Reserve(1024);
    int entered = 0;
    int left = 0;
    auto& bus = battle.Resolve<Gameplays::BuildingsEventsBus>();
    // Declared after the battle and the counters, so it is destroyed first and the handlers are
    // gone before the things they refer to.
    platform::SubscriptionBag subscriptions;
    subscriptions.Add(bus.BuildingAreaInvaded, [&entered](Gameplays::Building&, Gameplays::Fighter&) { ++entered; });
    subscriptions.Add(bus.BuildingAreaLeave, [&left](Gameplays::Building&, Gameplays::Fighter&) { ++left; });
    // The pairs are source and target indices. They cover sends between enemies both ways, one to
    // the player's own building, which brings in the defence slow, and one from the second owner
    // to the neutral building.
    const auto play = [&](int frames) { battle.PlaySending(frames, 120, {{0, 1}, {1, 0}, {0, 3}, {4, 2}}); };
    // Long enough for fighters to cross areas, meet and land, for the neutral building to fall and
    // for every pool (fighters, groups, the collision grid) to reach its size.
    play(2400);
    // Reset after the warm-up, so the counts at the end prove that area events happened within the
    // measured 600 frames.
    entered = 0;
    left = 0;

    const std::size_t allocations = testing_support::CountAllocations([&] { play(600); });

    // Zero allocations would be easy in an idle battle, so the checks after this one require
    // entries, leaves and fighters still in play.
    EXPECT_EQ(allocations, 0u);
    EXPECT_GT(entered, 0);
    EXPECT_GT(left, 0);
    EXPECT_GT(battle.Resolve<Gameplays::FightersSpawner>().ActiveFightersCount(), 0);
}

}  // namespace
}  // namespace brevok::Skills
