/*
 * Checks a poison that locks the production of enemy buildings and takes units from them in ticks,
 * at a rate of the config's first stat times the owner's Spawn value. The tests read three things:
 * the population, the number of production locks and the look. They cover zero rates, two poisons
 * at once, a berserker beside the poison, owner changes and early endings. The last two tests use
 * the process and its tick interval without the skill around them.
 */
#include "abilities/leader/LeaderPoisonBehaviour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "abilities/leader/LeaderPoisonProcess.h"
#include "abilities/skills/SkillSystem.h"
#include "abilities/support/AbilitiesBattle.h"
#include "abilities/support/BuildingEffectLooks.h"
#include "battle/buildings/EBuildingEffectType.h"
#include "battle/data/BattleState.h"
#include "battle/data/BattleStepEvents.h"
#include "battle/forces/ForcesBalance.h"
#include "battle/occupation/BuildingOccupyService.h"
#include "battle/population/Population.h"

namespace brevok::Abilities {
namespace {

using abilities_testing::Ability;
using app::ESkillType;
using app::PlayerType;

// Buildings that grow by their owner's Spawn stat, one unit a second.
constexpr float Produced = -1.0f;

// The lock is a count and not a flag, read from the battle state by the building's index, so
// several poisons can hold one building and each must release its own.
int Locks(const Gameplays::Building& building) {
    return building.State().PopulationAt(building.Index()).ProductionLockCount;
}

// The constructor starts no battle, because rate and duration differ between tests: each test must
// call Play before it requests anything.
class LeaderPoisonBehaviourTest : public ::testing::Test {
protected:
    // The player poisons for duration seconds at stat1 x its Spawn value; a 20 s cooldown after.
    void Play(float stat1, float spawnValue, float duration = 4.0f) {
        _battle.Skins.SetAbility(PlayerType::Player,
                                 Ability<LeaderPoisonSkillConfig>(stat1, duration, 20.0f));
        _battle.Upgrades.Set(PlayerType::Player, app::EUpgradeType::Spawn, spawnValue);
        _battle.Battle.Play({{PlayerType::Player, 20, Produced},
                             {PlayerType::Second, 20, Produced},
                             {PlayerType::Neutral, 20, Produced},
                             {PlayerType::Third, 20, Produced},
                             {PlayerType::Second, 20, Produced}});
    }
    int Population(int building) { return _battle.At(building).CurrentPopulation(); }
    Skills::ISkillBehaviour& Skill(ESkillType type) {
        return *_battle.Resolve<Skills::SkillSystem>().FindBehaviour(type);
    }
    LeaderPoisonBehaviour& Behaviour() {
        return dynamic_cast<LeaderPoisonBehaviour&>(Skill(ESkillType::LeaderPoison));
    }
    bool Poisoned(int building) { return _looks.Shown(_battle.At(building)); }

    abilities_testing::AbilitiesBattle _battle;
    abilities_testing::BuildingEffectLooks _looks{_battle.Resolve<Gameplays::BattleStepEvents>(),
                                                  Gameplays::EBuildingEffectType::LEADER_POISON};
};

TEST_F(LeaderPoisonBehaviourTest, AKillRateOfFourTakesAUnitEveryQuarterSecondAndStopsProductionUntilItEnds) {
    // Past a whole tick, so the last tick and the end do not meet.
    Play(2.0f, 2.0f, 4.1f);
    // 2 x 2 = 4 units a second, which is one unit every 0.25 s.
    EXPECT_EQ(Behaviour().KillRate(PlayerType::Player), 4.0f);

    _battle.Request(PlayerType::Player, ESkillType::LeaderPoison);
    for (int building : {1, 3, 4}) {
        EXPECT_EQ(Locks(_battle.At(building)), 1) << building;
        EXPECT_TRUE(Poisoned(building)) << building;
    }
    EXPECT_EQ(Locks(_battle.At(0)), 0);
    EXPECT_EQ(Locks(_battle.At(2)), 0);
    const std::vector<std::string> sounds = _battle.TakeSounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "ability_poison"), sounds.end());
    _battle.StepSeconds(0.2);
    // At 0.2 s the first tick is still to come, so the poison does not hit at the moment it
    // starts.
    EXPECT_EQ(Population(1), 20);
    _battle.StepSeconds(0.9);

    // Four ticks by 1.1 s; the owner's and the neutral buildings lose nothing.
    for (int building : {1, 3, 4}) {
        EXPECT_EQ(Population(building), 16) << building;
    }
    EXPECT_GT(Population(0), 20);
    EXPECT_GE(Population(2), 20);
    // The clock reaches 0.2 + 0.9 + 3.1 = 4.2 s, past the 4.1 s run. Its 16 ticks, the last at 4.0
    // s, leave 20 - 16 = 4, and production has had only 0.1 s to resume.
    _battle.StepSeconds(3.1);
    EXPECT_EQ(Population(1), 4);
    EXPECT_EQ(Locks(_battle.At(1)), 0);
    EXPECT_FALSE(Poisoned(1));
    _battle.StepSeconds(2.0);
    EXPECT_GT(Population(1), 4);
}

