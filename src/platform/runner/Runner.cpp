/*
 * Drives one run of the app from parsed options to an exit code. Setup has a fixed order: the
 * output and its renderer, then input, script, draw queue and scheduler on the frame loop, then
 * the app and the game's flow. The loop then pumps events, follows the screen size, steps a frame,
 * draws the panel, presents and saves requested captures. These stages share one PlatformServices,
 * a member of the run that outlives the app built on it. Teardown starts after the final
 * screenshot, which still needs the last drawn frame.
 */
#include "platform/runner/Runner.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>

#include <SDL2/SDL.h>
#include <fmt/core.h>

#include <BrevokSourceDir.h>
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/devpanel/BaseDevToolModuleInstaller.h"
#include "platform/devpanel/DevPanelOverlay.h"
#include "platform/devpanel/DevToolController.h"
#include "platform/devpanel/DevToolView.h"
#include "platform/input/DesignViewport.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/input/InputTarget.h"
#include "platform/input/SdlInputTranslator.h"
#include "platform/paths/Paths.h"
#include "platform/render/Display.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SdlRenderer.h"
#include "platform/runner/App.h"
#include "platform/runner/PlatformServices.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UiElementFinder.h"

namespace platform {
namespace {

// A signal handler may do little more than write a flag of this type, so quitting is left to
// StepUntilDone, which reads it once per pass. A frame already being stepped is finished first.
volatile std::sig_atomic_t interrupted = 0;

void OnInterrupt(int) {
    interrupted = 1;
}

// A window frame never runs faster than this, so a driver without vsync does
// not spin a core; headless frames run as fast as they can.
constexpr double MinimumWindowFrameSeconds = 1.0 / 120.0;
// Game time of one headless frame when --dt is not given.
constexpr double HeadlessFrameSeconds = 1.0 / 60.0;

// An input script's devtool steps, pressed through the panel's controller.
class DevToolScriptPresser final : public IDevToolButtonPresser {
public:
    explicit DevToolScriptPresser(DevToolController& controller) : _controller(controller) {}

