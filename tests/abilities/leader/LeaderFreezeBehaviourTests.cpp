/*
 * Checks a freeze that halves the production of enemy buildings and the speed of enemy fighters,
 * from its request to its expiry, its owner's elimination or the end of the battle. Most tests
 * share a five-building battle and compare it with values read before the freeze, while looks are
 * followed through the battle's step events. The last two tests build their own battles, one to
 * let the second owner freeze and one to count allocations over many frames.
 */
#include "abilities/leader/LeaderFreezeBehaviour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "abilities/skills/SkillSystem.h"
#include "abilities/support/AbilitiesBattle.h"
#include "abilities/support/BuildingEffectLooks.h"
#include "battle/buildings/EBuildingEffectType.h"
#include "battle/commands/BattleCommands.h"
#include "battle/data/BattleStepEvents.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/forces/ForcesBalance.h"
#include "battle/population/Population.h"
#include "battle/stats/CachedStat.h"
#include "support/AllocationCounter.h"

namespace brevok::Abilities {
namespace {

using abilities_testing::Ability;
using app::ESkillType;
using app::PlayerType;
using Gameplays::EFighterOverlay;

// Buildings that grow by their owner's Spawn stat, so a per-building impact shows in their speed.
constexpr float Produced = -1.0f;
constexpr auto FreezeEffect = Gameplays::EBuildingEffectType::LEADER_FREEZE;

// Reads the fighter's current stat value, so a slowdown shows at once without stepping the battle
// or measuring distance.
float Speed(const Gameplays::Fighter& fighter) {
    return fighter.Data().SpeedStat->Value();
}

class LeaderFreezeBehaviourTest : public ::testing::Test {
protected:
    LeaderFreezeBehaviourTest() {
        // Half the enemies' production and speed for 6 s; a 20 s cooldown after.
        _battle.Skins.SetAbility(PlayerType::Player, Ability<LeaderFreezeSkillConfig>(0.5f, 6.0f, 20.0f));
        _battle.Battle.Play({{PlayerType::Player, 20, Produced},
                             {PlayerType::Second, 20, Produced},
                             {PlayerType::Neutral, 20, Produced},
                             {PlayerType::Third, 20, Produced},
                             {PlayerType::Second, 20, Produced}});
        // Read once the battle is playing and before any freeze. Building 0 belongs to the
        // freezer, and its speed can stand for all five because they share the same Produced
        // setting.
        _normal = Production(0);
    }
    float Production(int building) { return _battle.At(building).GetPopulation().SpawnSpeed(); }
    bool Frozen(int building) { return _looks.Shown(_battle.At(building)); }
    LeaderFreezeBehaviour& Behaviour() {
        return dynamic_cast<LeaderFreezeBehaviour&>(
            *_battle.Resolve<Skills::SkillSystem>().FindBehaviour(ESkillType::LeaderFreeze));
    }
    // Every building at its normal production with no freeze look, every given fighter at speed.
    void ExpectAllNormal(std::initializer_list<const Gameplays::Fighter*> fighters, float speed) {
        // The bound matches the five buildings played in the constructor, so a change to that
        // layout must change it too.
        for (int building = 0; building < 5; ++building) {
            EXPECT_FLOAT_EQ(Production(building), _normal) << building;
            EXPECT_FALSE(Frozen(building)) << building;
        }
        for (const Gameplays::Fighter* fighter : fighters) {
            EXPECT_FLOAT_EQ(Speed(*fighter), speed);
        }
    }

    abilities_testing::AbilitiesBattle _battle;
    // Must stay declared after _battle: members are built in declaration order, and this one is
    // given the battle's event object. It is also destroyed before the battle.
    abilities_testing::BuildingEffectLooks _looks{_battle.Resolve<Gameplays::BattleStepEvents>(),
                                                  FreezeEffect};
    float _normal = 0.0f;
};

TEST_F(LeaderFreezeBehaviourTest, AFreezeOfAHalfSlowsEveryEnemyAndLeavesTheOwnerAndNeutralAlone) {
    Gameplays::Fighter& own = _battle.Spawn(0, 1);
    Gameplays::Fighter& second = _battle.Spawn(1, 0);
    Gameplays::Fighter& third = _battle.Spawn(3, 0);
    // One fighter's speed serves as the baseline for both sides, which relies on every owner
    // having the same base speed here.
    const float speed = Speed(own);

    _battle.Request(PlayerType::Player, ESkillType::LeaderFreeze);
    // Spawned after the request, these two show that the freeze also reaches fighters that enter
    // play during the run, and still tells enemies from the owner's own.
    Gameplays::Fighter& late = _battle.Spawn(4, 0);
    Gameplays::Fighter& ownLate = _battle.Spawn(0, 1);

    for (int building : {1, 3, 4}) {
        EXPECT_FLOAT_EQ(Production(building), 0.5f * _normal) << building;
        EXPECT_TRUE(Frozen(building)) << building;
    }
    for (int building : {0, 2}) {
        EXPECT_FLOAT_EQ(Production(building), _normal) << building;
        EXPECT_FALSE(Frozen(building)) << building;
    }
    for (const Gameplays::Fighter* enemy : {&second, &third, &late}) {
        EXPECT_FLOAT_EQ(Speed(*enemy), 0.5f * speed);
    }
    EXPECT_FLOAT_EQ(Speed(own), speed);
    EXPECT_FLOAT_EQ(Speed(ownLate), speed);
    // Two for the second player: the fighter already in play and the late one from building 4.
    EXPECT_EQ(_battle.Overlays(EFighterOverlay::Freeze, true, PlayerType::Second), 2);
    EXPECT_EQ(_battle.Overlays(EFighterOverlay::Freeze, true, PlayerType::Third), 1);
    EXPECT_EQ(_battle.Overlays(EFighterOverlay::Freeze, true, PlayerType::Player), 0);
    const std::vector<std::string> sounds = _battle.TakeSounds();
    // The whole list is searched, so the sound may come anywhere among those played.
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "ability_freeze"), sounds.end());

