/*
 * Starts the whole app headless inside a test and advances it one fixed frame at a time. The
 * constructor follows a strict order: seed, screen and services, then the app, its saved values,
 * the composition, the start and the first flow. The destructor takes the upper layers down in
 * reverse.
 */
#include "composition/harness/ComposedGame.h"

#include <algorithm>

#include <glm/vec2.hpp>

#include "composition/AppComposition.h"
#include "menu/tutorials/TutorialSystem.h"
#include "platform/assets/Assets.h"
#include "platform/core/Random.h"
#include "platform/runner/CommandLine.h"
#include "platform/store/ISettingsStore.h"
#include "platform/store/Json.h"

namespace project::harness {
namespace {

constexpr const char* AppVersion = "0.1.0";

}  // namespace

ComposedGame::ComposedGame(const std::filesystem::path& dataFolder, const Settings& settings)
    : _settings(settings) {
    // What the runner does for --seed before it builds anything.
    platform::Random::SetGlobalSeed(settings.Seed);
    const glm::vec2 pixels(_renderer.OutputSize());
    _services.draw.MainCamera().SetScreenSize(pixels);
    _services.input.SetScreenSize(pixels);
    _services.input.Attach(_services.loop);
    _services.draw.Attach(_services.loop, _renderer);
    _services.scheduler.Install();
    // As the runner does for a fixed frame time.
    _services.scheduler.SetLockstep(true);

    platform::Options options;
    options.headless = true;
    options.seed = settings.Seed;
    options.fixedDt = settings.FrameSeconds;
    options.dataDir = dataFolder.string();
    _app = std::make_unique<platform::App>(
        _services, options, dataFolder,
        settings.AssetsRoot.empty() ? platform::Assets::DefaultRoot() : settings.AssetsRoot);
    // Saved values are written before compose and Start, so that start-up already finds them.
    _app->Store().SetInt("absolute-level-num", settings.AbsoluteLevel);
    if (!settings.PlaysTutorials) {
        MarkShippedTutorialsFinished(_app->Store(), _app->GetAssets().Root(), settings.PlayedTutorials);
    }
    platform::Game game = ComposeGame(AppVersion);
    game.compose(*_app);
    _app->Start();
    _flow = game.firstFlow(*_app);
    // Built on the app's interface, which is why the destructor drops it before the app.
    _finder = std::make_unique<platform::UiElementFinder>(_app->Ui());
}

// Marks each listed tutorial except those in played: with ids a, b and c and played holding b, a
// and c are set to 1. If the list cannot be read, nothing is marked and those tutorials stay as
// the save has them.
void ComposedGame::MarkShippedTutorialsFinished(platform::ISettingsStore& store,
                                                const std::filesystem::path& assetsRoot,
                                                const std::vector<std::string>& played) {
    nlohmann::json tutorials;
    if (!platform::Json::TryParseFile((assetsRoot / "ui" / "menu" / "tutorials.json").string(), tutorials)) {
        return;
    }
    for (const auto& tutorial : tutorials.value("tutorials", nlohmann::json::array())) {
        const std::string id = tutorial.value("id", "");
        if (std::find(played.begin(), played.end(), id) == played.end()) {
            store.SetInt(Dravik::Tutorials::TutorialSystem::FinishedKey(id), 1);
        }
    }
}

ComposedGame::~ComposedGame() {
    // The runner's order: the flow's objects go while every app service still exists.
    _finder.reset();
    _flow.reset();
    _app.reset();
}

// Advances by the configured frame time, however long the step really takes, so game time depends
// on the number of steps alone.
void ComposedGame::Step() {
    _services.loop.Step(_settings.FrameSeconds);
}

platform::di::Container& ComposedGame::Container() {
    return _app->Project().GetContainer();
}

}  // namespace project::harness