    InputTargetLookup Press(std::string_view tab, std::string_view page, std::string_view label) override {
        using Status = InputTargetLookup::Status;
        // Turns the controller's answer into the lookup form the script player reads. With tab
        // 'A', page 'B' and label 'C', NoPage gives Missing and "no page 'B' in tab 'A'". The
        // middle field stays default in every case.
        switch (_controller.PressButton(tab, page, label)) {
            case DevToolPressStatus::Pressed:
                return {Status::Ready, {}, {}};
            case DevToolPressStatus::PanelDisabled:
                return {Status::Hidden, {}, "the developer panel is disabled"};
            case DevToolPressStatus::NoTab:
                return {Status::Missing, {}, fmt::format("no tab '{}'", tab)};
            case DevToolPressStatus::NoPage:
                return {Status::Missing, {}, fmt::format("no page '{}' in tab '{}'", page, tab)};
            case DevToolPressStatus::NoButton:
                return {Status::Missing, {}, fmt::format("no button '{}' on page '{}'", label, page)};
            case DevToolPressStatus::ButtonDisabled:
                return {Status::NotInteractable, {}, fmt::format("button '{}' is disabled", label)};
        }
        // Reached only by a status outside the cases above. Without a default label the compiler
        // can warn when an enumerator is added.
        return {};
    }

private:
    DevToolController& _controller;
};

// One object serves one run: Run fills the members stage by stage and destroys the flow and the
// app before it returns.
class Runner {
public:
    // Options and script are kept by reference and pointer, so both must outlive the runner. A
    // null script means that no script player is made.
    Runner(const Options& options, const InputScript* script, Game game)
        : _options(options), _script(script), _game(std::move(game)) {
        // A fixed frame time promises a run that repeats frame for frame.
        _services.scheduler.SetLockstep(options.fixedDt.has_value());
    }
    // Not copyable, because the loop's attachments and the WorldToScreen lambda refer to members
    // of this very object.
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    int Run() {
        OpenOutput();
        AttachPlatform();
        BuildApp();
        // Installed once the output is open, since SDL may set its own handlers for these signals
        // when it initialises and the last one set wins. After the loop the default action
        // returns, so a second interrupt during teardown ends the process at once.
        std::signal(SIGINT, OnInterrupt);
        std::signal(SIGTERM, OnInterrupt);
        StepUntilDone();
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGTERM, SIG_DFL);
        // Both results are worked out before they are combined, so a failed script still leaves
        // its screenshot. Either failure makes the exit code 1.
        const bool played = ScriptPlayed();
        const bool saved = !_options.screenshot || SaveScreenshot(*_options.screenshot);
        // The player outlives the finder and the presser, so its pointers to them are cleared
        // before they are destroyed. Those two refer to the app's UI and controller and therefore
        // go before the app.
        if (_scriptPlayer) {
            _scriptPlayer->SetTargetFinder(nullptr);
            _scriptPlayer->SetDevToolPresser(nullptr);
        }
        _devToolPresser.reset();
        _elementFinder.reset();
        _flow.reset();
        _app.reset();
        return played && saved ? 0 : 1;
    }

private:
    // A window unless --headless; without a display, an offscreen surface that
    // draws the same way.
    void OpenOutput() {
        if (!_options.headless) {
            DisplaySettings settings;
            settings.minimumSize = DesignViewport::MinimumWindowPoints;
            _display = Display::OpenWindow(settings);
            if (!_display) {
                Log::Warning("Runner", "OpenOutput", "no display, drawing offscreen");
                // This can fail too. _display then stays null and the run goes on with the null
                // renderer.
                _display = Display::OpenOffscreen(DisplaySettings{}.size);
            } else if (_display->IsHeadlessVideo()) {
                Log::Info("Runner", "OpenOutput", "no screen, the window is drawn offscreen");
            }
        }
        if (_display) {
            // Replaces the null renderer chosen by default. Whoever takes *_renderer must do so
            // after this point, as AttachPlatform does.
            _sdlRenderer =
                std::make_unique<SdlRenderer>(_display->Renderer(), _services.textures, _services.text);
            _renderer = _sdlRenderer.get();
        }
        if (_options.devPanel) {
            if (_display && _display->Window() != nullptr) {
                _devPanel = std::make_unique<DevPanelOverlay>(_display->Window(), _display->Renderer());
            } else {
                // Laid out without drawing, so scripts still reach its pages' buttons.
                _headlessPanelView = std::make_unique<DevToolView>();
                Log::Info("Runner", "OpenOutput", "no window: the developer panel is not drawn");
            }
        }
        // The camera and the input get their size here, before the app exists, so the app and the
        // first flow are built against the real screen.
        UpdateScreenSize(true);
    }

    void AttachPlatform() {
        // Nothing runs yet: these hooks fire only when StepUntilDone steps the loop, by which time
        // BuildApp has given the script player its finder and presser.
        _services.input.Attach(_services.loop);
        if (_script != nullptr) {
            _scriptPlayer.emplace(*_script, _services.input);
            _scriptPlayer->Attach(_services.loop);
        }
        _services.draw.Attach(_services.loop, *_renderer);
        _services.scheduler.Install();
    }

    // The app on top of the platform services: data folder, store, scenes and
    // the project container with whatever the game composes, then the game's
    // first flow.
    void BuildApp() {
        PathResult data = EnsureDataFolder(_options.dataDir);
        _app = std::make_unique<App>(_services, _options, data.path, FindAssets());
        if (_game.compose) {
            _game.compose(*_app);
        }
        // At most one of the two views exists. Null means that the run has no developer panel, and
        // the game's module installers are then never asked for.
        DevToolView* panelView = _devPanel ? &_devPanel->View() : _headlessPanelView.get();
        if (panelView != nullptr) {
            // PanelScreen and RunInfo read from _app, so the app must be built by now, though not
            // started.
            _devTools =
                DevToolAssetInstaller(DevToolConfig::Development(), *panelView, PanelScreen(), RunInfo());
            if (_game.devToolModules) {
                _devToolModules = _game.devToolModules(*_app);
            }
            for (const std::shared_ptr<BaseDevToolModuleInstaller>& module : _devToolModules) {
                _devTools.AddModuleInstaller(*module);
            }
        }
        // Added in every run, with or without a panel, and before Start. BindsPanel below tells
        // the two cases apart.
        _app->Project().AddInstaller(_devTools);
        _app->Start();
        if (_game.firstFlow) {
            _flow = _game.firstFlow(*_app);
        }
        if (_scriptPlayer) {
            _elementFinder = std::make_unique<UiElementFinder>(_app->Ui());
            _scriptPlayer->SetTargetFinder(_elementFinder.get());
            // The controller is resolved only if the panel was bound; otherwise the script player
            // is given no presser.
            if (_devTools.BindsPanel()) {
                _devToolPresser = std::make_unique<DevToolScriptPresser>(
                    _app->Project().GetContainer().Resolve<DevToolController>());
                _scriptPlayer->SetDevToolPresser(_devToolPresser.get());
            }
            // World points land where the game's camera shows them at that moment.
            _scriptPlayer->SetWorldToScreen(
                [this](glm::vec2 world) { return _services.draw.MainCamera().WorldToScreen(world); });
        }
    }