    // A fighter leaving play takes its look off with it.
    _battle.Resolve<Gameplays::FightersSpawner>().DespawnFighter(late);
    EXPECT_EQ(_battle.Overlays(EFighterOverlay::Freeze, false, PlayerType::Second), 1);
}

TEST_F(LeaderFreezeBehaviourTest, OwnerChangesDuringTheFreezeKeepTheLookAndTheProductionInStep) {
    struct Case {
        const char* name;
        int building;
        PlayerType newOwner;
        bool frozen;
    };
    // The look and the slowdown follow the new owner: a building that leaves the enemies is
    // released, and one passed between enemies stays frozen. A building that joins the enemies
    // during the run is not picked up, so building 2 stays normal.
    const Case cases[] = {
        {"an enemy's building captured by the freezer", 1, PlayerType::Player, false},
        {"an enemy's building neutralized", 4, PlayerType::Neutral, false},
        {"an enemy's building passed to another enemy", 3, PlayerType::Second, true},
        {"a neutral building captured by an enemy", 2, PlayerType::Third, false},
    };
    _battle.Request(PlayerType::Player, ESkillType::LeaderFreeze);

    // All owners change before anything is checked, so a later change that disturbed an earlier
    // building would show as well.
    for (const Case& c : cases) {
        _battle.At(c.building).ChangeOwnerByOccupy(c.newOwner);
    }

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Frozen(c.building), c.frozen);
        // Testing the look and the production against the same flag catches one being undone
        // without the other.
        EXPECT_FLOAT_EQ(Production(c.building), c.frozen ? 0.5f * _normal : _normal);
    }
    // 6.1 s is past the 6 s run, so even building 3, frozen under two owners in turn, must return
    // to exactly the normal speed and not to some multiple of it.
    _battle.StepSeconds(6.1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(Frozen(c.building));
        EXPECT_FLOAT_EQ(Production(c.building), _normal);
    }
}

TEST_F(LeaderFreezeBehaviourTest, AFreezeThatRunsOutUndoesEverythingAndCanRunAgainAfterTheCooldown) {
    Gameplays::Fighter& enemy = _battle.Spawn(1, 0);
    const float speed = Speed(enemy);
    _battle.Request(PlayerType::Player, ESkillType::LeaderFreeze);
    _battle.StepSeconds(5.9);
    EXPECT_TRUE(Behaviour().HasProcess(PlayerType::Player));

    // 5.9 + 0.2 = 6.1 s, so the two steps stand on either side of the 6 s end.
    _battle.StepSeconds(0.2);

    ExpectAllNormal({&enemy}, speed);
    EXPECT_EQ(_battle.Overlays(EFighterOverlay::Freeze, false, PlayerType::Second), 1);
    EXPECT_FALSE(Behaviour().HasProcess(PlayerType::Player));
    // The run is over but the cooldown is not, so the refusal comes from the cooldown and not from
    // a running process.
    EXPECT_FALSE(_battle.Service().TryRequestAbility(PlayerType::Player, ESkillType::LeaderFreeze));
    // The clock is now at 6.1 + 20.1 = 26.2 s, past the 6 s run and the 20 s cooldown together.
    _battle.StepSeconds(20.1);
    _battle.Request(PlayerType::Player, ESkillType::LeaderFreeze);
    // Exactly half again: had the first freeze left anything behind, the second would stack on it
    // and give a lower value.
    EXPECT_FLOAT_EQ(Production(1), 0.5f * _normal);
    EXPECT_FLOAT_EQ(Speed(enemy), 0.5f * speed);
    EXPECT_TRUE(Frozen(1));
}

