// The region race's frame at 5 and 50 rivals, a stage of a million levels at 1 level a minute and
// 60 frames a second (a rival steps about once a minute). "reference" is the obvious frame: move
// the rivals, then serialise all of them to JSON and write the text to the settings store, every
// frame. "ours" is the race's time source and simulator: the rivals move, and they are serialised
// and written only in a frame where a level changed (the fractions go on pause and quit).
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "platform/core/Clock.h"
#include "platform/store/InMemorySettingsStore.h"
#include "pvp/matches/names/INamesGenerator.h"
#include "pvp/region_rush/model/RegionRushEventsProvider.h"
#include "pvp/region_rush/model/RegionRushRandom.h"
#include "pvp/region_rush/model/RegionRushStateSystem.h"
#include "pvp/region_rush/rivals/IRegionRushSkins.h"
#include "pvp/region_rush/rivals/RegionRushBotDataContainer.h"
#include "pvp/region_rush/rivals/RegionRushBotDataController.h"
#include "pvp/region_rush/rivals/RegionRushBotSimulator.h"
#include "pvp/region_rush/stages/RegionRushConfigWrapper.h"
#include "pvp/region_rush/stages/RegionRushStageController.h"

namespace {

using namespace brevok::RegionRush;

// One simulated step at 60 frames a second; both benchmarks advance by this fixed amount, so
// measured wall time never changes how far the rivals move.
constexpr float FrameTime = 1.0f / 60.0f;

class Names final : public brevok::Pvp::INamesGenerator {
public:
    // The counter is raised before use, so names run "Rival 1", "Rival 2" and on without repeating
    // within one race.
    [[nodiscard]] std::string GenerateNickname() override { return "Rival " + std::to_string(++_next); }

private:
    int _next = 0;
};

class Skins final : public IRegionRushSkins {
public:
    // Only the first entry of SkinTypes is looked at: Leader there gives leader_0 to leader_7,
    // while anything else, an empty list included, gives colour_0 to colour_7. The result is
    // cleared first, so a buffer the caller reuses keeps no ids from an earlier call.
    void GetFilteredSkinIds(const Quenby::SkinSystem::Filter& filter,
                            std::vector<std::string>& result) const override {
        result.clear();
        const bool leaders =
            !filter.SkinTypes.empty() && filter.SkinTypes[0] == Quenby::SkinSystem::SkinType::Leader;
        for (int i = 0; i < 8; ++i) {
            result.push_back((leaders ? "leader_" : "colour_") + std::to_string(i));
        }
    }
    [[nodiscard]] std::string CurrentColorSkinId() const override { return "colour_0"; }
    [[nodiscard]] bool HasSkin(std::string_view) const override { return true; }
    [[nodiscard]] bool TryGetAreaColor(std::string_view, platform::Color&) const override { return false; }
};

// At 1 level a minute and 60 frames a second a level takes about 3,600 frames, so the million
// levels would need some 3.6 billion frames. That keeps rivals racing for the whole run instead of
// reaching the end of the stage and changing what a frame costs.
RegionRushConfig BenchConfig(int rivals) {
    RegionRushConfig config;
    config.SetBotsCount(rivals);
    RegionRushStageData stage;
    stage.LevelsInStage = 1'000'000;
    stage.LevelsPerMinute = 1.0f;
    stage.LevelsPerMinuteRandomRange = {0.5f, 0.9f};
    config.SetStages({stage});
    Quenby::SkinSystem::Filter leaders;
    leaders.SkinTypes = {Quenby::SkinSystem::SkinType::Leader};
    Quenby::SkinSystem::Filter colours;
    colours.SkinTypes = {Quenby::SkinSystem::SkinType::Color};
    config.SetFilters(leaders, colours);
    return config;
}

// One race at a started stage.
struct Race {
    explicit Race(int rivals) : config(BenchConfig(rivals)) {
        // Both flags go into the store before the state system is built over it, so it finds an
        // active, started race however early it reads them.
        store.SetInt(RegionRushStateSystem::IsActiveKey, 1);
        store.SetInt(RegionRushStateSystem::IsStartedKey, 1);
        state = std::make_unique<RegionRushStateSystem>(store);
        data = std::make_unique<RegionRushBotDataController>(store, bots, wrapper, stages, names, skins,
                                                             events, random);
        calculations.Setup();
    }

    // Order matters here: members are built top to bottom, and the wrapper, stages and
    // calculations take earlier members in their initialisers. Moving config below wrapper, for
    // example, would hand over an object not yet constructed.
    platform::InMemorySettingsStore store;
    RegionRushConfig config;
    RegionRushConfigWrapper wrapper{config};
    RegionRushStageController stages{store, wrapper};
    RegionRushEventsProvider events;
    RegionRushRandom random{7};
    Names names;
    Skins skins;
    RegionRushBotDataContainer bots;
    // Held by pointer because construction has to wait for the constructor body, after the flags
    // are stored; a plain member would be built before that body runs.
    std::unique_ptr<RegionRushStateSystem> state;
    std::unique_ptr<RegionRushBotDataController> data;
    RegionRushBotSimulatorCalculations calculations{bots, wrapper, stages, events};
    platform::Clock clock;
};

void RaceFrameReference(benchmark::State& state) {
    Race race(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        race.calculations.Simulate(FrameTime);
        nlohmann::json items = nlohmann::json::array();
        for (const auto& bot : race.bots.BotsData()) {
            const RegionRushLeaderboardData& d = bot->RegionRushLeaderboardData();
            // A braced list whose elements are all pairs starting with a string becomes a JSON
            // object, so each rival is appended as one object with nine keys.
            items.push_back({{"Id", d.Id},
                             {"IsCompleted", d.IsCompleted},
                             {"Level", d.Level},
                             {"Progress", d.Progress},
                             {"TotalSeconds", d.TotalSeconds},
                             {"Name", d.Name},
                             {"RandomFactor", d.RandomFactor},
                             {"LeaderSkinId", d.LeaderSkinId},
                             {"ColorSkinId", d.ColorSkinId}});
        }
        race.store.SetString(RegionRushBotDataController::Key, nlohmann::json{{"Items", items}}.dump());
    }
}

void RaceFrameOurs(benchmark::State& state) {
    Race race(static_cast<int>(state.range(0)));
    RegionRushBotSimulatorTimerSystem timer(race.clock, *race.state);
    RegionRushBotSimulatorSystem simulator(timer, *race.data, race.calculations, nullptr);
    // Has to precede the loop, which calls nothing but the timer: the simulator's work is reached
    // through Advance alone.
    simulator.OnLoad();
    for (auto _ : state) {
        timer.Advance(FrameTime);
    }
    // Read once after timing ends, so the stored record counts as used without adding to the
    // frame's cost.
    benchmark::DoNotOptimize(race.store.GetString(RegionRushBotDataController::Key));
}

// Each Arg is a separate run whose value arrives as state.range(0), the rival count. The race is
// built before the timed loop, so setup is not measured.
BENCHMARK(RaceFrameReference)->Name("RegionRush/RaceFrame/reference")->Arg(5)->Arg(50);
BENCHMARK(RaceFrameOurs)->Name("RegionRush/RaceFrame/ours")->Arg(5)->Arg(50);

}  // namespace
