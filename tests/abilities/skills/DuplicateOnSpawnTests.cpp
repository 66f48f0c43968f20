/*
 * Checks how completed waves gain duplicated fighters, from the owner's chance to the copies'
 * place in the wave. Most tests put fighters into a wave by hand and then call OnWaveFilled, which
 * adds the copies before it returns, so results are read without stepping the battle. Skills are
 * set before Play in each test. The last test instead lets the battle send waves itself and counts
 * allocations.
 */
#include "abilities/skills/DuplicateOnSpawnBehaviour.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/skills/SkillConfig.h"
#include "abilities/skills/SkillSystem.h"
#include "abilities/support/AbilitiesBattle.h"
#include "battle/commands/BattleCommands.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterSpawnInfo.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/stats/StatsController.h"
#include "battle/waves/FighterWaveSystem.h"
#include "battle/waves/Wave.h"
#include "support/AllocationCounter.h"

namespace brevok::Skills {
namespace {

using abilities_testing::Skill;
using app::EUpgradeType;
using app::PlayerType;

// The second owner's buildings 0 and 2 and the player's 1; the second owner has the skill at chance,
// the player's own DuplicateOnSpawn stat is playersStat.
class DuplicateBattle {
public:
    // The subscription captures this, so the object has to stay at one address while its battle
    // lives.
    explicit DuplicateBattle(float chance, float playersStat = 0.0f) {
        Battle.Skins.SetSkills(PlayerType::Second, {Skill<DuplicateOnSpawnSkillConfig>(chance)});
        SetPlayersStat(Battle, playersStat);
        Battle.Battle.Play({{PlayerType::Second, 20}, {PlayerType::Player, 20}, {PlayerType::Second, 20}});
        Battle.Resolve<Gameplays::FightersSpawner>().Spawned.Subscribe(
            [this](const Gameplays::FighterSpawnInfo&) { ++Spawned; });
    }

    // The player's upgrades re-read: its stat becomes value.
    static void SetPlayersStat(abilities_testing::AbilitiesBattle& battle, float value) {
        battle.Battle.Context.Meta.Set(PlayerType::Player, EUpgradeType::DuplicateOnSpawn, value);
        // Set stores the value; the event is what tells listeners to read it again.
        battle.Battle.Context.Upgrades.Upgraded.Invoke(EUpgradeType::DuplicateOnSpawn);
    }

    // A completed wave of count fighters from building source toward the other side, the i-th
    // carrying i + 1 units; Spawned counts from the completion on.
    Gameplays::Wave& Wave(int source, int count) {
        auto& waves = Battle.Resolve<Gameplays::FighterWaveSystem>();
        auto& spawner = Battle.Resolve<Gameplays::FightersSpawner>();
        const int id = waves.CreateWave(Battle.At(source).Owner(), 0.5f, count);
        for (int i = 0; i < count; ++i) {
            // The lookup is dereferenced at once, so the fighter must be known to the spawner.
            // Building 1 sends to 0 and the others to 1; a count of 5 gives amounts 1, 2, 3, 4 and
            // 5, which lets a test recognise a copy's original.
            Gameplays::FighterSpawnInfo& info =
                *spawner.FindSpawnInfo(Battle.Spawn(source, source == 1 ? 0 : 1, i + 1));
            info.WaveId = id;
            waves.AddFighter(info, id);
        }
        // Spawning the originals raised the counter too, so it is reset after them; what
        // OnWaveFilled spawns is all that is left to count.
        Spawned = 0;
        waves.OnWaveFilled(id);
        return *waves.GetWave(id);
    }
    float Stat(PlayerType owner) {
        return Battle.Resolve<Gameplays::StatsController>().GetStat(owner, EUpgradeType::DuplicateOnSpawn);
    }

    abilities_testing::AbilitiesBattle Battle;
    int Spawned = 0;
};

TEST(DuplicateOnSpawnBehaviourTest, AWaveGetsACopyPerSuccessAtMostTwoAndOnlyFromTheSkillsOwner) {
    struct Case {
        const char* name;
        float chance;
        int source;
        int fighters;
        int copies;
    };
    // At chance 1 the copies are the fighter count capped at two: five fighters give 2, one
    // fighter gives 1.
    const Case cases[] = {
        {"five fighters, sure", 1.0f, 0, 5, 2},
        {"one fighter, sure", 1.0f, 0, 1, 1},
        {"five fighters, never", 0.0f, 0, 5, 0},
        // The player's own stat is sure, but it has no skill.
        {"an owner without the skill", 1.0f, 1, 5, 0},
    };
    for (const Case& c : cases) {
        // The player's stat is 1 in all rows but matters in the last, where building 1 is the
        // player's: a stat without the skill must yield no copies.
        DuplicateBattle battle(c.chance, 1.0f);

        Gameplays::Wave& wave = battle.Wave(c.source, c.fighters);

        EXPECT_EQ(wave.FightersCount(), c.fighters + c.copies) << c.name;
        // Copies are spawned fighters like any other.
        EXPECT_EQ(battle.Spawned, c.copies) << c.name;
    }
}

TEST(DuplicateOnSpawnBehaviourTest, TheFirstCopyGoesLeftOfTheFirstFighterAndTheSecondRightOfTheLast) {
    DuplicateBattle battle(1.0f);

    Gameplays::Wave& wave = battle.Wave(0, 5);

    const std::vector<Gameplays::FighterSpawnInfo*>& fighters = wave.Fighters();
    ASSERT_EQ(fighters.size(), 7u);
    // The originals carry 1 to 5 units; each copy carries its original's.
    std::vector<int> amounts;
    for (const Gameplays::FighterSpawnInfo* info : fighters) {
        amounts.push_back(info->TheFighter->Amount());
    }
    EXPECT_EQ(amounts, (std::vector<int>{1, 1, 2, 3, 4, 5, 5}));
    // The front and back entries are the copies, so these two lines check that a copy takes over
    // its original's building and belongs to the same wave.
    EXPECT_EQ(fighters.front()->Spawner, &battle.Battle.At(0));
    EXPECT_EQ(fighters.back()->WaveId, wave.Id());
}

TEST(DuplicateOnSpawnBehaviourTest, TheOwnersStatCarriesStat1WhileAppliedAndTheDrawsUseTheWholeStat) {
    DuplicateBattle battle(0.25f);
    EXPECT_FLOAT_EQ(battle.Stat(PlayerType::Second), 0.25f);
    EXPECT_FLOAT_EQ(battle.Stat(PlayerType::Player), 0.0f);
    const std::vector<DebugSkillInfo> lines = battle.Battle.Resolve<SkillSystem>()
                                                  .FindBehaviour(app::ESkillType::DuplicateUnitOnSpawn)
                                                  ->GetDebugSkillInfo(PlayerType::Second);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Text, "Chance: 25%");

