// What stealth adds to a battle frame: 1,000 of the player's fighters and 1,000 of a bot's fly up two
// lanes side by side (close enough that many of the bot's fighters are within the player's fighters'
// reveal distance, far enough apart not to collide), past the player's base. Each frame is one
// FrameLoop::Step of 1/60 s with the battle's fixed steps, the views and the drawing into the null
// renderer. The reference is the same frame with the modifiers bound and no modifier current; ours
// runs it under STEALTH, whose pass decides every fighter's visibility each frame.
//
// Counters: allocs_per_frame over the timed frames (after a second of warm-up), fighters in play,
// hidden_enemies (the bot's fighters hidden at the end).
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "battle/buildings/Building.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/installers/FightersAssetInstaller.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/LevelTemplate.h"
#include "battle/levels/LevelTemplateFactory.h"
#include "battle/core/BattleRandom.h"
#include "battle/reinforcements/IReinforcementPopups.h"
#include "battle/reinforcements/ReinforcementService.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle_rules/modifiers/BattleModifierService.h"
#include "battle_rules/modifiers/BattleModifiersGameplayModuleInstaller.h"
#include "platform/assets/Assets.h"
#include "support/FramedBattleWorld.h"
#include "support/HeapAllocations.h"

namespace {

using namespace brevok::Gameplays;
namespace Modifiers = brevok::Gameplays::BattleModifiers;

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int FightersPerSide = 150;
#else
constexpr int FightersPerSide = 1000;
#endif
constexpr double FrameSeconds = 1.0 / 60.0;
constexpr int WarmUpFrames = 60;
constexpr float LaneLength = 80.0f;

// The player's base at the bottom and each side's target at the top of its lane.
LevelTemplate LanesLevel() {
    LevelTemplate level;
    level.Name = "lanes";
    LevelTemplate::StageEntry& stage = level.Stages.emplace_back();
    const auto add = [&](const char* name, glm::vec2 position, app::PlayerType owner, int limit) {
        LevelTemplate::BuildingEntry& entry = stage.Buildings.emplace_back();
        entry.Settings.Name = name;
        entry.Settings.Position = position;
        entry.Settings.StartOwner = owner;
        entry.Settings.PopulationStats.IsOverride = true;
        entry.Settings.PopulationStats.Override = {0.0f, 10, limit};
    };
    add("base", {-3.0f, 0.0f}, app::PlayerType::Player, 2 * FightersPerSide + 500);
    add("top", {-3.0f, LaneLength}, app::PlayerType::Player, 100);
    add("bot_base", {30.0f, 0.0f}, app::PlayerType::Second, 50);
    add("bot_top", {3.0f, LaneLength}, app::PlayerType::Second, 100);
    return level;
}

struct LanesBattle {
    explicit LanesBattle(bool stealth) {
        world.Install({std::make_shared<FightersAssetInstaller>(),
                       std::make_shared<Modifiers::BattleModifiersGameplayModuleInstaller>(
                           Modifiers::BattleModifiersGameplayModuleInstaller::FromAssets(
                               platform::Assets::DefaultRoot()))},
                      // The periodic modifiers drop their fighters through the reinforcement service.
                      [](platform::di::Container& c) {
                          c.BindInterfacesAndSelfTo<Reinforcements::ReinforcementService>().AsSingle();
                      });
        container.Resolve<Modifiers::BattleModifierService>().SetOverrideModifier(
            stealth ? Modifiers::EBattleModifierType::STEALTH : Modifiers::EBattleModifierType::NONE);
        level = container.Resolve<LevelTemplateFactory>().Instantiate(LanesLevel());
        int stage = 0;
        level->ChangeCurrentStage(stage, 0);
        for (Building* building : level->CurrentBuildings()) {
            building->SetStartOwner(building->Settings().StartOwner);
        }
        world.levels.Load(*level);
        level->StartCurrentStage();
        container.Resolve<EventUIDispatcher>().RaiseStreamSignal(Signals::UI::Started);
        world.queue.MainCamera().SetScreenSize({540.0f, 960.0f});
        world.queue.MainCamera().SetPosition({0.0f, LaneLength / 2.0f});
        world.queue.MainCamera().SetOrthographicSize(LaneLength / 2.0f + 2.0f);
        spawner = &container.Resolve<FightersSpawner>();
        spawner->Reserve(2 * FightersPerSide + 64);
    }
    ~LanesBattle() {
        world.levels.Unload();
        level.reset();
        container.Dispose();
    }