    // False (said on stderr) when a named step of the script timed out or was still waiting at the end.
    bool ScriptPlayed() {
        if (!_scriptPlayer) {
            return true;
        }
        // Must come before Failed: a step still waiting when the frames ran out counts as a
        // failure only after this call.
        _scriptPlayer->FailIfWaiting();
        if (_scriptPlayer->Failed()) {
            std::fprintf(stderr, "brevok: %s\n", _scriptPlayer->Failure().c_str());
            return false;
        }
        return true;
    }

    // The assets folder beside the executable, else the source tree's; the log says which.
    static std::filesystem::path FindAssets() {
        // The first candidate is found at run time, the second is a path fixed when the program
        // was built.
        const AssetsLocation found = LocateAssets(ExecutableFolder(), BREVOK_SOURCE_DIR);
        switch (found.origin) {
            case AssetsOrigin::BesideExecutable:
                Log::Info("Runner", "FindAssets",
                          fmt::format("assets from {} (beside the executable)", found.path.string()));
                break;
            case AssetsOrigin::SourceTree:
                Log::Info("Runner", "FindAssets",
                          fmt::format("assets from {} (the source tree)", found.path.string()));
                break;
            // Not fatal: the error is logged and the app is still built with the path that was
            // looked for.
            case AssetsOrigin::None:
                Log::Error(
                    "Runner", "FindAssets",
                    fmt::format("no assets folder beside the executable or in the source tree; looked for {}",
                                found.path.string()));
                break;
        }
        return found.path;
    }

    void StepUntilDone() {
        // Taken after the app is built, so loading time does not show up as one huge first frame.
        auto last = std::chrono::steady_clock::now();
        std::int64_t frame = 0;
        // Without --frames only a quit ends the loop. With 3 it steps frames 0, 1 and 2; with 0 it
        // steps none.
        while (!_services.loop.QuitRequested() && (!_options.frames || frame < *_options.frames)) {
            PumpEvents();
            // Also follows what sends no size event (a move to a screen of another density).
            UpdateScreenSize();
            if (interrupted != 0) {
                _services.loop.RequestQuit();
                break;
            }
            // A quit found while pumping stops here, so no further frame is stepped and the
            // screenshot shows the last complete one.
            if (_services.loop.QuitRequested()) {
                break;
            }
            auto now = std::chrono::steady_clock::now();
            double elapsed = std::chrono::duration<double>(now - last).count();
            const int targetRate = _services.device.TargetFrameRate();
            // The longer of the two frame times wins. A target of 60 gives about 16.7 ms; a target
            // of 240 would give 4.2 ms but is held at 8.3 ms; zero or less means no target of its
            // own.
            const double minimumFrame = targetRate > 0 ? std::max(MinimumWindowFrameSeconds, 1.0 / targetRate)
                                                       : MinimumWindowFrameSeconds;
            // With a 16.7 ms minimum and 4 ms elapsed this sleeps about 12.7 ms. The time is then
            // measured again, since a sleep may overrun and the frame must be given the real
            // duration.
            if (_display && _display->Window() != nullptr && elapsed < minimumFrame) {
                std::this_thread::sleep_for(std::chrono::duration<double>(minimumFrame - elapsed));
                now = std::chrono::steady_clock::now();
                elapsed = std::chrono::duration<double>(now - last).count();
            }
            last = now;
            // Headless frames run as fast as they can, so they step simulated 60 fps time.
            const double frameSeconds = _options.fixedDt    ? *_options.fixedDt
                                        : _options.headless ? HeadlessFrameSeconds
                                                            : elapsed;
            // The order matters: the step flushes the draw queue, the panel is drawn over that,
            // and both are then presented. Captures come last because they draw the finished frame
            // again.
            _services.loop.Step(frameSeconds);
            if (_devPanel) {
                _devPanel->Draw();
            }
            if (_display) {
                _display->Present();
            }
            SaveRequestedCaptures();
            ++frame;
        }
    }