// The second player is the freezer here because the shared endings act on the second owner. Each
// ending gets a battle of its own, as it cannot be undone for the next one.
TEST(LeaderFreezeEndTest, AnEliminatedFreezerOrAStoppedBattleReturnsEveryEnemyToNormal) {
    for (const abilities_testing::AbilityEnding& c : abilities_testing::SecondOwnerEndings) {
        SCOPED_TRACE(c.name);
        abilities_testing::AbilitiesBattle battle;
        abilities_testing::BuildingEffectLooks looks(battle.Resolve<Gameplays::BattleStepEvents>(),
                                                     FreezeEffect);
        battle.Skins.SetAbility(PlayerType::Second, Ability<LeaderFreezeSkillConfig>(0.5f, 6.0f));
        battle.Battle.Play({{PlayerType::Player, 20, Produced}, {PlayerType::Second, 20, Produced}});
        const float normal = battle.At(0).GetPopulation().SpawnSpeed();
        Gameplays::Fighter& enemy = battle.Spawn(0, 1);
        const float speed = Speed(enemy);
        battle.Request(PlayerType::Second, ESkillType::LeaderFreeze);
        // Asserted before the ending, since the checks after it would pass without proving
        // anything if the freeze had never taken hold.
        ASSERT_FLOAT_EQ(Speed(enemy), 0.5f * speed);
        ASSERT_TRUE(looks.Shown(battle.At(0)));

        c.end(battle);

        EXPECT_FLOAT_EQ(battle.At(0).GetPopulation().SpawnSpeed(), normal);
        EXPECT_FALSE(looks.Shown(battle.At(0)));
        EXPECT_FLOAT_EQ(Speed(enemy), speed);
        EXPECT_EQ(battle.Overlays(EFighterOverlay::Freeze, false, PlayerType::Player), 1);
    }
}

TEST(LeaderFreezeAllocationTest, SteadyFramesWithEnemySpawnsAndKillsWhileAFreezeRunsDoNotAllocate) {
    // Without the hooks nothing would be counted, and a count of zero would pass without having
    // measured anything.
    if (!testing_support::AllocationCounter::Supported()) {
        GTEST_SKIP() << "allocation hooks need a sanitizer build";
    }
    abilities_testing::AbilitiesBattle battle;
    battle.RecordLooks = false;
    // 1000 s keeps the freeze running through both the warm-up and the measured frames, so its
    // start and end fall outside the count.
    battle.Skins.SetAbility(PlayerType::Player, Ability<LeaderFreezeSkillConfig>(0.5f, 1000.0f));
    battle.Bots.Owners = {PlayerType::Second, PlayerType::Third};
    // Two enemies' buildings that refill faster than they send, whose sends meet and kill each other.
    battle.Battle.Play({{PlayerType::Player, 60, 20.0f, 60},
                        {PlayerType::Second, 60, 20.0f, 60},
                        {PlayerType::Third, 60, 20.0f, 60},
                        {PlayerType::Second, 60, 20.0f, 60},
                        {PlayerType::Third, 60, 20.0f, 60}});
    // Room for 1024 fighters is reserved up front, so that growth in their number does not show up
    // as an allocation later.
    battle.Resolve<Gameplays::FightersSpawner>().Reserve(1024);
    battle.Request(PlayerType::Player, ESkillType::LeaderFreeze);
    int spawns = 0;
    int despawns = 0;
    auto& spawner = battle.Resolve<Gameplays::FightersSpawner>();
    // Subscribed before the warm-up, so whatever the subscriptions themselves allocate stays out
    // of the measured part.
    spawner.Spawned.Subscribe([&spawns](const Gameplays::FighterSpawnInfo&) { ++spawns; });
    spawner.Despawned.Subscribe([&despawns](const Gameplays::FighterSpawnInfo&) { ++despawns; });
    constexpr int Period = 240;
    // The pairs send both ways between a building of the second player and one of the third, so
    // opposing fighters meet on the same path. The freezer's building 0 takes no part.
    const auto play = [&](int frames) { battle.PlaySending(frames, Period, {{1, 2}, {2, 1}, {3, 4}, {4, 3}}); };
    // Long enough for slowed fighters to meet, die and land, and for every pool to reach its size.
    play(8 * Period);

    // The counters restart after the 8 x 240 = 1920 warm-up frames, so they describe only the 960
    // measured ones.
    spawns = 0;
    despawns = 0;
    const std::size_t allocations = testing_support::CountAllocations([&] { play(4 * Period); });

    EXPECT_EQ(allocations, 0u);
    // Zero allocations mean something only if fighters came and went during the measured frames,
    // and if the freeze, checked last, was still running at their end.
    EXPECT_GT(spawns, 0);
    EXPECT_GT(despawns, 0);
    EXPECT_TRUE(dynamic_cast<LeaderFreezeBehaviour&>(
                    *battle.Resolve<Skills::SkillSystem>().FindBehaviour(ESkillType::LeaderFreeze))
                    .HasProcess(PlayerType::Player));
}

}  // namespace
}  // namespace brevok::Abilities
