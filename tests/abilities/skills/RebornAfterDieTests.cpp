/*
 * Follows a rebirth from the kill to the payment. Killing a fighter lets the behaviour decide
 * whether it is reborn; if so, a ghost starts where the fighter died and flies to the building
 * that sent it, and on arrival that building gains one population if it has not been captured
 * meanwhile. Many tests read the effect system's ghost list, and time moves when a test steps the
 * battle. The last two tests check the geometry of the flight and its random bend.
 */
#include "abilities/skills/RebornAfterDieBehaviour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include <glm/geometric.hpp>

#include "abilities/skills/RebornAfterDieFXConfig.h"
#include "abilities/skills/RebornAfterDieFXSystem.h"
#include "abilities/skills/SkillConfig.h"
#include "abilities/support/AbilitiesBattle.h"
#include "app/random/RandomExtensions.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterLifeService.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/stats/CachedStat.h"
#include "support/LogCapture.h"

namespace brevok::Skills {
namespace {

using abilities_testing::Skill;
using app::PlayerType;
using Gameplays::Fighter;

// The player's buildings 0 ("b1") and 2 ("b3"), the second owner's 1 ("b2"), 6 apart on the x
// axis; the player has the skill at chance with a flight speed multiplier.
class RebornBattle {
public:
    explicit RebornBattle(float chance, float speedMultiplier = 1.0f) {
        Battle.Skins.SetSkills(PlayerType::Player,
                               {Skill<RebornAfterDieSkillConfig>(chance, speedMultiplier)});
        Battle.Battle.Play({{PlayerType::Player, 10}, {PlayerType::Second, 10}, {PlayerType::Player, 10}});
    }

    // A fighter sent from source to target, out on the field (3 up from the lane's middle).
    Fighter& Fighting(int source, int target, int amount = 1) {
        Fighter& fighter = Battle.Spawn(source, target, amount);
        fighter.SetPositionAndRotation({3.0f, 3.0f}, 0.0f);
        return fighter;
    }
    void Kill(Fighter& fighter, PlayerType killer) {
        Battle.Resolve<Gameplays::FighterLifeService>().Kill(fighter, killer,
                                                             Gameplays::EFighterFXEffect::HIT);
    }
    // Spawns the player's fighter directly on a two-point path to target, with null where a sent
    // fighter has its building, so there is no home for a ghost to fly to.
    Gameplays::Fighter& Drop(int target) {
        const glm::vec2 path[] = {{3.0f, 3.0f}, Battle.At(target).Position2D()};
        return *Battle.Resolve<Gameplays::FightersSpawner>()
                    .Spawn(PlayerType::Player, path[0], 0.0f, nullptr, &Battle.At(target), path, 1)
                    .TheFighter;
    }
    RebornAfterDieFXSystem& Ghosts() { return Battle.Resolve<RebornAfterDieFXSystem>(); }
    // Steps past the arrival of every ghost in flight (not past the arrival effect).
    void StepToArrival() {
        // Needs at least one ghost in flight, since latest otherwise stays 0 and says nothing
        // about an arrival. With a ghost that started at 1 and lasts 2, at time 1.5 it steps 3 -
        // 1.5 + 0.05 = 1.55 seconds.
        double latest = 0.0;
        for (const RebornGhost& ghost : Ghosts().Ghosts()) {
            latest = std::max(latest, ghost.StartTime + ghost.Duration);
        }
        const double now = Battle.Battle.Context.BattleTime().Time();
        Battle.StepSeconds(latest - now + 0.05);
    }
    int Population(int building) { return Battle.At(building).CurrentPopulation(); }