    // Platform events to the loop's signals and the input system.
    void PumpEvents() {
        // Without a window no SDL events are read, so such a run ends by --frames, a signal or a
        // quit requested on the loop.
        if (!_display || _display->Window() == nullptr) {
            return;
        }
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            // The panel sees each event first, but what it takes is withheld only from the default
            // case. Quit, pause and window events are handled either way.
            const bool panelTook = _devPanel && _devPanel->HandleEvent(event);
            switch (event.type) {
                case SDL_QUIT:
                case SDL_APP_TERMINATING:
                    _services.loop.RequestQuit();
                    break;
                case SDL_APP_WILLENTERBACKGROUND:
                    // Fingers go up before the pause, since their up events may never arrive while
                    // the app is in the background.
                    ReleaseFingers();
                    _services.loop.SetPaused(true);
                    break;
                case SDL_APP_DIDENTERFOREGROUND:
                    _services.loop.SetPaused(false);
                    break;
                case SDL_WINDOWEVENT:
                    OnWindowEvent(event.window);
                    break;
                default:
                    if (panelTook) {
                        break;
                    }
                    // Text input comes before the translator, so an event it uses does not also
                    // reach the game as ordinary input.
                    if (_app != nullptr && _app->Ui().GetTextInput().TranslateSdl(event)) {
                        break;
                    }
                    _translator.Translate(event, _services.input, _display->PixelsPerPoint(), _viewport);
                    break;
            }
        }
    }

