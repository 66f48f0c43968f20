// The start-up road headless, from the runner's first call to the main scene's activation, with no
// remote source: what a returning player waits for on every launch (consent already decided) and
// a first start whose script accepts the GDPR window and the consent form on their first frames.
// Each step's wall time is a counter (ms): a step runs from the progress record that names it to
// the next record.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/loading/AppInitializationController.h"
#include "composition/AppComposition.h"
#include "composition/startup/StartupFlow.h"
#include "platform/di/Container.h"
#include "platform/loop/FrameLoop.h"
#include "platform/runner/Runner.h"
#include "platform/scene/SceneManager.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

struct StartupTimes {
    SteadyClock::time_point start;
    SteadyClock::time_point mainActive;
    bool reachedMain = false;
    std::vector<std::pair<std::string, SteadyClock::time_point>> records;
};

StartupTimes* g_times = nullptr;

// Notes every progress record the moment it is raised.
class StartupStopwatch final {
public:
    using Inject = platform::di::Inject<project::Loading::AppInitializationController&>;
    explicit StartupStopwatch(project::Loading::AppInitializationController& controller) {
        // The subscription goes with the controller.
        controller.ProgressChanged.Subscribe([](const project::Loading::AppInitializationProgress& p) {
            if (g_times != nullptr) {
                g_times->records.emplace_back(p.CurrentStep, SteadyClock::now());
            }
        });
    }
};

// The game as main runs it, stopped on the frame the main scene becomes active.
platform::Game TimedGame() {
    platform::Game game = project::ComposeGame("bench");
    auto compose = game.compose;
    game.compose = [compose](platform::App& app) {
        compose(app);
        app.Project().AddInstaller([](platform::di::Container& container) {
            container.BindInterfacesAndSelfTo<StartupStopwatch>().AsSingle().NonLazy();
        });
    };
    auto firstFlow = game.firstFlow;
    game.firstFlow = [firstFlow](platform::App& app) {
        auto flow = firstFlow(app);
        // Checked after every frame's tasks and services: the launcher makes the main scene the active one.
        app.Services().loop.Add(platform::FramePhase::Late, [&app] {
            if (g_times != nullptr && !g_times->reachedMain &&
                app.Scenes().GetActiveScene() == app.Scenes().GetSceneAt(project::StartupFlow::MainSceneIndex)) {
                g_times->reachedMain = true;
                g_times->mainActive = SteadyClock::now();
                app.Services().loop.RequestQuit();
            }
        });
        return flow;
    };
    return game;
}

std::filesystem::path FreshDataDir(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("brevok_bench_" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

std::filesystem::path ConsentScript(const std::filesystem::path& dir) {
    auto path = dir / "accept.txt";
    std::ofstream(path) << "frame 1 tap GdprCanvas/GDPRWindow/panel/accept\n"
                           "frame 1 tap ConsentFormCanvas/ConsentForm/panel/accept_all\n";
    return path;
}

platform::Options HeadlessOptions(const std::filesystem::path& dataDir) {
    platform::Options options;
    options.headless = true;
    options.dataDir = dataDir.string();
    options.frames = 20000;
    return options;
}

StartupTimes RunOnce(const platform::Options& options) {
    StartupTimes times;
    g_times = &times;
    times.start = SteadyClock::now();
    platform::Run(options, TimedGame());
    g_times = nullptr;
    return times;
}

void Report(benchmark::State& state, const std::vector<StartupTimes>& runs) {
    std::map<std::string, double> stepTotals;
    for (const auto& run : runs) {
        for (std::size_t i = 0; i + 1 < run.records.size(); ++i) {
            double ms = std::chrono::duration<double, std::milli>(run.records[i + 1].second - run.records[i].second)
                            .count();
            if (!run.records[i].first.empty()) {
                stepTotals[run.records[i].first] += ms;
            }
        }
    }
    for (const auto& [step, total] : stepTotals) {
        state.counters["step_" + step + "_ms"] = total / static_cast<double>(runs.size());
    }
}

void StartupToMainScene(benchmark::State& state, bool firstStart) {
    auto dir = FreshDataDir(firstStart ? "first" : "returning");
    auto script = ConsentScript(dir);
    platform::Options options = HeadlessOptions(dir / "data");
    options.inputScript = script.string();
    if (!firstStart) {
        RunOnce(options);  // decides consent once, untimed
        options.inputScript.reset();
    }
    std::vector<StartupTimes> runs;
    for (auto _ : state) {
        if (firstStart) {
            state.PauseTiming();
            std::filesystem::remove_all(dir / "data");
            state.ResumeTiming();
        }
        StartupTimes times = RunOnce(options);
        if (!times.reachedMain) {
            state.SkipWithError("the main scene was never activated");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(times.mainActive - times.start).count());
        runs.push_back(std::move(times));
    }
    Report(state, runs);
}

void ReturningStart(benchmark::State& state) { StartupToMainScene(state, false); }
void FirstStart(benchmark::State& state) { StartupToMainScene(state, true); }

BENCHMARK(ReturningStart)->Name("Startup/returning_to_main_scene")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(FirstStart)->Name("Startup/first_start_to_main_scene")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
