// Leader abilities in the battle step. BM_AbilitiesSpeedUpStep: one battle step (every phase, jobs
// included) with 2,000 fighters of two sides in flight on parallel lanes that never meet, with the
// player's speed-up running (.../ours: an owner-wide Speed impact, every fighter of the side
// faster) against the same battle with it off (.../reference); the ratio is what counts.
// BM_AbilitiesStepAllocations: steady steps of a battle with sends, collisions and landings while
// one side's speed-up and the other's berserker run (its multiplier is read on every landing),
// reported as allocations per 600 steps after 3,000 steps of warm-up; meant to be 0.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "abilities/leader/AbilitiesGameplayModuleInstaller.h"
#include "abilities/leader/AbilityConfig.h"
#include "abilities/leader/LeaderAbilityService.h"
#include "abilities/skills/SkillsGameplayModuleInstaller.h"
#include "abilities/support/AbilitiesFakes.h"
#include "battle/buildings/Building.h"
#include "battle/commands/BattleCommands.h"
#include "battle/data/BattleStepEvents.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/installers/FightersAssetInstaller.h"
#include "battle/installers/GameplayContextInstaller.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/LevelTemplateFactory.h"
#include "battle/modes/GameplayConfig.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/step/BattleStep.h"
#include "battle/support/BattleFakes.h"
#include "battle/support/GridLevel.h"
#include "platform/assets/Assets.h"
#include "platform/async/TaskScheduler.h"
#include "platform/core/Clock.h"
#include "platform/di/Container.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/store/InMemorySettingsStore.h"
#include "platform/ui/SignalService.h"
#include "support/AbilitiesBenchBattle.h"
#include "support/BenchDoubles.h"
#include "support/HeapAllocations.h"

namespace {

using namespace brevok::Gameplays;
using brevok::Abilities::LeaderAbilityService;
using brevok::Abilities::LeaderBerserkerSkillConfig;
using brevok::Abilities::LeaderIncreaseSpeedSkillConfig;

// A long speed-up for the player and a long berserker for the first bot, ready at once.
struct AbilitiesBattle : bench_support::AbilitiesBenchBattle {
    AbilitiesBattle() {
        skins.SetAbility(app::PlayerType::Player,
                         abilities_testing::Ability<LeaderIncreaseSpeedSkillConfig>(0.5f, 1.0e6f));
        skins.SetAbility(app::PlayerType::Second,
                         abilities_testing::Ability<LeaderBerserkerSkillConfig>(2.0f, 1.0e6f));
        bots.Owners = {app::PlayerType::Second};
    }
};

void SpeedUpStep(benchmark::State& state, bool speedUp) {
    AbilitiesBattle battle;
    battle.Play(battle_testing::GridLevel(4, 1));
    auto& spawner = battle.container.Resolve<FightersSpawner>();
    spawner.Reserve(2048);
    if (speedUp) {
        battle.Request(app::PlayerType::Player, app::ESkillType::LeaderSpeedup);
    }
    // Lanes so long that no fighter lands within the run, a unit apart: the two sides never meet.
    for (int i = 0; i < 1000; ++i) {
        const float y = static_cast<float>(i);
        const glm::vec2 right[] = {{0.0f, y}, {1.0e5f, y}};
        const glm::vec2 left[] = {{1.0e5f, y + 0.5f}, {0.0f, y + 0.5f}};
        spawner.Spawn(app::PlayerType::Player, right[0], 0.0f, &battle.At(0), &battle.At(1), right, 1);
        spawner.Spawn(app::PlayerType::Second, left[0], 180.0f, &battle.At(1), &battle.At(0), left, 1);
    }
    for (int i = 0; i < 10; ++i) {
        battle.Step();
    }
    for (auto _ : state) {
        battle.Step();
    }
    state.counters["fighters"] = static_cast<double>(spawner.ActiveFightersCount());
    state.SetItemsProcessed(state.iterations() * spawner.ActiveFightersCount());
}

void BM_AbilitiesSpeedUpStep_reference(benchmark::State& state) {
    SpeedUpStep(state, false);
}
void BM_AbilitiesSpeedUpStep_ours(benchmark::State& state) {
    SpeedUpStep(state, true);
}
BENCHMARK(BM_AbilitiesSpeedUpStep_reference)
    ->Name("BM_AbilitiesSpeedUpStep/reference")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AbilitiesSpeedUpStep_ours)->Name("BM_AbilitiesSpeedUpStep/ours")->Unit(benchmark::kMicrosecond);

void BM_AbilitiesStepAllocations(benchmark::State& state) {
    AbilitiesBattle battle;
    LevelTemplate map = battle_testing::GridLevel(9, 1);
    for (LevelTemplate::BuildingEntry& entry : map.Stages[0].Buildings) {
        entry.Settings.PopulationStats.Override = {8.0f, 100, 300};
    }
    battle.Play(map);
    battle.container.Resolve<FightersSpawner>().Reserve(1024);
    battle.Request(app::PlayerType::Player, app::ESkillType::LeaderSpeedup);
    battle.Request(app::PlayerType::Second, app::ESkillType::LeaderBerserker);
    auto& commands = battle.container.Resolve<BattleCommands>();
    int steps = 0;
    // Every 2 s of battle the two sides attack each other and the second side a neutral building.
    const auto run = [&](int count) {
        for (int i = 0; i < count; ++i) {
            if (steps++ % 100 == 0) {
                commands.QueueSend(battle.At(0), battle.At(1), false);
                commands.QueueSend(battle.At(1), battle.At(0), false);
                commands.QueueSend(battle.At(1), battle.At(4), false);
            }
            battle.Step();
        }
    };
    bench_support::CountSteadyAllocations(state, run, 3000, 600);
}
BENCHMARK(BM_AbilitiesStepAllocations)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