TEST(LeaderPoisonRateTest, ARateOfZeroLocksProductionButDealsNoDamage) {
    struct Case {
        const char* name;
        float stat1;
        float spawnValue;
    };
    // The rate is a product, so either factor at zero is enough to make it zero.
    const Case cases[] = {{"no stat", 0.0f, 2.0f}, {"no Spawn value", 2.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        abilities_testing::AbilitiesBattle battle;
        battle.Skins.SetAbility(PlayerType::Player, Ability<LeaderPoisonSkillConfig>(c.stat1, 4.0f));
        battle.Upgrades.Set(PlayerType::Player, app::EUpgradeType::Spawn, c.spawnValue);
        battle.Battle.Play({{PlayerType::Player, 20, Produced}, {PlayerType::Second, 20, Produced}});
        battle.Request(PlayerType::Player, ESkillType::LeaderPoison);

        battle.StepSeconds(3.0);

        // Exactly 20 needs both halves: no damage from the poison and no growth under the lock,
        // while the owner's own building grows.
        EXPECT_EQ(battle.At(1).CurrentPopulation(), 20);
        EXPECT_EQ(Locks(battle.At(1)), 1);
        EXPECT_GT(battle.At(0).CurrentPopulation(), 20);
    }
}

TEST(LeaderPoisonLocksTest, TwoOwnersPoisoningOneBuildingHoldTwoLocksUntilBothEnd) {
    abilities_testing::AbilitiesBattle battle;
    // No damage (Spawn values of 0): only the locks show. The player's runs 2 s, the second's 4 s.
    battle.Skins.SetAbility(PlayerType::Player, Ability<LeaderPoisonSkillConfig>(1.0f, 2.0f));
    battle.Skins.SetAbility(PlayerType::Second, Ability<LeaderPoisonSkillConfig>(1.0f, 4.0f));
    battle.Upgrades.Set(PlayerType::Player, app::EUpgradeType::Spawn, 0.0f);
    battle.Upgrades.Set(PlayerType::Second, app::EUpgradeType::Spawn, 0.0f);
    battle.Battle.Play({{PlayerType::Player, 20, Produced},
                        {PlayerType::Second, 20, Produced},
                        {PlayerType::Third, 20, Produced}});
    battle.Request(PlayerType::Player, ESkillType::LeaderPoison);
    battle.Request(PlayerType::Second, ESkillType::LeaderPoison);
    // Building 2 belongs to a third player, an enemy to both poisoners, so it holds one lock from
    // each.
    EXPECT_EQ(Locks(battle.At(2)), 2);

    battle.StepSeconds(3.0);
    // At 3 s the player's 2 s run has given back its lock, but the other still holds, so
    // production must not resume yet.
    EXPECT_EQ(Locks(battle.At(2)), 1);
    EXPECT_EQ(battle.At(2).CurrentPopulation(), 20);
    battle.StepSeconds(1.1);
    EXPECT_EQ(Locks(battle.At(2)), 0);
    battle.StepSeconds(1.5);

    EXPECT_GT(battle.At(2).CurrentPopulation(), 20);
}

TEST_F(LeaderPoisonBehaviourTest, TheTicksPassTheOwnersBerserkerAndNeitherCaptureNorHeedInvincibility) {
    Play(2.0f, 2.0f);
    // The same owner's berserker (2x) runs beside the poison.
    const auto berserker = Ability<LeaderBerserkerSkillConfig>(2.0f, 10.0f);
    // The berserker is applied and started on its behaviour directly, while the poison remains the
    // ability set for the player and goes through the normal request.
    ASSERT_TRUE(Skill(ESkillType::LeaderBerserker).TryApply(*berserker, PlayerType::Player, 0));
    ASSERT_TRUE(dynamic_cast<ILeaderAbilityBehaviour&>(Skill(ESkillType::LeaderBerserker))
                    .TryActivate(PlayerType::Player, {}));
    // Switched on by hand, so that the loss at building 3 can be compared with that at the
    // unprotected building 1.
    _battle.At(3).SetBuildingEffectActive(Gameplays::EBuildingEffectType::LEADER_INVINCIBILITY, true);
    _battle.Request(PlayerType::Player, ESkillType::LeaderPoison);

    _battle.StepSeconds(1.1);
    // Four ticks by 1.1 s, each doubled by the berserker: 20 - 4 x 2 = 12. Without the multiplier
    // it would be 16.
    EXPECT_EQ(Population(1), 12);
    EXPECT_EQ(Population(3), 12);
    _battle.StepSeconds(2.0);

    // By 3.1 s twelve doubled ticks amount to 24, more than the 20 there were. The population
    // stops at 0 and the owner stays, since ticks never capture.
    for (int building : {1, 3, 4}) {
        EXPECT_EQ(Population(building), 0) << building;
        EXPECT_NE(_battle.At(building).Owner(), PlayerType::Player) << building;
    }
    EXPECT_EQ(_battle.At(3).Owner(), PlayerType::Third);
}

TEST_F(LeaderPoisonBehaviourTest, OwnerChangesReleaseABuildingOnlyWhenItLeavesTheEnemies) {
    struct Case {
        const char* name;
        int building;
        PlayerType newOwner;
        bool poisoned;
    };
    const Case cases[] = {
        {"captured by the poisoner", 1, PlayerType::Player, false},
        {"neutralized", 4, PlayerType::Neutral, false},
        {"passed to another enemy", 3, PlayerType::Second, true},
        {"a neutral building captured by an enemy", 2, PlayerType::Third, false},
    };
    Play(2.0f, 2.0f);
    _battle.Request(PlayerType::Player, ESkillType::LeaderPoison);

    for (const Case& c : cases) {
        _battle.At(c.building).ChangeOwnerByOccupy(c.newOwner);
    }
    _battle.StepSeconds(1.1);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Exactly one lock on building 3: passing between enemies must neither drop the lock nor
        // add a second one.
        EXPECT_EQ(Locks(_battle.At(c.building)), c.poisoned ? 1 : 0);
        EXPECT_EQ(Poisoned(c.building), c.poisoned);
        if (c.poisoned) {
            EXPECT_EQ(Population(c.building), 16);
        } else {
            // Released or never poisoned, these lose nothing, and their production may already
            // have added to the 20.
            EXPECT_GE(Population(c.building), 20);
        }
    }
}

