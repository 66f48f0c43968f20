// What the freeze and the skin skills add to a battle step. BM_SkillsStep: one battle step (every
// phase, jobs included) with 2,000 fighters of two sides in flight on parallel lanes that never
// meet, fighters leaving and joining play every step; .../ours with the second side's freeze
// running on the player's side (every player fighter slowed, new ones too), its duplicate-on-spawn
// copying its waves, its speed-up towards enemies and slow-down towards its own on every spawn, and
// its buildings' area slow on the player's fighters crossing them; .../reference is the same battle
// without the freeze and the skills. BM_SkillsStepAllocations: steady steps of the skilled battle
// with sends, waves, landings and kills, as allocations per 600 steps after 3,000 of warm-up; meant
// to be 0.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <stdexcept>
#include <vector>

#include <glm/vec2.hpp>

#include "abilities/leader/AbilityConfig.h"
#include "abilities/skills/SkillConfig.h"
#include "abilities/support/AbilitiesFakes.h"
#include "battle/buildings/Building.h"
#include "battle/commands/BattleCommands.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/levels/LevelTemplate.h"
#include "support/AbilitiesBenchBattle.h"
#include "support/HeapAllocations.h"

namespace {

using namespace brevok::Gameplays;
using abilities_testing::Skill;
using app::PlayerType;

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int Lanes = 150;
#else
constexpr int Lanes = 1000;
#endif
constexpr float LaneLength = 1.0e5f;
// Fighters that leave play and join it again each step, per side.
constexpr int Turnover = 8;

// The player's base and target far apart on the lanes' axis, the second side's two buildings at the
// other end, and a column of the second side's buildings across the player's lanes near the start,
// so the player's fighters keep crossing their areas.
LevelTemplate LanesLevel() {
    LevelTemplate level;
    level.Name = "lanes";
    LevelTemplate::StageEntry& stage = level.Stages.emplace_back();
    const auto add = [&](const char* name, glm::vec2 position, PlayerType owner) {
        LevelTemplate::BuildingEntry& entry = stage.Buildings.emplace_back();
        entry.Settings.Name = name;
        entry.Settings.Position = position;
        entry.Settings.StartOwner = owner;
        entry.Settings.PopulationStats.IsOverride = true;
        entry.Settings.PopulationStats.Override = {8.0f, 100, 400};
        return &entry;
    };
    add("player", {0.0f, 0.0f}, PlayerType::Player);
    add("player_far", {LaneLength, 0.0f}, PlayerType::Player);
    add("second", {LaneLength, 10.0f}, PlayerType::Second);
    add("second_far", {0.0f, 10.0f}, PlayerType::Second);
    // Wide areas (radius 15) over the lanes' first 30 units: a third of the player's lanes cross one.
    for (int i = 0; i < 10; ++i) {
        static const char* const names[] = {"a0", "a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "a9"};
        const float y = (50.0f + 100.0f * static_cast<float>(i)) * static_cast<float>(Lanes) / 1000.0f;
        add(names[i], {15.0f, y}, PlayerType::Second)->Settings.Scale = 30.0f;
    }
    return level;
}

struct SkillsBattle : bench_support::AbilitiesBenchBattle {
    explicit SkillsBattle(bool skilled) : isSkilled(skilled) {
        bots.Owners = {PlayerType::Second};
        if (skilled) {
            // A freeze that outlasts the run, ready at once.
            skins.SetAbility(PlayerType::Second, abilities_testing::Ability<brevok::Abilities::LeaderFreezeSkillConfig>(
                                                     0.5f, 1.0e6f, 1.0e6f, 1.0f));
            skins.SetSkills(PlayerType::Second, {Skill<brevok::Skills::DuplicateOnSpawnSkillConfig>(0.5f),
                                                 Skill<brevok::Skills::IncreaseSelfAttackSpeedSkillConfig>(1.2f),
                                                 Skill<brevok::Skills::ReduceSelfDefenceSpeedSkillConfig>(0.8f),
                                                 Skill<brevok::Skills::SlowDownInBuildingAreaSkillConfig>(0.7f)});
        }
        Play(LanesLevel());
        spawner = &container.Resolve<FightersSpawner>();
        spawner->Reserve(2 * Lanes + 256);
        if (skilled && !Request(PlayerType::Second, app::ESkillType::LeaderFreeze)) {
            throw std::logic_error("the freeze was refused");
        }
        for (int i = 0; i < Lanes; ++i) {
            SpawnPair(i);
        }
    }

    // One fighter of each side on lane i: the player's crosses the column of areas on its way out,
    // the second side's goes half to the player's building and half to its own.
    void SpawnPair(int lane) {
        const float y = static_cast<float>(lane);
        const glm::vec2 right[] = {{0.0f, y}, {LaneLength, y}};
        const glm::vec2 left[] = {{LaneLength, y + 0.5f}, {0.0f, y + 0.5f}};
        spawner->Spawn(PlayerType::Player, right[0], 0.0f, &At(0), &At(1), right, 1);
        spawner->Spawn(PlayerType::Second, left[0], 180.0f, &At(2), lane % 2 == 0 ? &At(0) : &At(3), left, 1);
    }
    // The oldest fighters of each side leave play and new ones join, as landings and sends do.
    void Turn() {
        fighters.clear();
        spawner->GetActiveFighters(fighters);
        int left = 2 * Turnover;
        for (Fighter* fighter : fighters) {
            if (left-- == 0) {
                break;
            }
            spawner->DespawnFighter(*fighter);
        }
        for (int i = 0; i < Turnover; ++i) {
            SpawnPair(next++ % Lanes);
        }
    }

    bool isSkilled = false;
    FightersSpawner* spawner = nullptr;
    std::vector<Fighter*> fighters;
    int next = 0;
};

void SkillsStep(benchmark::State& state, bool skilled) {
    SkillsBattle battle(skilled);
    auto& commands = battle.container.Resolve<BattleCommands>();
    int steps = 0;
    const auto step = [&] {
        // A wave of the second side every second: its copies are drawn when it is complete.
        if (steps++ % 50 == 0) {
            commands.QueueSend(battle.At(3), battle.At(2), true);
        }
        battle.Turn();
        battle.Step();
    };
    for (int i = 0; i < 50; ++i) {
        step();
    }
    for (auto _ : state) {
        step();
    }
    state.counters["fighters"] = static_cast<double>(battle.spawner->ActiveFightersCount());
    state.SetItemsProcessed(state.iterations() * battle.spawner->ActiveFightersCount());
}

void BM_SkillsStep_reference(benchmark::State& state) { SkillsStep(state, false); }
void BM_SkillsStep_ours(benchmark::State& state) { SkillsStep(state, true); }
BENCHMARK(BM_SkillsStep_reference)->Name("BM_SkillsStep/reference")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SkillsStep_ours)->Name("BM_SkillsStep/ours")->Unit(benchmark::kMicrosecond);

void BM_SkillsStepAllocations(benchmark::State& state) {
    SkillsBattle battle(true);
    auto& commands = battle.container.Resolve<BattleCommands>();
    int steps = 0;
    // Sends both ways every 2 s, so waves are copied, fighters land, fight and die.
    const auto run = [&](int count) {
        for (int i = 0; i < count; ++i) {
            if (steps++ % 100 == 0) {
                commands.QueueSend(battle.At(0), battle.At(3), false);
                commands.QueueSend(battle.At(3), battle.At(0), false);
                commands.QueueSend(battle.At(3), battle.At(2), true);
            }
            battle.Turn();
            battle.Step();
        }
    };
    bench_support::CountSteadyAllocations(state, run, 3000, 600);
}
BENCHMARK(BM_SkillsStepAllocations)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