    abilities_testing::AbilitiesBattle Battle;
};

TEST(RebornAfterDieBehaviourTest, AnEnemyKillWithChanceOneSendsAGhostHomeThatAddsOnePopulation) {
    testing_support::LogCapture logs;
    RebornBattle battle(1.0f, 2.0f);
    // Seven units make the later check meaningful: the ghost must pay 1, not 7.
    Fighter& fighter = battle.Fighting(0, 1, 7);
    const float fighterSpeed = fighter.Data().SpeedStat->Value();

    battle.Kill(fighter, PlayerType::Second);

    ASSERT_EQ(battle.Ghosts().Ghosts().size(), 1u);
    const RebornGhost& ghost = battle.Ghosts().Ghosts()[0];
    EXPECT_EQ(ghost.Source, &battle.Battle.At(0));
    EXPECT_EQ(ghost.Start, glm::vec3(3.0f, 3.0f, 0.0f));
    EXPECT_EQ(ghost.Destination, glm::vec3(0.0f, 0.0f, 0.0f));
    // The path's length at the multiplier times the fighter's speed.
    const float length =
        glm::length(ghost.Control - ghost.Start) + glm::length(ghost.Destination - ghost.Control);
    EXPECT_NEAR(ghost.Duration, length / (2.0f * fighterSpeed), 1e-4);
    // Still 10 right after the kill, because payment waits for the arrival.
    EXPECT_EQ(battle.Population(0), 10);

    battle.StepToArrival();

    // One unit back, whatever the fighter carried.
    EXPECT_EQ(battle.Population(0), 11);
    EXPECT_TRUE(logs.Has(platform::LogLevel::Info,
                         "RebornAfterDieFXSystem->OnEffectArrived: Player reborn at b1, population 11"));
}

TEST(RebornAfterDieBehaviourTest, NoGhostForKillsTheSkillDoesNotCover) {
    struct Case {
        const char* name;
        float chance;
        PlayerType killer;
        // Makes the fighter that dies.
        std::function<Fighter&(RebornBattle&)> fighter;
    };
    // All rows but the first have chance 1, so a missing ghost is due to the row's own rule and
    // not to a failed draw.
    const Case cases[] = {
        {"chance 0", 0.0f, PlayerType::Second, [](RebornBattle& b) -> Fighter& { return b.Fighting(0, 1); }},
        {"killed by its own owner", 1.0f, PlayerType::Player,
         [](RebornBattle& b) -> Fighter& { return b.Fighting(0, 1); }},
        {"an owner without the skill", 1.0f, PlayerType::Player,
         [](RebornBattle& b) -> Fighter& { return b.Fighting(1, 0); }},
        {"a drop no building sent", 1.0f, PlayerType::Second,
         [](RebornBattle& b) -> Fighter& { return b.Drop(1); }},
        {"reinforcing its own building", 1.0f, PlayerType::Second,
         [](RebornBattle& b) -> Fighter& { return b.Fighting(0, 2); }},
        {"its sender changed hands", 1.0f, PlayerType::Second,
         [](RebornBattle& b) -> Fighter& {
             Fighter& fighter = b.Fighting(0, 1);
             b.Battle.At(0).ChangeOwnerByOccupy(PlayerType::Second);
             return fighter;
         }},
    };
    for (const Case& c : cases) {
        RebornBattle battle(c.chance);
        Fighter& fighter = c.fighter(battle);
        // Taken after the fighter is made, as the last row changes a building's owner while making
        // it.
        const int populations[] = {battle.Population(0), battle.Population(1), battle.Population(2)};

        // Asked directly first, while the fighter is alive, and then through the kill, so both
        // ways in are covered.
        EXPECT_FALSE(battle.Battle.Resolve<RebornAfterDieBehaviour>().TryReborn(fighter, c.killer)) << c.name;
        battle.Kill(fighter, c.killer);
        // Ten seconds give a ghost that should not exist time to arrive and show up as extra
        // population.
        battle.Battle.StepSeconds(10.0);

        EXPECT_TRUE(battle.Ghosts().Ghosts().empty()) << c.name;
        for (int building = 0; building < 3; ++building) {
            EXPECT_EQ(battle.Population(building), populations[building]) << c.name << " " << building;
        }
    }
}

TEST(RebornAfterDieBehaviourTest, AGhostWhoseHomeIsCapturedInFlightVanishesUnpaid) {
    RebornBattle battle(1.0f);
    battle.Kill(battle.Fighting(0, 1), PlayerType::Second);
    // Captured while the ghost is in flight, so the owner at arrival decides, not the one at the
    // kill.
    battle.Battle.At(0).ChangeOwnerByOccupy(PlayerType::Second);

    battle.StepToArrival();

    EXPECT_EQ(battle.Population(0), 10);
    // Gone at once, with no arrival to show.
    EXPECT_TRUE(battle.Ghosts().Ghosts().empty());
}

TEST(RebornAfterDieBehaviourTest, APaidGhostStaysForItsArrivalEffectThenGoes) {
    RebornBattle battle(1.0f);
    battle.Kill(battle.Fighting(0, 1), PlayerType::Second);
    battle.StepToArrival();
    ASSERT_EQ(battle.Ghosts().Ghosts().size(), 1u);
    EXPECT_TRUE(battle.Ghosts().Ghosts()[0].HasArrived());

    // StepToArrival has already gone about 0.05 s past the arrival; waiting the whole effect plus
    // 0.05 more gets beyond its end.
    battle.Battle.StepSeconds(battle.Ghosts().Config().ArrivalDuration + 0.05);

    EXPECT_TRUE(battle.Ghosts().Ghosts().empty());
    // Still one unit: staying on for the effect must not pay a second time.
    EXPECT_EQ(battle.Population(0), 11);
}

TEST(RebornAfterDieBehaviourTest, StoppingTheBattleRemovesEveryGhostUnpaid) {
    RebornBattle battle(1.0f);
    battle.Kill(battle.Fighting(0, 1), PlayerType::Second);
    battle.Kill(battle.Fighting(2, 1), PlayerType::Second);
    ASSERT_EQ(battle.Ghosts().Ghosts().size(), 2u);

    battle.Battle.Stop();
    // Long enough that a ghost which outlived the stop would have arrived and paid by now.
    battle.Battle.StepSeconds(10.0);

    EXPECT_TRUE(battle.Ghosts().Ghosts().empty());
    EXPECT_EQ(battle.Population(0), 10);
    EXPECT_EQ(battle.Population(2), 10);
}

TEST(RebornAfterDieBehaviourTest, TheSameSeedGivesTheSameRebirthsAndTheDrawsVary) {
    const auto rebirths = [] {
        // The battle's generator is seeded from the app's stream, which a run's seed restarts.
        app::RandomExtensions::Seed(77);
        // Built after Seed, since the battle takes its own seed while being set up; the other
        // order would not tie the draws to 77.
        RebornBattle battle(0.5f);
        std::vector<bool> reborn;
        // With even odds, 24 draws all come out alike about once in 8 million seeds, so both
        // answers should appear.
        for (int i = 0; i < 24; ++i) {
            Fighter& fighter = battle.Fighting(0, 1);
            reborn.push_back(
                battle.Battle.Resolve<RebornAfterDieBehaviour>().TryReborn(fighter, PlayerType::Second));
        }
        return reborn;
    };

    const std::vector<bool> first = rebirths();
    const std::vector<bool> second = rebirths();

    EXPECT_EQ(first, second);
    // A generator stuck at zero would answer the same every time.
    EXPECT_NE(std::count(first.begin(), first.end(), true), 0);
    EXPECT_NE(std::count(first.begin(), first.end(), false), 0);
}

TEST(RebornAfterDieFXSystemTest, TheArcBendsSidewaysByTheFlightsLengthAndGoesStraightFromAbove) {
    struct Case {
        const char* name;
        glm::vec3 start;
        glm::vec3 destination;
        float factor;
        glm::vec3 control;
    };
    // The control point is the midpoint moved left of the flight by factor times length: flying
    // north from (1, 1) to (1, 5), 0.25 * 4 = 1 moves (1, 3) to (0, 3). A negative factor goes
    // right. Without a sideways direction, or with one as short as 0.000005, it stays at the
    // midpoint.
    const Case cases[] = {
        {"east, to the left", {0, 0, 0}, {6, 0, 0}, 0.5f, {3, 3, 0}},
        {"east, to the right", {0, 0, 0}, {6, 0, 0}, -0.5f, {3, -3, 0}},
        {"north", {1, 1, 0}, {1, 5, 0}, 0.25f, {0, 3, 0}},
        {"right above", {0, 0, 2}, {0, 0, 0}, 0.5f, {0, 0, 1}},
        {"within the straight distance", {0, 0, 2}, {0.000005f, 0, 0}, 0.5f, {0.0000025f, 0, 1}},
    };
    for (const Case& c : cases) {
        const glm::vec3 control = RebornAfterDieFXSystem::ControlPoint(c.start, c.destination, c.factor);
        EXPECT_NEAR(glm::length(control - c.control), 0.0f, 1e-5f) << c.name;
    }
}

TEST(RebornAfterDieFXSystemTest, ArcFactorsComeFromTheConfigsRangeOnEitherSide) {
    RebornBattle battle(1.0f);
    RebornAfterDieFXSystem& ghosts = battle.Ghosts();
    const glm::vec2 range = ghosts.Config().ArcHeightFactorRange;
    int left = 0;
    int right = 0;
    for (int i = 0; i < 40; ++i) {
        // Started directly, without a kill, and with no stepping between, so the earlier ghosts
        // stay and back() is the newest.
        ghosts.Play({6, 0, 0}, 1.0f, {0, 0, 0}, battle.Battle.At(0), PlayerType::Player, 1.0f);
        const RebornGhost& ghost = ghosts.Ghosts().back();
        // The sign picks the side and the magnitude comes from the range, whose lower end may
        // occur and whose upper end may not.
        const float size = std::abs(ghost.ArcHeightFactor);
        EXPECT_GE(size, range.x);
        EXPECT_LT(size, range.y);
        EXPECT_EQ(ghost.Control, RebornAfterDieFXSystem::ControlPoint(ghost.Start, ghost.Destination,
                                                                      ghost.ArcHeightFactor));
        (ghost.ArcHeightFactor < 0.0f ? right : left) += 1;
    }
    EXPECT_GT(left, 0);
    EXPECT_GT(right, 0);
}

}  // namespace
}  // namespace brevok::Skills
