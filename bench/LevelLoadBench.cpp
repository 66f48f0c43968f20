// Loading the largest stage a level template may hold, as a level change does in one frame: the
// template's JSON read, its buildings made and the stage set up with a lane between every pair of
// buildings (the previous instance is released on the way, as a level change releases the last
// level). Reports the bytes the stage's lanes hold.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "battle/buildings/Building.h"
#include "battle/installers/GameplayContextInstaller.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/LevelTemplate.h"
#include "battle/levels/LevelTemplateFactory.h"
#include "battle/modes/GameplayConfig.h"
#include "platform/assets/Assets.h"
#include "platform/core/Clock.h"
#include "platform/di/Container.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/store/InMemorySettingsStore.h"
#include "platform/store/Json.h"
#include "platform/ui/SignalService.h"

namespace {

using namespace brevok::Gameplays;

// The battle's container on a manual clock, nothing of the other subsystems bound.
struct LevelLoadContext {
    LevelLoadContext() {
        container.BindInstance(clock);
        container.BindInstance(loop);
        container.BindInstance<platform::ISettingsStore>(store);
        container.BindInstance(signals);
        container.BindInstance(assets);
        GameplayConfig config;
        config.RemoteConfigData.IgnoreRemoteConfig = true;
        GameplayContextInstaller(config, {}).InstallBindings(container);
        container.Start();
    }
    ~LevelLoadContext() { container.Dispose(); }

    platform::Clock clock;
    platform::FrameLoop loop{clock};
    platform::InMemorySettingsStore store;
    platform::SignalService signals{clock};
    platform::ComponentRegistry registry;
    platform::Assets assets{loop, registry, platform::Assets::DefaultRoot()};
    platform::di::Container container;
};

// A template text with one stage of count buildings on a grid: the player and three bots on spawn
// points, the rest neutral, every field a shipped template uses.
std::string TemplateText(int count) {
    nlohmann::json buildings = nlohmann::json::array();
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    for (int i = 0; i < count; ++i) {
        nlohmann::json building = nlohmann::json::object();
        building["name"] = "b" + std::to_string(i);
        building["position"] = nlohmann::json::array({(i % columns) * 3.0, (i / columns) * 3.0});
        building["scale"] = 1.0 + (i % 3) * 0.25;
        building["lanes"] = {
            {"secondForward", 1}, {"secondSide", 0.4}, {"thirdForward", 1}, {"thirdSide", 0.4}};
        building["population"] = {
            {"override", {{"spawnSpeed", 1.5}, {"startAmount", 5}, {"limitAmount", 30}}},
            {"startUnitsMultiplier", 1}};
        building["colliderRadius"] = 0.5;
        if (i == 0) {
            building["startOwner"] = "Player";
            building["spawn"] = "Player";
        } else if (i <= 3) {
            building["spawn"] = "Bot";
        }
        buildings.push_back(std::move(building));
    }
    nlohmann::json stage = nlohmann::json::object();
    stage["buildings"] = std::move(buildings);
    nlohmann::json document = nlohmann::json::object();
    document["name"] = "largest";
    document["stages"] = nlohmann::json::array({std::move(stage)});
    return document.dump();
}

void BM_LevelLoad(benchmark::State& state) {
    LevelLoadContext context;
    const int count = static_cast<int>(state.range(0));
    const std::string text = TemplateText(count);
    auto& factory = context.container.Resolve<LevelTemplateFactory>();
    std::unique_ptr<LevelInfo> instance;
    for (auto _ : state) {
        const nlohmann::json document = platform::Json::Read(text, platform::JsonComments::Allowed);
        LevelTemplate level;
        if (!LevelTemplate::Load(document, "largest", level)) {
            state.SkipWithError("the template was refused");
            break;
        }
        instance.reset();
        instance = factory.Instantiate(level);
        int stage = 0;
        instance->ChangeCurrentStage(stage, 3);
        benchmark::DoNotOptimize(
            instance->CurrentBuildings().back()->GetPath(*instance->CurrentBuildings()[0]));
    }
    std::size_t laneBytes = 0;
    if (instance) {
        for (const Building* building : instance->CurrentBuildings()) {
            laneBytes += building->Paths().CacheBytes();
        }
    }
    state.counters["buildings"] = static_cast<double>(count);
    state.counters["lane_bytes"] = static_cast<double>(laneBytes);
}
BENCHMARK(BM_LevelLoad)
    ->Name("LevelLoad/largest_template")
    ->Arg(LevelTemplate::MaxBuildingsPerStage)
    ->Unit(benchmark::kMillisecond);

}  // namespace