    void OnWindowEvent(const SDL_WindowEvent& window) {
        switch (window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                _services.loop.SetFocus(true);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                ReleaseFingers();
                _services.loop.SetFocus(false);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                ReleaseFingers();
                _services.loop.SetPaused(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
                _services.loop.SetPaused(false);
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                UpdateScreenSize();
                break;
            default:
                break;
        }
    }

    // Needs both the renderer and the app. The safe area is passed as a corner and a size, not as
    // two corners.
    DevToolScreen PanelScreen() const {
        DevToolScreen screen;
        screen.pixels = glm::vec2(_renderer->OutputSize());
        const Rect safe = _app->Ui().SafeArea();
        screen.safeArea = DevToolSafeArea{safe.min.x, safe.min.y, safe.size.x, safe.size.y};
        return screen;
    }

    // Absent options are shown as words. The seed is tested for presence, not for its value, so a
    // seed of 0 shows as "0" and not as "clock".
    DevToolRunInfo RunInfo() const {
        DevToolRunInfo info;
        info.lines.emplace_back(
            "Data folder", _app->Data().path.empty() ? "none (nothing saved)" : _app->Data().path.string());
        info.lines.emplace_back("Seed", _options.seed ? std::to_string(*_options.seed) : "clock");
        info.lines.emplace_back("Remote config", _options.remoteConfig.value_or("shipped defaults"));
        info.lines.emplace_back("Input script", _options.inputScript.value_or("none"));
        return info;
    }

    // Clears the input system and the translator together, so neither goes on tracking a finger
    // the other has dropped.
    void ReleaseFingers() {
        _services.input.ReleaseAll();
        _translator.Reset();
    }

    // The game's screen is the design viewport of the output: the camera, the UI (which sizes its
    // canvases to the camera), the input and screenshots all use it. A minimised window (no pixels)
    // keeps the last one.
    void UpdateScreenSize(bool first = false) {
        // Called every frame, so an unchanged viewport returns early. The first call goes on even
        // if it equals the default one, but an empty viewport is refused then too.
        const DesignViewport viewport = DesignViewport::Fit(_renderer->OutputSize());
        if (viewport.IsEmpty() || (viewport == _viewport && !first)) {
            return;
        }
        _viewport = viewport;
        const glm::vec2 pixels(viewport.Size());
        _services.draw.MainCamera().SetScreenSize(pixels);
        _services.input.SetScreenSize(pixels);
        if (_sdlRenderer) {
            _sdlRenderer->SetViewport(viewport.TopLeft(), viewport.Size());
        }
        // Quiet only when the first viewport fills the window; bars at the start and every later
        // change are logged.
        if (!viewport.FillsWindow() || !first) {
            Log::Info("Runner", "UpdateScreenSize",
                      fmt::format("output {}x{}: the screen is {}x{} at {},{}", viewport.WindowPixels().x,
                                  viewport.WindowPixels().y, viewport.Size().x, viewport.Size().y,
                                  viewport.TopLeft().x, viewport.TopLeft().y));
        }
    }

    // The captures the game asked for during this frame, of the frame just drawn.
    void SaveRequestedCaptures() {
        if (!_services.capture.HasPending()) {
            return;
        }
        for (ScreenCapture::Request& request : _services.capture.TakePending()) {
            // The callback is told of a failure as well, so a requester is not left waiting for a
            // file that was not written.
            const bool saved = SaveScreenshot(request.path.string());
            if (request.done) {
                request.done(saved);
            }
        }
    }

    // Draws the last frame again into a target that can be read back: the
    // window's own renderer, or a software one where there is no window.
    bool SaveScreenshot(const std::string& path) {
        Display* target = _display.get();
        std::unique_ptr<Display> offscreen;
        std::unique_ptr<SdlRenderer> offscreenRenderer;
        SdlRenderer* renderer = _sdlRenderer.get();
        // Nothing was drawn to pixels during this run, so a surface is made for this one picture.
        // Its renderer is declared after it and so is destroyed before it.
        if (target == nullptr) {
            offscreen = Display::OpenOffscreen(_renderer->OutputSize());
            if (!offscreen) {
                return false;
            }
            offscreenRenderer =
                std::make_unique<SdlRenderer>(offscreen->Renderer(), _services.textures, _services.text);
            target = offscreen.get();
            renderer = offscreenRenderer.get();
        }
        // SDL leaves the back buffer undefined after a present, so the recorded frame is drawn
        // again instead of reading back what was shown.
        renderer->RenderFrame(_services.draw.LastFrame());
        if (_devPanel && target == _display.get()) {
            _devPanel->DrawAgain();
        }
        // The game's screen without the bars around it.
        const bool saved = target == _display.get()
                               ? target->SavePng(path, _viewport.TopLeft(), _viewport.Size())
                               : target->SavePng(path);
        if (!saved) {
            std::fprintf(stderr, "brevok: cannot save the screenshot %s\n", path.c_str());
            return false;
        }
        Log::Info("Runner", "SaveScreenshot", fmt::format("saved {}", path));
        return true;
    }

    const Options& _options;
    const InputScript* _script;
    // Declared ahead of all that uses it, since members are destroyed in reverse order.
    PlatformServices _services;
    std::unique_ptr<Display> _display;
    std::unique_ptr<SdlRenderer> _sdlRenderer;
    // Before the app: pages and the controller point into its view.
    std::unique_ptr<DevPanelOverlay> _devPanel;
    // The panel's view when there is no window to draw it in.
    std::unique_ptr<DevToolView> _headlessPanelView;
    std::vector<std::shared_ptr<BaseDevToolModuleInstaller>> _devToolModules;
    DevToolAssetInstaller _devTools;
    std::unique_ptr<DevToolScriptPresser> _devToolPresser;
    NullRenderer _nullRenderer;
    // Never null: it starts at the null renderer and moves to the SDL one when there is a display.
    IRenderer* _renderer = &_nullRenderer;
    SdlInputTranslator _translator;
    DesignViewport _viewport;
    std::optional<InputScriptPlayer> _scriptPlayer;
    std::unique_ptr<UiElementFinder> _elementFinder;
    Game _game;
    std::unique_ptr<App> _app;
    // Declared last, so it is still destroyed before the app if an exception leaves Run ahead of
    // the explicit resets.
    std::unique_ptr<GameFlow> _flow;
};

}  // namespace

int Run(const Options& options, Game game) {
    // Set before the runner exists, so random draws made while the app is being built follow the
    // seed too.
    if (options.seed) {
        Random::SetGlobalSeed(*options.seed);
    }
    InputScript script;
    if (options.inputScript) {
        std::vector<std::string> errors;
        // A bad script ends the run before any window opens, with every error printed and not just
        // the first.
        if (!InputScript::TryLoad(*options.inputScript, script, errors)) {
            for (const std::string& error : errors) {
                std::fprintf(stderr, "brevok: %s\n", error.c_str());
            }
            return 2;
        }
    }
    Runner runner(options, options.inputScript ? &script : nullptr, std::move(game));
    return runner.Run();
}

}  // namespace platform