    // Stopping takes the skill's 0.25 back out of the stat, leaving 0.
    battle.Battle.Stop();

    EXPECT_FLOAT_EQ(battle.Stat(PlayerType::Second), 0.0f);
}

TEST(DuplicateOnSpawnBehaviourTest, AnUpgradedStatAddsToTheSkillsChance) {
    // 0.75 of upgrades plus the skill's 0.25: every draw succeeds.
    abilities_testing::AbilitiesBattle battle;
    battle.Skins.SetSkills(PlayerType::Player, {Skill<DuplicateOnSpawnSkillConfig>(0.25f)});
    DuplicateBattle::SetPlayersStat(battle, 0.75f);
    battle.Battle.Play({{PlayerType::Player, 20}, {PlayerType::Second, 20}});
    auto& waves = battle.Resolve<Gameplays::FighterWaveSystem>();
    auto& spawner = battle.Resolve<Gameplays::FightersSpawner>();
    int copies = 0;
    // Each round should give the full two copies, 20 times 2 making 40. Repeating it makes it
    // unlikely that a chance below 1, such as 0.25 or 0.75 alone, passes by luck.
    for (int round = 0; round < 20; ++round) {
        const int id = waves.CreateWave(PlayerType::Player, 0.5f, 3);
        for (int i = 0; i < 3; ++i) {
            Gameplays::FighterSpawnInfo& info = *spawner.FindSpawnInfo(battle.Spawn(0, 1));
            info.WaveId = id;
            waves.AddFighter(info, id);
        }
        waves.OnWaveFilled(id);
        copies += waves.GetWave(id)->FightersCount() - 3;
    }

    EXPECT_EQ(copies, 40);
}

TEST(DuplicateOnSpawnBehaviourTest, SteadyFramesOfSendsWithEveryWaveDuplicatedDoNotAllocate) {
    if (!testing_support::AllocationCounter::Supported()) {
        GTEST_SKIP() << "allocation hooks need a sanitizer build";
    }
    abilities_testing::AbilitiesBattle battle;
    battle.RecordLooks = false;
    battle.Skins.SetSkills(PlayerType::Player, {Skill<DuplicateOnSpawnSkillConfig>(1.0f)});
    battle.Skins.SetSkills(PlayerType::Second, {Skill<DuplicateOnSpawnSkillConfig>(1.0f)});
    battle.Battle.Play({{PlayerType::Player, 100, 8.0f, 300},
                        {PlayerType::Second, 100, 8.0f, 300},
                        {PlayerType::Neutral, 30, 0.0f, 300},
                        {PlayerType::Player, 100, 8.0f, 300},
                        {PlayerType::Second, 100, 8.0f, 300},
                        // Too big to capture: the test's recording of the capture sound allocates.
                        {PlayerType::Neutral, 300, 0.0f, 300}});
    // Room is made up front so that the spawner's own growth does not count as an allocation in
    // the measured frames.
    battle.Resolve<Gameplays::FightersSpawner>().Reserve(1024);
    // Heard after the skill's handler: a full wave that grew past its size was duplicated.
    int duplicatedWaves = 0;
    battle.Resolve<Gameplays::FighterWaveSystem>().Created.Subscribe(
        [&duplicatedWaves](Gameplays::Wave& wave) {
            // A wave planned for 5 that now holds 7 counts as one; a wave without copies adds
            // nothing.
            duplicatedWaves += wave.FightersCount() > wave.UnitsPerWave() ? 1 : 0;
        });
    // Both runs use the same sends, so the measured one repeats what the warm-up has prepared for.
    // Building 4 attacks 5, the neutral one with 300 units.
    const auto play = [&](int frames) { battle.PlaySending(frames, 120, {{0, 1}, {1, 0}, {4, 5}}); };
    // Long enough for every pool and list to reach its size.
    play(600);
    // Starting from zero makes the final check speak for the measured frames alone: without
    // duplicated waves there, zero allocations would prove nothing.
    duplicatedWaves = 0;

    const std::size_t allocations = testing_support::CountAllocations([&] { play(600); });

    EXPECT_EQ(allocations, 0u);
    EXPECT_GT(duplicatedWaves, 0);
}

}  // namespace
}  // namespace brevok::Skills