TEST(LeaderPoisonEndTest, AnEliminatedPoisonerOrAStoppedBattleReleasesEveryBuilding) {
    for (const abilities_testing::AbilityEnding& c : abilities_testing::SecondOwnerEndings) {
        SCOPED_TRACE(c.name);
        abilities_testing::AbilitiesBattle battle;
        battle.Skins.SetAbility(PlayerType::Second, Ability<LeaderPoisonSkillConfig>(4.0f, 6.0f));
        battle.Battle.Play({{PlayerType::Player, 20, Produced}, {PlayerType::Second, 20, Produced}});
        battle.Request(PlayerType::Second, ESkillType::LeaderPoison);
        battle.StepSeconds(0.6);
        // Recorded and not worked out, as the Spawn value is left at its default here; it only has
        // to be below 20 to show that the poison was working.
        const int population = battle.At(0).CurrentPopulation();
        ASSERT_LT(population, 20);

        c.end(battle);
        battle.StepSeconds(1.0);

        EXPECT_EQ(Locks(battle.At(0)), 0);
        // A whole second without any loss shows that the ticks stopped along with the lock.
        EXPECT_GE(battle.At(0).CurrentPopulation(), population);
    }
}

TEST(LeaderPoisonProcessTest, AProcessStartedTwiceThrows) {
    abilities_testing::AbilitiesBattle battle;
    battle.Battle.Play({{PlayerType::Player, 20}, {PlayerType::Second, 20}});
    // Start fills this caller-owned list with the buildings it poisons. It is declared before the
    // process, so it outlives it.
    std::vector<Gameplays::Building*> poisoned;
    auto process = std::make_shared<LeaderPoisonProcess>(PlayerType::Player, 1.0f, 4.0f,
                                                         battle.Resolve<Gameplays::BuildingOccupyService>(),
                                                         poisoned, nullptr);
    Gameplays::Building* buildings[] = {&battle.At(0), &battle.At(1)};
    process->Start(buildings, {});
    // Both buildings are offered, but building 0 belongs to the poisoner, so only building 1 is
    // taken.
    ASSERT_EQ(poisoned.size(), 1u);

    try {
        process->Start(buildings, {});
        // FAIL returns from the test and throws nothing, so the handler below cannot mistake it
        // for the expected error.
        FAIL() << "a second start must throw";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "LeaderPoisonProcess can be started only once.");
    }
    // The refused start must leave no trace: a second lock taken before the throw would survive
    // the single Stop and block production for good.
    EXPECT_EQ(Locks(battle.At(1)), 1);
    process->Stop();
    EXPECT_EQ(Locks(battle.At(1)), 0);
}

TEST(LeaderPoisonTicksModuleTest, TheIntervalFollowsTheRateWithinItsBounds) {
    struct Case {
        float rate;
        float interval;
    };
    // The interval is 1 / rate held between 0.05 and 1 s: 4 gives 0.25, 100 would give 0.01 and is
    // raised to 0.05, and 0.5 would give 2 and is cut to 1. Zero and negative rates also get 1 s,
    // so there is no division by zero or negative interval.
    const Case cases[] = {{4.0f, 0.25f}, {1.0f, 1.0f},    {20.0f, 0.05f}, {0.5f, 1.0f},
                          {0.0f, 1.0f},  {100.0f, 0.05f}, {-3.0f, 1.0f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(LeaderPoisonTicksModule::ResolveTickInterval(c.rate), c.interval) << c.rate;
    }
}

}  // namespace
}  // namespace brevok::Abilities