    // Tops each side up to its count, anywhere along the lower part of its lane.
    void TopUp() {
        fighters.clear();
        spawner->GetActiveFighters(fighters);
        int players = 0;
        for (const Fighter* fighter : fighters) {
            players += fighter->Owner() == app::PlayerType::Player ? 1 : 0;
        }
        int bots = static_cast<int>(fighters.size()) - players;
        const auto buildings = level->CurrentBuildings();
        std::uniform_real_distribution<float> y(1.0f, LaneLength * 0.7f);
        std::uniform_real_distribution<float> x(1.0f, 4.0f);
        for (; players < FightersPerSide; ++players) {
            Send(app::PlayerType::Player, {-x(random), y(random)}, *buildings[0], *buildings[1]);
        }
        for (; bots < FightersPerSide; ++bots) {
            Send(app::PlayerType::Second, {x(random), y(random)}, *buildings[2], *buildings[3]);
        }
    }

    void Send(app::PlayerType owner, glm::vec2 from, Building& source, Building& target) {
        // Straight up its lane, then to the target.
        path[0] = from;
        path[1] = {from.x, LaneLength - 4.0f};
        path[2] = target.Position2D();
        spawner->Spawn(owner, from, 90.0f, &source, &target, path, 1);
    }

    [[nodiscard]] int HiddenEnemies() {
        fighters.clear();
        spawner->GetActiveFighters(fighters);
        int hidden = 0;
        for (const Fighter* fighter : fighters) {
            hidden += fighter->Owner() != app::PlayerType::Player && !fighter->IsVisibleByModifier() ? 1 : 0;
        }
        return hidden;
    }

    bench_support::FramedBattleWorld world;
    platform::di::Container& container = world.container;
    std::unique_ptr<LevelInfo> level;
    FightersSpawner* spawner = nullptr;
    std::vector<Fighter*> fighters;
    glm::vec2 path[3]{};
    std::mt19937 random{31};
};

void RunLanes(benchmark::State& state, bool stealth) {
    LanesBattle battle(stealth);
    battle.TopUp();
    for (int i = 0; i < WarmUpFrames; ++i) {
        battle.world.loop.Step(FrameSeconds);
        battle.TopUp();
    }
    std::size_t allocations = 0;
    std::size_t frames = 0;
    for (auto _ : state) {
        const std::size_t before = bench_support::HeapAllocations();
        battle.world.loop.Step(FrameSeconds);
        allocations += bench_support::HeapAllocations() - before;
        ++frames;
        state.PauseTiming();
        // Fighters that landed are replaced outside the timed frame.
        battle.TopUp();
        state.ResumeTiming();
    }
    state.counters["fighters"] = static_cast<double>(battle.spawner->ActiveFightersCount());
    state.counters["hidden_enemies"] = static_cast<double>(battle.HiddenEnemies());
    state.counters["allocs_per_frame"] =
        frames == 0 ? 0.0 : static_cast<double>(allocations) / static_cast<double>(frames);
    if (!bench_support::HeapAllocationsCounted()) {
        state.SkipWithError("heap allocations are not counted in this build");
    }
}

void BM_StealthFrame_reference(benchmark::State& state) {
    RunLanes(state, false);
}
void BM_StealthFrame_ours(benchmark::State& state) {
    RunLanes(state, true);
}
BENCHMARK(BM_StealthFrame_reference)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StealthFrame_ours)->Unit(benchmark::kMicrosecond);

}  // namespace
