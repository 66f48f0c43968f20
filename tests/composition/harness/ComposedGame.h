// The game as brevok composes it, built inside the test process: the platform services with the
// null renderer (headless), the app on a data folder of its own, the composition root's bindings
// and the start-up road as the first flow, as `brevok --headless --seed S --dt D` runs it, workers
// in lockstep with the frames. The caller steps the frames; input reaches the game only through the
// input system, as the window's and the input scripts' events do. The campaign's absolute level is
// saved in the store before the start, as a player who got that far would have it.
//
// Build one game at a time on the main thread; the data folder must outlive the game.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/NullRenderer.h"
#include "platform/runner/App.h"
#include "platform/runner/Game.h"
#include "platform/runner/PlatformServices.h"
#include "platform/ui/UiElementFinder.h"
#include "platform/ui/UiSystem.h"

namespace platform {
class ISettingsStore;
}

namespace project::harness {

class ComposedGame {
public:
    struct Settings {
        std::uint64_t Seed = 1;
        // Game seconds of one frame (the fixed --dt).
        double FrameSeconds = 1.0 / 60.0;
        // The campaign's absolute level the game starts on (1 or more).
        int AbsoluteLevel = 1;
        // The assets folder the game reads; empty: the source tree's.
        std::filesystem::path AssetsRoot;
        // False: every shipped tutorial counts as finished, so the players here meet none of them.
        bool PlaysTutorials = false;
        // With PlaysTutorials false, the shipped tutorials that still wait to be played.
        std::vector<std::string> PlayedTutorials = {};
    };

    ComposedGame(const std::filesystem::path& dataFolder, const Settings& settings);
    ~ComposedGame();
    ComposedGame(const ComposedGame&) = delete;
    ComposedGame& operator=(const ComposedGame&) = delete;

    // Runs one frame of FrameSeconds.
    void Step();

    // The project container, where the game's services are bound.
    [[nodiscard]] platform::di::Container& Container();
    // Where fingers and keys go in, as the window's events do.
    [[nodiscard]] platform::InputSystem& Input() { return _services.input; }
    // The camera the battlefield is drawn with.
    [[nodiscard]] const platform::Camera& MainCamera() { return _services.draw.MainCamera(); }
    // Scaled game time, the battle's clock.
    [[nodiscard]] const platform::Clock& Clock() const { return _services.clock; }
    // Finds UI elements by path as an input script's tap does.
    [[nodiscard]] const platform::UiElementFinder& Finder() const { return *_finder; }
    // Game seconds of one frame.
    [[nodiscard]] double FrameSeconds() const { return _settings.FrameSeconds; }
    // The interface: a press at a point it covers goes to it rather than to the battlefield.
    [[nodiscard]] platform::UiSystem& Ui() { return _app->Ui(); }

private:
    static void MarkShippedTutorialsFinished(platform::ISettingsStore& store,
                                             const std::filesystem::path& assetsRoot,
                                             const std::vector<std::string>& played);

    Settings _settings;
    platform::PlatformServices _services;
    platform::NullRenderer _renderer;
    std::unique_ptr<platform::App> _app;
    std::unique_ptr<platform::GameFlow> _flow;
    std::unique_ptr<platform::UiElementFinder> _finder;
};

}  // namespace project::harness
